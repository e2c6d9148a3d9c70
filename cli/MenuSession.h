// A form file loaded for show, run and demo: the form shown on the emulated
// desktop with its menus, the entries the window system shows mapped to the
// items, and the ways to open them (the menu bar, a popup menu at a point,
// the system menu).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"
#include "FormFile.h"
#include "InputPlayer.h"
#include "MenuEntries.h"
#include "MenuInput.h"

class TPopupMenu;

namespace cli {

// One picture: which menu to open, the path to follow in it, and the file.
struct PictureRequest {
  std::string Popup;              // a menu component to pop up; "" for none
  POINT At{40, 40};               // where it pops up, in the form's client area
  bool SystemMenu = false;        // open the form's system menu
  std::vector<std::string> Path;  // entries to open; the last one only highlighted with SelectLast
  bool SelectLast = false;
  std::string Output;             // the PNG to write
};

class MenuSession {
 public:
  MenuSession(const std::string& Path, const LoadOptions& Options, EventLog& Log);

  FormFile& File() { return FFile; }
  TForm* Form() const { return FFile.Form(); }
  // The form merged in with MergeFrom, or none.
  TForm* MergedForm() const { return FMerged ? FMerged->Form() : nullptr; }
  MenuEntries& Entries() { return FEntries; }
  MenuInput& Input() { return FInput; }

  // The popup kind of menu of that name (a TPopupMenu, or one of ours,
  // including a main menu, which pops up its bar's tree); raises UserError
  // naming the menus there are.
  TPopupMenu* PopupMenuNamed(const std::string& Name) const;
  // Names of the menu components, "MainMenu1, PopupMenu1" (for messages).
  std::string MenuNames() const;
  // The top-level entries of the main menu bar (none without a bar).
  std::vector<MenuEntry> BarEntries() const;

  // Also reads the form file Path and merges its main menu into this
  // form's (TZORMainMenu::Merge); raises UserError when either form has no
  // TZORMainMenu.
  void MergeFrom(const std::string& Path, const LoadOptions& Options, EventLog& Log);

  // Opens what the request says, writes the picture and closes the menus
  // again. Returns the rectangles of the form and of each open menu in the
  // picture ("form 0,0,320,240", "menu 4,38,156,208").
  std::vector<std::string> TakePicture(const PictureRequest& Request);

  // Plays the player's steps and lets the application handle what they
  // cause; raises UserError (naming the file) when a step failed. Play
  // starts from the desktop as it is; PlayInSystemMenu opens the form's
  // system menu first (Alt+Space); PlayInPopup pops Menu up at the screen
  // point and plays the steps in its menu loop.
  void Play(InputPlayer& Player);
  void PlayInSystemMenu(InputPlayer& Player);
  void PlayInPopup(InputPlayer& Player, TPopupMenu* Menu, POINT ScreenPoint);

 private:
  void Finish(InputPlayer& Player);

  FormFile FFile;
  std::unique_ptr<FormFile> FMerged;
  MenuEntries FEntries;
  MenuInput FInput;
};

}  // namespace cli
