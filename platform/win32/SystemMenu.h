// Internal: system menus. A window's system menu is its own copy of the
// standard one: "&Restore" SC_RESTORE, "&Move" SC_MOVE, "&Size" SC_SIZE,
// "Mi&nimize" SC_MINIMIZE, "Ma&ximize" SC_MAXIMIZE, a separator and
// "&Close\tAlt+F4" SC_CLOSE (the default entry). It sits in a one-entry
// holder menu, which WM_MENUSELECT and WM_INITMENU name when the system-menu
// box itself is selected (so GetSubMenu(holder, 0) is the system menu).
// Windows without WS_SYSMENU have none. Before the menu opens, DefWindowProc
// grays the entries that do not apply to the window's state and style.
#pragma once

#include "win32/WinUser.h"

namespace User {

HMENU SystemMenuHolder(HWND hwnd);
bool IsSystemMenuHandle(HMENU menu);
void UpdateSystemMenuStates(HWND hwnd, HMENU menu);

}  // namespace User
