// Internal: activation, keyboard focus and mouse capture.
#pragma once

#include "win32/WinUser.h"

namespace User {

// Activates the top-level window of hwnd; cause is WA_ACTIVE or
// WA_CLICKACTIVE. Returns the window active before.
HWND ActivateWindow(HWND hwnd, WORD cause);
// Activates another window when `leaving` (active) goes away: its owner, or
// the topmost visible top-level window other than popup menus.
void ActivateOtherWindow(HWND leaving);
// Forgets a window that is being destroyed (focus, capture, activation).
void ForgetWindow(HWND hwnd);
void ResetFocus();

}  // namespace User
