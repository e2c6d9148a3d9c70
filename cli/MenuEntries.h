// What the window system shows, mapped back to the items of a form's menus:
// the entries of a native menu (a menu bar, an open popup, a system menu)
// with the item each one stands for, and the matching of a caption path
// such as "File>Reopen" against them.
//
// An entry is matched to an item by its command identifier, or by its
// submenu handle; entries that no item stands for (the standard entries of
// a system menu) keep the text of the native menu. A path element matches
// an entry whose caption, without its '&' markers, a trailing "..." and
// surrounding blanks, equals the element ignoring case, or whose item has
// that name.
#pragma once

#include <string>
#include <vector>

#include "win32/WinDef.h"

class TComponent;
class TMenu;

namespace cli {

struct MenuEntry {
  int Position = -1;
  std::string Caption;           // the item's caption, or the native text
  TComponent* Item = nullptr;    // none for an entry that no item stands for
  HMENU SubMenu = nullptr;
  UINT Id = 0;
  bool Enabled = true;
  bool Separator = false;
};

class MenuEntries {
 public:
  explicit MenuEntries(const std::vector<TMenu*>& Menus) : FMenus(Menus) {}
  // Menus of another form whose entries this form shows (a merged menu).
  void AddMenus(const std::vector<TMenu*>& Menus) { FMenus.insert(FMenus.end(), Menus.begin(), Menus.end()); }

  std::vector<MenuEntry> Of(HMENU Menu) const;
  // The entry that the path element names, or none (Position -1).
  MenuEntry Find(HMENU Menu, const std::string& Element) const;
  // "Open, Save, Exit": the captions of the entries, for error messages.
  std::string List(HMENU Menu) const;
  // The item that a command identifier stands for in the form's menus.
  TComponent* ItemOfCommand(UINT Id) const;

 private:
  TComponent* ItemFor(UINT Id, HMENU SubMenu) const;
  std::vector<TMenu*> FMenus;
};

// "File>Reopen" -> {"File", "Reopen"}; raises UserError for an empty element.
std::vector<std::string> SplitMenuPath(const std::string& Path);
std::string JoinMenuPath(const std::vector<std::string>& Path, size_t Count);
// The caption as entries are matched: no '&' markers, no tab part, no
// trailing "...", trimmed, lower case.
std::string NormalizedCaption(const std::string& Caption);

}  // namespace cli
