// Internal: the popup menu windows (class "#32768"). A popup window shows
// one menu for one owner; its 3-pixel raised frame is its non-client area,
// so its client area starts at the first entry.
#pragma once

#include "win32/WinUser.h"

namespace User {

// Creates and shows (without activating) a popup at a screen position with
// the menu's laid-out client size; paints it at once.
HWND ShowPopupMenuWindow(HMENU menu, HWND owner, int x, int y, int clientWidth, int clientHeight);
HMENU MenuOfPopupWindow(HWND popup);
// The frame thickness of popup menu windows.
int PopupMenuFrame();

}  // namespace User
