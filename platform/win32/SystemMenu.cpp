/*
 * Builds the system menu of a window and keeps its entries in step with the window style.
 * GetSystemMenu makes the menu at the first request and stores it in the Window; with revert it
 * destroys the menu, so the next request starts from the standard entries. SystemMenuHolder puts
 * that menu under a one-entry wrapper menu, which is kept and pointed at the current system menu.
 */
#include "win32/SystemMenu.h"

#include "win32/MenuObject.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

// System menus are made even while CreateMenu is told to fail.
HMENU NewMenu(bool popup) {
  auto m = std::make_shared<Menu>();
  m->popup = popup;
  m->handle = MenuTable().Add(m);
  return m->handle;
}

// A null text makes a separator. The menu must exist, as its object is used unchecked.
void Add(HMENU menu, UINT id, const char* text, UINT state = 0) {
  Menu* m = GetMenuObject(menu);
  MenuEntry e;
  e.id = id;
  e.state = state;
  if (text) {
    e.text = text;
    e.hasText = true;
  } else {
    e.type = MFT_SEPARATOR;
  }
  m->entries.push_back(e);
}

HMENU MakeStandardSystemMenu() {
  HMENU menu = NewMenu(true);
  Add(menu, SC_RESTORE, "&Restore");
  Add(menu, SC_MOVE, "&Move");
  Add(menu, SC_SIZE, "&Size");
  Add(menu, SC_MINIMIZE, "Mi&nimize");
  Add(menu, SC_MAXIMIZE, "Ma&ximize");
  Add(menu, 0, nullptr);
  Add(menu, SC_CLOSE, "&Close\tAlt+F4", MFS_DEFAULT);
  // The mark that IsSystemMenuHandle tests.
  GetMenuObject(menu)->systemMenu = true;
  return menu;
}

void EnsureHolder(Window* w) {
  if (!GetMenuObject(w->systemMenuWrapper)) {
    w->systemMenuWrapper = NewMenu(false);
    Menu* holder = GetMenuObject(w->systemMenuWrapper);
    holder->wrapper = true;
    MenuEntry e;
    e.id = 0;
    holder->entries.push_back(e);
  }
  Menu* holder = GetMenuObject(w->systemMenuWrapper);
  // Set on each call, because the system menu may have been remade since the wrapper was created.
  holder->entries[0].subMenu = w->systemMenu;
}

void SetGrayed(HMENU menu, UINT id, bool grayed) {
  EnableMenuItem(menu, id, MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED));
}

}  // namespace

HMENU SystemMenuHolder(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  // This call also creates the menu if needed, so it has to come before EnsureHolder. Windows
  // without WS_SYSMENU stop here.
  if (!w || !GetSystemMenu(hwnd, FALSE)) return nullptr;
  EnsureHolder(w);
  return w->systemMenuWrapper;
}

bool IsSystemMenuHandle(HMENU menu) {
  Menu* m = GetMenuObject(menu);
  return m && m->systemMenu;
}

void UpdateSystemMenuStates(HWND hwnd, HMENU menu) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !GetMenuObject(menu)) return;
  const DWORD style = w->style;
  const bool minimized = (style & WS_MINIMIZE) != 0, maximized = (style & WS_MAXIMIZE) != 0;
  // For a maximized window with both boxes, Restore and Minimize stay enabled while Move, Size and
  // Maximize are grayed.
  SetGrayed(menu, SC_RESTORE, !minimized && !maximized);
  SetGrayed(menu, SC_MOVE, maximized);
  SetGrayed(menu, SC_SIZE, !(style & WS_THICKFRAME) || minimized || maximized);
  SetGrayed(menu, SC_MINIMIZE, !(style & WS_MINIMIZEBOX) || minimized);
  SetGrayed(menu, SC_MAXIMIZE, !(style & WS_MAXIMIZEBOX) || maximized);
  SetGrayed(menu, SC_CLOSE, w->windowClass && (w->windowClass->style & CS_NOCLOSE));
}

}  // namespace User

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  using namespace User;
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (revert) {
    if (GetMenuObject(w->systemMenu)) DestroyMenuTree(w->systemMenu);
    w->systemMenu = nullptr;
    // The wrapper survives a revert, but must not keep the handle of the destroyed menu.
    if (Menu* holder = GetMenuObject(w->systemMenuWrapper)) holder->entries[0].subMenu = nullptr;
    return nullptr;
  }
  if (!(w->style & WS_SYSMENU)) return nullptr;
  if (!GetMenuObject(w->systemMenu)) {
    w->systemMenu = MakeStandardSystemMenu();
    // Points an existing wrapper at the new menu; without one, SystemMenuHolder makes it on
    // demand.
    if (GetMenuObject(w->systemMenuWrapper)) EnsureHolder(w);
  }
  return w->systemMenu;
}
