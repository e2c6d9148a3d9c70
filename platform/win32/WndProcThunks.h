// A fixed pool of real window-procedure functions, each of which can be
// bound to a handler (for example a method of an object). The class
// library builds MakeObjectInstance / FreeObjectInstance on it: the WNDPROC
// handed out is an ordinary function pointer, so SetWindowLongA(GWL_WNDPROC)
// chains, CallWindowProcA and comparisons of procedure values work exactly
// as with any other window procedure.
//
// Freed procedures go to the back of the free list, so a stale pointer is
// not handed out again soon; calling a procedure that is not bound to a
// handler passes the message to DefWindowProcA.
#pragma once

#include <cstddef>
#include <functional>

#include "win32/WinUser.h"

namespace User {

using WndProcHandler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

constexpr size_t kWndProcThunkCount = 4096;

// A procedure bound to the handler; nullptr when the handler is empty or
// every procedure of the pool is in use.
WNDPROC AllocateWndProcThunk(WndProcHandler handler);
// Unbinds a procedure of the pool; false for any other pointer or one that
// is not bound.
bool FreeWndProcThunk(WNDPROC proc);
bool IsWndProcThunk(WNDPROC proc);
size_t WndProcThunksInUse();

}  // namespace User
