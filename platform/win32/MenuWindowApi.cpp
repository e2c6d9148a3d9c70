// The menu calls that involve windows: SetMenu, GetMenu, DrawMenuBar,
// HiliteMenuItem, GetMenuItemRect and MenuItemFromPoint.
#include "win32/MenuBar.h"
#include "win32/MenuObject.h"
#include "win32/MenuTracker.h"
#include "win32/WindowObject.h"

using namespace User;

// The old handle is overwritten and its menu is not destroyed, so it stays with the caller. A null
// menu passes the validity check and leaves the window without a bar.
BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (IsChildStyle(w) || w->messageOnly) {
    SetLastError(ERROR_CHILD_WINDOW_MENU);
    return FALSE;
  }
  if (menu && !GetMenuObject(menu)) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return FALSE;
  }
  w->menu = menu;
  if (Menu* m = GetMenuObject(menu)) MenuChanged(m);
  // SWP_FRAMECHANGED is needed because gaining or losing a bar moves the top of the client area;
  // the other flags keep position, size, z-order and activation as they are.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || IsChildStyle(w) || w->isDesktop) return nullptr;
  return w->menu;
}

BOOL DrawMenuBar(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (IsChildStyle(w) || !GetMenuObject(w->menu)) return FALSE;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

// The state bit changes even when the entry is not on the window's bar. The repaint test uses the
// menu that holds the found entry, which is the one ref.index counts in.
BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT item, UINT flags) {
  EntryRef ref;
  if (!IsWindow(hwnd) || !FindEntry(menu, item, (flags & MF_BYPOSITION) != 0, ref)) return FALSE;
  if (flags & MF_HILITE) ref.entry()->state |= MF_HILITE;
  else ref.entry()->state &= ~UINT(MF_HILITE);
  if (GetMenu(hwnd) == ref.menu->handle) PaintMenuBarEntry(hwnd, ref.index, ODA_SELECT);
  return TRUE;
}

// Here item is a position, not a command identifier. The window's own bar is asked first; any
// other menu has a rectangle only through the levels open in the menu loop.
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, LPRECT rect) {
  if (!rect || !GetMenuObject(menu)) return FALSE;
  if (hwnd && GetMenu(hwnd) == menu) return MenuBarEntryScreenRect(hwnd, int(item), *rect) ? TRUE : FALSE;
  return OpenMenuEntryScreenRect(menu, int(item), *rect) ? TRUE : FALSE;
}

// Returns the zero-based position of the first entry whose rectangle holds the point, or -1.
int MenuItemFromPoint(HWND hwnd, HMENU menu, POINT pt) {
  Menu* m = GetMenuObject(menu);
  if (!m) return -1;
  for (size_t i = 0; i < m->entries.size(); ++i) {
    RECT r;
    if (GetMenuItemRect(hwnd, menu, UINT(i), &r) && PtInRect(&r, pt)) return int(i);
  }
  return -1;
}
