/*
 * Keeps menus in a handle table and offers the lookups the menu calls share. Submenus are linked
 * by handle, so a link may be dead or shared; the tree walks check each handle and record visited
 * menus, which prevents repeats and endless recursion.
 */
#include "win32/MenuObject.h"

#include <cctype>
#include <set>

#include "win32/SystemInfo.h"

namespace User {

HandleTable<HMENU, Menu>& MenuTable() {
  static HandleTable<HMENU, Menu> table;
  return table;
}

Menu* GetMenuObject(HMENU menu) { return menu ? MenuTable().Get(menu) : nullptr; }
std::shared_ptr<Menu> FindMenuObject(HMENU menu) { return menu ? MenuTable().Find(menu) : nullptr; }

void MenuChanged(Menu* menu) {
  if (!menu) return;
  // The rectangles stay in place, but the next layout asks the owner for sizes again.
  menu->layoutValid = false;
}

namespace {

// Searches depth first, a submenu's entries before the entry that opens it. On NT such an entry
// never matches by its own identifier; one whose submenu is dead matches like a plain entry.
bool FindByCommand(HMENU handle, UINT id, EntryRef& ref, std::set<HMENU>& visited) {
  Menu* m = GetMenuObject(handle);
  if (!m || !visited.insert(handle).second) return false;
  const bool nt = IsNtPlatform();
  for (size_t i = 0; i < m->entries.size(); ++i) {
    MenuEntry& e = m->entries[i];
    if (e.subMenu && GetMenuObject(e.subMenu)) {
      if (FindByCommand(e.subMenu, id, ref, visited)) return true;
      if (!nt && e.id == id) {
        ref = EntryRef{m, int(i)};
        return true;
      }
    } else if (e.id == id) {
      ref = EntryRef{m, int(i)};
      return true;
    }
  }
  return false;
}

bool Contains(HMENU outer, HMENU inner, std::set<HMENU>& visited) {
  if (outer == inner) return true;
  Menu* m = GetMenuObject(outer);
  if (!m || !visited.insert(outer).second) return false;
  for (const MenuEntry& e : m->entries)
    if (e.subMenu && Contains(e.subMenu, inner, visited)) return true;
  return false;
}

// Handles are gathered before anything is removed, because removing a menu while walking its
// entries would pull them away.
void CollectTree(HMENU handle, std::vector<HMENU>& out, std::set<HMENU>& visited) {
  Menu* m = GetMenuObject(handle);
  if (!m || !visited.insert(handle).second) return;
  out.push_back(handle);
  for (const MenuEntry& e : m->entries)
    if (e.subMenu) CollectTree(e.subMenu, out, visited);
}

}  // namespace

bool FindEntry(HMENU handle, UINT item, bool byPosition, EntryRef& ref) {
  Menu* m = GetMenuObject(handle);
  if (!m) return false;
  if (byPosition) {
    if (item >= m->entries.size()) return false;
    ref = EntryRef{m, int(item)};
    return true;
  }
  std::set<HMENU> visited;
  return FindByCommand(handle, item, ref, visited);
}

bool MenuContains(HMENU outer, HMENU inner) {
  std::set<HMENU> visited;
  return Contains(outer, inner, visited);
}

// "A && &B" gives 'b': the doubled '&' is a literal one and is skipped. An '&' at the very end
// counts for nothing.
char MnemonicOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return char(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

BOOL DestroyMenuTree(HMENU handle) {
  if (!GetMenuObject(handle)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  std::vector<HMENU> all;
  std::set<HMENU> visited;
  CollectTree(handle, all, visited);
  for (HMENU h : all) MenuTable().Remove(h);
  return TRUE;
}

void ResetMenus() { MenuTable().Clear(); }

}  // namespace User
