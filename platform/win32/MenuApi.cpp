// The menu calls that work on menu data: CreateMenu, CreatePopupMenu,
// DestroyMenu, IsMenu, InsertMenuA, AppendMenuA, ModifyMenuA, RemoveMenu,
// DeleteMenu, CheckMenuItem, CheckMenuRadioItem, EnableMenuItem,
// GetMenuItemCount, GetMenuItemID, GetMenuStringA, GetMenuState, GetSubMenu,
// SetMenuItemBitmaps, default entries and context help identifiers.
//
// Flags of InsertMenuA / ModifyMenuA: the type bits are MF_BITMAP,
// MF_OWNERDRAW, MF_SEPARATOR, MF_MENUBREAK, MF_MENUBARBREAK, MF_HELP and
// MFT_RADIOCHECK (whose value is the old MF_USECHECKBITMAPS); the state bits
// MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE and MF_DEFAULT are taken as
// given. A string entry whose text is null becomes a separator.
#include <algorithm>
#include <cstring>

#include "win32/MenuObject.h"
#include "win32/SystemInfo.h"

namespace User {
namespace {

// Type bits that InsertMenuA and ModifyMenuA accept from the caller and that StateFlags reports
// back. A flag outside both masks, such as MF_BYPOSITION or MF_POPUP, is never stored in an entry.
constexpr UINT kFlagTypeBits =
    MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP | MFT_RADIOCHECK;
constexpr UINT kFlagStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// Shared by both create calls. The table owns the new menu through the shared pointer, and the
// menu keeps its own handle so that code holding only a Menu pointer can get back to it, as Insert
// does with ref.menu->handle.
HMENU Create(bool popup) {
  if (MenuCreationRefused()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto m = std::make_shared<Menu>();
  m->popup = popup;
  m->handle = MenuTable().Add(m);
  return m->handle;
}

// Sets the last error itself, so callers just return. They call it before a search, which keeps a
// dead menu handle apart from a missing entry in the error code.
bool BadMenu(HMENU h) {
  if (GetMenuObject(h)) return false;
  SetLastError(ERROR_INVALID_MENU_HANDLE);
  return true;
}

// Fills an entry's type, state and content from InsertMenuA-style flags.
bool SetFromFlags(HMENU owner, MenuEntry& e, UINT flags, UINT_PTR id, LPCSTR content, bool keepSubMenu,
                  bool destroyOldSubMenu) {
  UINT type = flags & kFlagTypeBits;
  if (flags & MF_POPUP) {
    HMENU sub = reinterpret_cast<HMENU>(id);
    // With MF_POPUP the identifier carries the submenu handle. A submenu that already contains the
    // owner, or is the owner, is refused, since linking it would make the menu tree circular.
    if (!GetMenuObject(sub) || MenuContains(sub, owner)) {
      SetLastError(ERROR_INVALID_MENU_HANDLE);
      return false;
    }
    // Setting the same submenu again must not destroy it, hence the comparison with sub.
    if (destroyOldSubMenu && e.subMenu && e.subMenu != sub && GetMenuObject(e.subMenu)) DestroyMenuTree(e.subMenu);
    e.subMenu = sub;
    e.id = UINT(id);
  } else {
    // Without MF_POPUP an existing submenu is unlinked unless keepSubMenu is set. It is destroyed
    // as well only when the caller asks for that.
    if (e.subMenu && !keepSubMenu) {
      if (destroyOldSubMenu && GetMenuObject(e.subMenu)) DestroyMenuTree(e.subMenu);
      e.subMenu = nullptr;
    }
    e.id = UINT(id);
  }
  // Old content goes first, so a text entry turned into a bitmap keeps no text. Check-mark bitmaps
  // and itemBitmap are left as they were, and so is the item data unless the entry is owner-drawn.
  e.bitmap = nullptr;
  e.text.clear();
  e.hasText = false;
  if (type & MF_BITMAP) {
    // The low 16 bits name the bitmap, as with 32-bit Win32 menus.
    e.bitmap = HandleFromIndex<HBITMAP>(reinterpret_cast<ULONG_PTR>(content) & 0xFFFF);
  } else if (type & MF_OWNERDRAW) {
    e.data = reinterpret_cast<ULONG_PTR>(content);
  } else if (!(type & MF_SEPARATOR)) {
    if (!content) {
      type |= MF_SEPARATOR;
    } else {
      e.text = content;
      e.hasText = true;
    }
  }
  e.type = type;
  // MF_HILITE belongs to the menu loop; a modification leaves it alone.
  e.state = (flags & kFlagStateBits) | (e.state & MF_HILITE);
  return true;
}

// Inserts before the entry found by position or command. The new entry is filled completely before
// the list is touched, so a refused submenu leaves the menu unchanged.
BOOL Insert(HMENU h, UINT pos, UINT flags, UINT_PTR id, LPCSTR content) {
  if (BadMenu(h)) return FALSE;
  HMENU target = h;
  size_t index;
  EntryRef ref;
  if (flags & MF_BYPOSITION) {
    // A position past the end appends: position 10 in a menu of 3 entries gives index 3.
    index = std::min<size_t>(pos, GetMenuObject(h)->entries.size());
  } else if (pos != UINT(-1) && FindEntry(h, pos, false, ref)) {
    // A command may be found in a submenu, in which case the new entry goes into that submenu and
    // not into h.
    target = ref.menu->handle;
    index = size_t(ref.index);
  } else {
    // An unknown command, or -1, appends to the menu itself.
    index = GetMenuObject(h)->entries.size();
  }
  MenuEntry e;
  if (!SetFromFlags(target, e, flags, id, content, false, false)) return FALSE;
  Menu* m = GetMenuObject(target);
  m->entries.insert(m->entries.begin() + long(index), std::move(e));
  MenuChanged(m);
  return TRUE;
}

// Shared by RemoveMenu and DeleteMenu, which differ only in what happens to the submenu.
BOOL Take(HMENU h, UINT pos, UINT flags, bool destroySubMenu) {
  if (BadMenu(h)) return FALSE;
  EntryRef ref;
  if (!FindEntry(h, pos, (flags & MF_BYPOSITION) != 0, ref)) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  Menu* m = ref.menu;
  // The handle is copied before the erase, which destroys the entry holding it. The submenu tree
  // goes last, after the parent no longer refers to it.
  HMENU sub = ref.entry()->subMenu;
  m->entries.erase(m->entries.begin() + ref.index);
  MenuChanged(m);
  if (destroySubMenu && sub && GetMenuObject(sub)) DestroyMenuTree(sub);
  return TRUE;
}

// State bits as GetMenuState reports them.
UINT StateFlags(const MenuEntry& e) {
  UINT f = e.state | (e.type & kFlagTypeBits);
  if (e.subMenu) {
    Menu* sub = GetMenuObject(e.subMenu);
    // For a popup the low byte holds the flags and the next byte the entry count. A grayed entry
    // whose submenu has 3 entries gives 0x0311: 3 << 8, MF_POPUP (0x10) and MF_GRAYED (0x01). The
    // count is cut to 8 bits, and a submenu already destroyed counts as 0.
    UINT count = sub ? UINT(sub->entries.size()) : 0;
    return ((count & 0xFF) << 8) | ((f | MF_POPUP) & 0xFF);
  }
  return f;
}

}  // namespace
}  // namespace User

using namespace User;

HMENU CreateMenu() { return Create(false); }
HMENU CreatePopupMenu() { return Create(true); }
// Takes the live submenus along; a dead handle fails with ERROR_INVALID_MENU_HANDLE.
BOOL DestroyMenu(HMENU h) { return DestroyMenuTree(h); }
BOOL IsMenu(HMENU h) { return GetMenuObject(h) ? TRUE : FALSE; }

BOOL InsertMenuA(HMENU h, UINT pos, UINT flags, UINT_PTR id, LPCSTR content) { return Insert(h, pos, flags, id, content); }

BOOL AppendMenuA(HMENU h, UINT flags, UINT_PTR id, LPCSTR content) {
  // MF_BYPOSITION with the largest position makes Insert clamp to the end, so no command search
  // takes place.
  return Insert(h, UINT(-1), flags | MF_BYPOSITION, id, content);
}

// Replaces an entry's content by editing a copy and moving it back, so a refused submenu leaves
// the entry as it was.
BOOL ModifyMenuA(HMENU h, UINT pos, UINT flags, UINT_PTR id, LPCSTR content) {
  if (BadMenu(h)) return FALSE;
  EntryRef ref;
  const bool byPosition = (flags & MF_BYPOSITION) != 0;
  if (!FindEntry(h, pos, byPosition, ref)) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  MenuEntry copy = *ref.entry();
  // By command an entry with a submenu is only reached on the non-NT
  // platforms; it keeps its submenu there (see WinUser.h).
  if (!SetFromFlags(ref.menu->handle, copy, flags, id, content, !byPosition, true)) return FALSE;
  // SetFromFlags may have destroyed the old submenu tree, so the first reference is not relied on;
  // the entry is looked up again before it is written.
  EntryRef again;
  if (!FindEntry(h, pos, byPosition, again)) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  *again.entry() = std::move(copy);
  MenuChanged(again.menu);
  return TRUE;
}

// RemoveMenu only detaches a submenu, which stays alive and can be attached elsewhere; DeleteMenu
// destroys it too.
BOOL RemoveMenu(HMENU h, UINT pos, UINT flags) { return Take(h, pos, flags, false); }
BOOL DeleteMenu(HMENU h, UINT pos, UINT flags) { return Take(h, pos, flags, true); }

// Returns the previous check bit, or -1 when there is no such entry. The layout cache stays valid
// because popups reserve the check column whether or not an entry is checked.
DWORD CheckMenuItem(HMENU h, UINT item, UINT flags) {
  EntryRef ref;
  if (!FindEntry(h, item, (flags & MF_BYPOSITION) != 0, ref)) return DWORD(-1);
  MenuEntry& e = *ref.entry();
  DWORD old = e.state & MF_CHECKED;
  if (flags & MF_CHECKED) e.state |= MF_CHECKED;
  else e.state &= ~UINT(MF_CHECKED);
  return old;
}

// Checks one entry of a range and clears the check of the others. With first 10, last 12 and check
// 11, entries 10 and 12 lose their check, and 11 gets it together with the radio type.
BOOL CheckMenuRadioItem(HMENU h, UINT first, UINT last, UINT check, UINT flags) {
  const bool byPosition = (flags & MF_BYPOSITION) != 0;
  EntryRef ref;
  if (!FindEntry(h, check, byPosition, ref)) return FALSE;
  // The menu is the one holding the entry to check, so by command the range is applied inside a
  // submenu if the entry was found there.
  Menu* m = ref.menu;
  bool done = false;
  for (size_t i = 0; i < m->entries.size(); ++i) {
    MenuEntry& e = m->entries[i];
    UINT key = byPosition ? UINT(i) : e.id;
    // By command, entries that open submenus are passed over even when their identifier lies in
    // the range.
    if (key < first || key > last || (!byPosition && e.subMenu)) continue;
    if (key == check) {
      e.state |= MF_CHECKED;
      e.type |= MFT_RADIOCHECK;
      done = true;
    } else {
      e.state &= ~UINT(MF_CHECKED);
    }
  }
  return done;
}

// Replaces both disabling bits at once, so flags with neither of them enable the entry. Returns
// the old pair of bits, or -1 for a missing entry.
BOOL EnableMenuItem(HMENU h, UINT item, UINT flags) {
  EntryRef ref;
  if (!FindEntry(h, item, (flags & MF_BYPOSITION) != 0, ref)) return -1;
  MenuEntry& e = *ref.entry();
  BOOL old = BOOL(e.state & (MF_GRAYED | MF_DISABLED));
  e.state = (e.state & ~UINT(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

int GetMenuItemCount(HMENU h) {
  Menu* m = GetMenuObject(h);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return -1;
  }
  return int(m->entries.size());
}

// The result -1 stands for a missing entry as well as for one that opens a submenu.
UINT GetMenuItemID(HMENU h, int pos) {
  EntryRef ref;
  if (pos < 0 || !FindEntry(h, UINT(pos), true, ref)) return UINT(-1);
  return ref.entry()->subMenu ? UINT(-1) : ref.entry()->id;
}

int GetMenuStringA(HMENU h, UINT item, LPSTR buffer, int size, UINT flags) {
  EntryRef ref;
  // The buffer is terminated before the search, so the caller gets an empty string on failure too.
  if (buffer && size > 0) buffer[0] = 0;
  if (!FindEntry(h, item, (flags & MF_BYPOSITION) != 0, ref)) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return 0;
  }
  const MenuEntry& e = *ref.entry();
  if (!e.hasText) return 0;
  // A null buffer asks for the length, without the terminator.
  if (!buffer) return int(e.text.size());
  if (size <= 0) return 0;
  // One byte is kept for the terminator: "Paste" into a buffer of 4 gives "Pas" and returns 3.
  size_t n = std::min<size_t>(e.text.size(), size_t(size - 1));
  std::memcpy(buffer, e.text.data(), n);
  buffer[n] = 0;
  return int(n);
}

UINT GetMenuState(HMENU h, UINT item, UINT flags) {
  EntryRef ref;
  if (!FindEntry(h, item, (flags & MF_BYPOSITION) != 0, ref)) return UINT(-1);
  return StateFlags(*ref.entry());
}

HMENU GetSubMenu(HMENU h, int pos) {
  EntryRef ref;
  if (pos < 0 || !FindEntry(h, UINT(pos), true, ref)) return nullptr;
  HMENU sub = ref.entry()->subMenu;
  // Entries refer to submenus by handle and may outlive them, so a dead handle is reported as no
  // submenu.
  return GetMenuObject(sub) ? sub : nullptr;
}

// Only the handles are stored; the entry does not take over the bitmaps.
BOOL SetMenuItemBitmaps(HMENU h, UINT item, UINT flags, HBITMAP unchecked, HBITMAP checked) {
  EntryRef ref;
  if (!FindEntry(h, item, (flags & MF_BYPOSITION) != 0, ref)) return FALSE;
  ref.entry()->checkedBitmap = checked;
  ref.entry()->uncheckedBitmap = unchecked;
  MenuChanged(ref.menu);
  return TRUE;
}

LONG GetMenuCheckMarkDimensions() {
  // Width in the low word, height in the high word.
  return MAKELONG(GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK));
}

// Makes one entry the default and clears the bit on the rest. The search stays in this menu and
// does not enter submenus, and it finishes before any state changes, so a failed call keeps the
// old default.
BOOL SetMenuDefaultItem(HMENU h, UINT item, UINT byPosition) {
  Menu* m = GetMenuObject(h);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  int found = -1;
  // With -1 found stays negative, no index matches it below, and the menu ends up without a
  // default.
  if (item != UINT(-1)) {
    for (size_t i = 0; i < m->entries.size(); ++i)
      if (byPosition ? i == item : (m->entries[i].id == item && !m->entries[i].subMenu)) {
        found = int(i);
        break;
      }
    if (found < 0) {
      SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
      return FALSE;
    }
  }
  for (size_t i = 0; i < m->entries.size(); ++i) {
    if (int(i) == found) m->entries[i].state |= MF_DEFAULT;
    else m->entries[i].state &= ~UINT(MF_DEFAULT);
  }
  // The default entry is measured in another font, so its width may change.
  MenuChanged(m);
  return TRUE;
}

// The first entry with the default bit decides. If it is disabled and GMDI_USEDISABLED is not
// given, the answer is -1 and no later entry is tried.
UINT GetMenuDefaultItem(HMENU h, UINT byPosition, UINT flags) {
  Menu* m = GetMenuObject(h);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return UINT(-1);
  }
  for (size_t i = 0; i < m->entries.size(); ++i) {
    const MenuEntry& e = m->entries[i];
    if (!(e.state & MF_DEFAULT)) continue;
    if (IsDisabled(e) && !(flags & GMDI_USEDISABLED)) return UINT(-1);
    if (e.subMenu && (flags & GMDI_GOINTOPOPUPS)) {
      // A submenu's own default wins, and by position the result is then an index in that submenu.
      // Without one the entry that opens the submenu is the answer.
      UINT inner = GetMenuDefaultItem(e.subMenu, byPosition, flags);
      if (inner != UINT(-1)) return inner;
    }
    return byPosition ? UINT(i) : e.id;
  }
  return UINT(-1);
}

BOOL SetMenuContextHelpId(HMENU h, DWORD id) {
  Menu* m = GetMenuObject(h);
  if (!m) return FALSE;
  m->contextHelpId = id;
  return TRUE;
}

DWORD GetMenuContextHelpId(HMENU h) {
  Menu* m = GetMenuObject(h);
  return m ? m->contextHelpId : 0;
}
