// Internal: the thread's message queue. Retrieval order: posted messages,
// WM_QUIT, input messages (taking new input from the emulated input queue
// when needed), WM_PAINT, WM_TIMER. Hooks run on what is retrieved:
// WH_KEYBOARD / WH_MOUSE may discard input, WH_GETMESSAGE sees every
// retrieved record and may change or zero it.
#pragma once

#include "win32/WinUser.h"

namespace User {

void PushInputMessage(const MSG& msg);
bool RetrieveMessage(MSG* out, HWND filter, UINT first, UINT last, UINT removeFlags);
// For modal loops: the next posted, paint or timer message (removed, after
// the WH_GETMESSAGE hooks); input is left alone. False when there is none.
bool TakeNonInputMessage(MSG* out);
bool QuitPending();
void RemoveTimersOf(HWND hwnd);
void ResetQueue();
// Delivers a message to a window's procedure with the WH_CALLWNDPROC hooks
// around it (what SendMessageA does for a valid window).
LRESULT DeliverMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace User
