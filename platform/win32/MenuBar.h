// Internal: the menu bar of a top-level window, in its non-client area.
#pragma once

#include "win32/WindowObject.h"

namespace User {

// Lays out the bar for the given place in window coordinates and returns
// its height (0 when the menu is not a live menu).
int MenuBarHeight(HWND hwnd, HMENU menu, int left, int top, int width);
// Paints the whole bar into a window DC.
void PaintMenuBar(HWND hwnd, HDC windowDc, const RECT& bar);
// Repaints one bar entry (ODA_SELECT or ODA_DRAWENTIRE).
void PaintMenuBarEntry(HWND hwnd, int index, UINT action);
// The bar's rectangle in screen coordinates (empty without a bar).
RECT MenuBarScreenRect(HWND hwnd);
// The bar entry under a screen point, -1 for none.
int MenuBarEntryAt(HWND hwnd, POINT screen);
// Screen rectangle of a bar entry; false without one.
bool MenuBarEntryScreenRect(HWND hwnd, int index, RECT& rect);

}  // namespace User
