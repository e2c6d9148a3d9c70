// Window procedures bound to objects: MakeObjectInstance hands out a real
// WNDPROC that calls an object's message method, so it can be installed
// with SetWindowLongA(GWL_WNDPROC), chained with CallWindowProcA and
// compared like any window procedure. AllocateHWnd makes a hidden window
// whose messages go to such a method.
//
// The procedures come from the window system's fixed pool of distinct
// functions (win32/WndProcThunks.h); asking for more than are free raises
// EOutOfResources. A freed procedure goes to the back of the free list, so a
// stale copy of a procedure value rarely names a new method; one that is
// still called passes the message to DefWindowProcA.
#pragma once

#include "vcl/Messages.h"

// The message method: it receives the message and sets its Result.
typedef TEvent<void(TMessage& Message)> TWndMethod;

WNDPROC MakeObjectInstance(TWndMethod Method);
void FreeObjectInstance(WNDPROC ObjectInstance);
void FreeObjectInstance(void* ObjectInstance);
// The number of procedures of the pool handed out and not freed.
int ObjectInstanceCount();

// A hidden top-level window (class "TPUtilWindow") whose procedure is an
// object instance of Method. The method answers every message; messages it
// does not handle should go to DefWindowProcA.
HWND AllocateHWnd(TWndMethod Method);
// Destroys the window and frees its object instance.
void DeallocateHWnd(HWND Wnd);
