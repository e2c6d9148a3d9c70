// Input that works a form's menus as a user does, found from what the
// window system shows: entries of the menu bar and of open popups are
// located with Emu::OpenMenus and Emu::MenuItemScreenRect (no coordinates
// are assumed), then reached with pointer moves and clicks.
//
// A caption path ("File>Reopen") is followed one element per step: element
// k is an entry of the k-th open level of the menu loop (level 0 is the
// menu bar, or the tracked popup or system menu); outside a menu loop the
// first element is an entry of the form's menu bar. An element before the
// last must have a submenu, which the step opens: a click on a bar entry
// outside the menu loop, a pointer move otherwise (the tracker opens a
// submenu as soon as the pointer is on its entry).
#pragma once

#include <string>
#include <vector>

#include "MenuEntries.h"

class TForm;

namespace cli {

class InputPlayer;

enum class PathEnd {
  Open,   // the last element is opened like the others
  Hover,  // the pointer rests on the last element (it is highlighted)
  Click,  // the last element is clicked (chosen)
};

class MenuInput {
 public:
  MenuInput(TForm* Form, const MenuEntries& Entries) : FForm(Form), FEntries(Entries) {}

  // Adds the steps that follow Path to the player. With PathEnd::Open a
  // last step checks that the last submenu did open.
  void AddPath(InputPlayer& Player, const std::string& Where, const std::vector<std::string>& Path, PathEnd End);

  // Screen centre of the entry that path element Index names, for the
  // state the desktop is in now; raises UserError when it is not shown.
  POINT EntryCentre(const std::vector<std::string>& Path, size_t Index, bool& OnBarOutsideLoop,
                    bool& HasSubMenu) const;

 private:
  void Step(const std::vector<std::string>& Path, size_t Index, PathEnd End) const;
  void CheckOpened(const std::vector<std::string>& Path) const;

  TForm* FForm;
  const MenuEntries& FEntries;
};

}  // namespace cli
