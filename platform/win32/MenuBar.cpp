/*
 * Places, paints and hit-tests a window's menu in its non-client area, working on the entry
 * rectangles that LayoutMenuBar stores in the menu itself. Those are in window coordinates, so the
 * screen queries refresh the layout first and then convert with the window origin. Without a
 * window or a live menu they give an empty result.
 */
#include "win32/MenuBar.h"

#include "win32/MenuLayout.h"
#include "win32/MenuPainter.h"
#include "win32/NonClient.h"

namespace User {

int MenuBarHeight(HWND hwnd, HMENU menu, int left, int top, int width) {
  if (!GetMenuObject(menu)) return 0;
  return LayoutMenuBar(menu, hwnd, left, top, width);
}

void PaintMenuBar(HWND hwnd, HDC dc, const RECT& bar) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !GetMenuObject(w->menu)) return;
  HMENU menu = w->menu;
  LayoutMenuBar(menu, hwnd, bar.left, bar.top, bar.right - bar.left);
  FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
  Menu* m = GetMenuObject(menu);
  // The menu is looked up again after each entry, so one destroyed during painting ends the loop
  // instead of leaving a stale pointer.
  for (size_t i = 0; m && i < m->entries.size(); ++i) {
    if (!PaintMenuEntry(dc, menu, int(i), hwnd, true, ODA_DRAWENTIRE)) return;
    m = GetMenuObject(menu);
  }
}

void PaintMenuBarEntry(HWND hwnd, int index, UINT action) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !IsShownOnScreen(w) || !GetMenuObject(w->menu)) return;
  NcLayout l = CurrentNcLayout(w);
  if (IsRectEmpty(&l.menuBar)) return;
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  PaintMenuEntry(dc, w->menu, index, hwnd, true, action);
  ReleaseDC(hwnd, dc);
}

RECT MenuBarScreenRect(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !IsTopLevel(w) || !GetMenuObject(w->menu)) return RECT{0, 0, 0, 0};
  NcLayout l = CurrentNcLayout(w);
  RECT r = l.menuBar;
  POINT o = WindowOrigin(w);
  OffsetRect(&r, o.x, o.y);
  return r;
}

int MenuBarEntryAt(HWND hwnd, POINT screen) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !IsTopLevel(w) || !GetMenuObject(w->menu)) return -1;
  CurrentNcLayout(w);  // lays the bar out
  POINT o = WindowOrigin(w);
  // With the window at (100, 50), screen point (120, 75) is tested as (20, 25).
  return MenuEntryAt(GetMenuObject(w->menu), POINT{screen.x - o.x, screen.y - o.y});
}

bool MenuBarEntryScreenRect(HWND hwnd, int index, RECT& rect) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !IsTopLevel(w) || !GetMenuObject(w->menu)) return false;
  CurrentNcLayout(w);
  // Fetched after the layout, which can send messages to the owner.
  Menu* m = GetMenuObject(w->menu);
  if (!m || index < 0 || size_t(index) >= m->entries.size()) return false;
  rect = m->entries[size_t(index)].rect;
  POINT o = WindowOrigin(w);
  OffsetRect(&rect, o.x, o.y);
  return true;
}

}  // namespace User
