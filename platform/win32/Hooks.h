// Internal: calling the thread's hook chains. Supported kinds:
// WH_MSGFILTER (menu loops call it with MSGF_MENU), WH_KEYBOARD, WH_GETMESSAGE,
// WH_CALLWNDPROC, WH_CALLWNDPROCRET and WH_MOUSE; other kinds cannot be set.
// Chains run newest first; CallNextHookEx moves on from the hook it names
// (or, for a handle that names no hook, from the hook running now).
#pragma once

#include "win32/WinUser.h"

namespace User {

bool HasHooks(int type);
// Calls the first hook of the chain; 0 when the chain is empty.
LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam);
void ResetHooks();

}  // namespace User
