// InsertMenuItemA, GetMenuItemInfoA and SetMenuItemInfoA: the MENUITEMINFOA
// record (see WinUser.h for the sizes accepted).
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "win32/MenuObject.h"

namespace User {
namespace {

// Type bits a caller may set through the record; others in fType are dropped.
constexpr UINT kTypeBits = MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_RADIOCHECK |
                           MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
constexpr UINT kStateBits = MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT;

// 0: bad size; 1: without hbmpItem; 2: full record.
int RecordKind(UINT size) {
  if (size == MENUITEMINFO_SIZE_VERSION4 || size == offsetof(MENUITEMINFOA, hbmpItem)) return 1;
  if (size == 48 || size == sizeof(MENUITEMINFOA)) return 2;
  return 0;
}

// A null record counts as a bad size. On success kind tells whether hbmpItem may be touched.
bool CheckRecord(const MENUITEMINFOA* info, int& kind) {
  kind = info ? RecordKind(info->cbSize) : 0;
  if (kind == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return true;
}

// Writes the fields chosen by fMask into an entry. Callers pass a fresh entry or a copy, so a
// failure halfway leaves the menu unchanged.
bool Apply(HMENU owner, MenuEntry& e, const MENUITEMINFOA& info, int kind) {
  const UINT mask = info.fMask;
  // MIIM_TYPE covers type and content together and cannot be mixed with the separate flags for
  // them.
  if ((mask & MIIM_TYPE) && (mask & (MIIM_FTYPE | MIIM_STRING | MIIM_BITMAP))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (mask & MIIM_SUBMENU) {
    // A null handle detaches the submenu. Any other must be a live menu that does not contain the
    // owner, which keeps the tree free of cycles.
    if (info.hSubMenu && (!GetMenuObject(info.hSubMenu) || MenuContains(info.hSubMenu, owner))) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return false;
    }
    e.subMenu = info.hSubMenu;
  }
  if (mask & MIIM_TYPE) {
    e.type = info.fType & kTypeBits;
    e.bitmap = nullptr;
    e.text.clear();
    e.hasText = false;
    if (e.type & MFT_BITMAP) {
      // With MFT_BITMAP the text pointer field carries a bitmap handle, of which the low 16 bits
      // count.
      e.bitmap = HandleFromIndex<HBITMAP>(reinterpret_cast<ULONG_PTR>(info.dwTypeData) & 0xFFFF);
    } else if (!(e.type & (MFT_OWNERDRAW | MFT_SEPARATOR))) {
      e.hasText = info.dwTypeData != nullptr;
      if (info.dwTypeData) e.text = info.dwTypeData;
    }
  }
  if (mask & MIIM_FTYPE) e.type = info.fType & kTypeBits;
  // Unlike MIIM_TYPE, this replaces the text and leaves the type bits and the bitmap alone.
  if (mask & MIIM_STRING) {
    e.hasText = info.dwTypeData != nullptr;
    e.text = info.dwTypeData ? info.dwTypeData : "";
  }
  // The short record ends before hbmpItem, so reading it there would go past the caller's memory.
  if ((mask & MIIM_BITMAP) && kind == 2) e.itemBitmap = info.hbmpItem;
  // An existing highlight survives, as the menu loop owns it; the other state bits are replaced as
  // a whole.
  if (mask & MIIM_STATE) e.state = (e.state & MF_HILITE) | (info.fState & kStateBits);
  if (mask & MIIM_ID) e.id = info.wID;
  if (mask & MIIM_CHECKMARKS) {
    e.checkedBitmap = info.hbmpChecked;
    e.uncheckedBitmap = info.hbmpUnchecked;
  }
  if (mask & MIIM_DATA) e.data = info.dwItemData;
  return true;
}

// Uses cch both ways: buffer size in, text length out. Without a buffer or with cch 0 it reports
// the full length; otherwise "Open" with cch 3 copies "Op" and sets cch to 2.
void CopyText(const MenuEntry& e, MENUITEMINFOA& info) {
  if (!info.dwTypeData || info.cch == 0) {
    info.cch = UINT(e.text.size());
    return;
  }
  size_t n = std::min<size_t>(e.text.size(), size_t(info.cch - 1));
  std::memcpy(info.dwTypeData, e.text.data(), n);
  info.dwTypeData[n] = 0;
  info.cch = UINT(n);
}

}  // namespace
}  // namespace User

using namespace User;

BOOL InsertMenuItemA(HMENU h, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  int kind;
  Menu* m = GetMenuObject(h);
  if (!m) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!CheckRecord(info, kind)) return FALSE;
  HMENU target = h;
  // The end of the menu is the fallback for item -1 and for a command that is not found.
  size_t index = m->entries.size();
  EntryRef ref;
  if (byPosition) {
    index = std::min<size_t>(item, m->entries.size());
  } else if (item != UINT(-1) && FindEntry(h, item, false, ref)) {
    // A command found in a submenu moves the insertion there, and Apply must then check for cycles
    // against that menu.
    target = ref.menu->handle;
    index = size_t(ref.index);
  }
  MenuEntry e;
  if (!Apply(target, e, *info, kind)) return FALSE;
  Menu* t = GetMenuObject(target);
  t->entries.insert(t->entries.begin() + long(index), std::move(e));
  MenuChanged(t);
  return TRUE;
}

BOOL SetMenuItemInfoA(HMENU h, UINT item, BOOL byPosition, LPCMENUITEMINFOA info) {
  int kind;
  if (!GetMenuObject(h)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!CheckRecord(info, kind)) return FALSE;
  EntryRef ref;
  if (!FindEntry(h, item, byPosition != 0, ref)) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  // Apply destroys no menus, so the reference found here can still be used for writing the copy
  // back.
  MenuEntry copy = *ref.entry();
  const UINT oldState = copy.state;
  if (!Apply(ref.menu->handle, copy, *info, kind)) return FALSE;
  // State and item data alone do not affect the layout, except for the default bit, which selects
  // another font. Checking an entry keeps the cache; making it the default drops it.
  const bool layoutChanges = (info->fMask & ~UINT(MIIM_STATE | MIIM_DATA)) ||
                             ((info->fMask & MIIM_STATE) && ((oldState ^ copy.state) & MFS_DEFAULT));
  *ref.entry() = std::move(copy);
  if (layoutChanges) MenuChanged(ref.menu);
  return TRUE;
}

BOOL GetMenuItemInfoA(HMENU h, UINT item, BOOL byPosition, LPMENUITEMINFOA info) {
  int kind;
  if (!GetMenuObject(h)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  if (!CheckRecord(info, kind)) return FALSE;
  EntryRef ref;
  if (!FindEntry(h, item, byPosition != 0, ref)) {
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return FALSE;
  }
  const MenuEntry& e = *ref.entry();
  const UINT mask = info->fMask;
  if (mask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = e.type;
  if (mask & MIIM_TYPE) {
    // A bitmap entry returns its handle in dwTypeData, replacing the caller's pointer, with cch 0.
    // Text goes into the caller's buffer.
    if (IsBitmapEntry(e)) {
      info->dwTypeData = reinterpret_cast<LPSTR>(e.bitmap);
      info->cch = 0;
    } else if (IsStringEntry(e)) {
      CopyText(e, *info);
    } else {
      info->cch = 0;
    }
  }
  if (mask & MIIM_STRING) CopyText(e, *info);
  if ((mask & MIIM_BITMAP) && kind == 2) info->hbmpItem = e.itemBitmap;
  if (mask & MIIM_STATE) info->fState = e.state & (kStateBits | MF_HILITE);
  if (mask & MIIM_ID) info->wID = e.id;
  // A submenu destroyed since it was attached is reported as null.
  if (mask & MIIM_SUBMENU) info->hSubMenu = GetMenuObject(e.subMenu) ? e.subMenu : nullptr;
  if (mask & MIIM_CHECKMARKS) {
    info->hbmpChecked = e.checkedBitmap;
    info->hbmpUnchecked = e.uncheckedBitmap;
  }
  if (mask & MIIM_DATA) info->dwItemData = e.data;
  return TRUE;
}
