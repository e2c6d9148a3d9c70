// Internal: native menu objects. A menu is an ordered list of entries with
// type bits (MFT_*), state bits (MFS_*; MF_HILITE marks the entry the menu
// loop has selected), a command identifier, a text or a bitmap, item data,
// check-mark bitmaps and an optional submenu. A submenu is referred to by
// handle, so one menu can be the submenu of several entries; DestroyMenu
// destroys the submenus still alive, each once.
//
// Layout cache: an entry's rectangle (popup client coordinates, or window
// coordinates for a menu bar) and, for owner-drawn entries, the size its
// owner answered to WM_MEASUREITEM. Every change of a menu except check,
// enable and highlight changes drops the cache of that menu, so the next
// layout measures its owner-drawn entries again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "win32/UserHandles.h"
#include "win32/WinUser.h"

namespace User {

struct MenuEntry {
  UINT type = MFT_STRING;
  UINT state = 0;
  UINT id = 0;
  HMENU subMenu = nullptr;
  HBITMAP checkedBitmap = nullptr;
  HBITMAP uncheckedBitmap = nullptr;
  ULONG_PTR data = 0;
  std::string text;
  bool hasText = false;
  HBITMAP bitmap = nullptr;  // MFT_BITMAP content
  HBITMAP itemBitmap = nullptr;  // hbmpItem
  // layout
  UINT measuredWidth = 0;
  UINT measuredHeight = 0;
  RECT rect{};
  int tabOffset = 0;  // start of the text after a tab, from rect.left
};

struct Menu {
  HMENU handle = nullptr;
  bool popup = false;
  std::vector<MenuEntry> entries;
  DWORD contextHelpId = 0;
  bool systemMenu = false;   // a window's system menu
  bool wrapper = false;      // the one-entry holder of a system menu
  bool layoutValid = false;  // entry rectangles and measured sizes
  HWND layoutOwner = nullptr;
  int width = 0;   // popup client size, or bar width
  int height = 0;  // popup client height, or bar height
};

HandleTable<HMENU, Menu>& MenuTable();
Menu* GetMenuObject(HMENU menu);
std::shared_ptr<Menu> FindMenuObject(HMENU menu);
// Drops the layout cache.
void MenuChanged(Menu* menu);

struct EntryRef {
  Menu* menu = nullptr;
  int index = -1;
  MenuEntry* entry() const { return menu ? &menu->entries[size_t(index)] : nullptr; }
};
// By position in this menu, or by command through the submenus (see
// WinUser.h for the rule about entries that open submenus).
bool FindEntry(HMENU menu, UINT item, bool byPosition, EntryRef& ref);
// True when `inner` is `outer` or one of its submenus, at any depth.
bool MenuContains(HMENU outer, HMENU inner);
// Entry kinds.
inline bool IsSeparator(const MenuEntry& e) { return (e.type & MFT_SEPARATOR) != 0; }
inline bool IsOwnerDrawn(const MenuEntry& e) { return (e.type & MFT_OWNERDRAW) != 0; }
inline bool IsBitmapEntry(const MenuEntry& e) { return (e.type & MFT_BITMAP) != 0; }
inline bool IsStringEntry(const MenuEntry& e) { return !(e.type & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP)); }
inline bool IsDisabled(const MenuEntry& e) { return (e.state & (MF_GRAYED | MF_DISABLED)) != 0; }
// The mnemonic character (lower case) of a text: the one after the first
// single '&'; 0 for none.
char MnemonicOf(const std::string& text);
// Menus: destroy (with submenus) and the system-menu bookkeeping.
BOOL DestroyMenuTree(HMENU menu);
void ResetMenus();

}  // namespace User
