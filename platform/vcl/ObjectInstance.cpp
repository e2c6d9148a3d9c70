/*
 * Packs window messages into a TMessage and passes them to a bound method through a thunk from the
 * pool. AllocateHWnd creates the window with DefWindowProcA and only then swaps in the thunk, so
 * the method sees no creation messages. DeallocateHWnd reads the thunk back from the window, so no
 * table of windows is kept. One process-wide count follows the thunks handed out.
 */
#include "vcl/ObjectInstance.h"

#include "vcl/SysUtils.h"
#include "win32/WndProcThunks.h"

namespace {

int& UsedCount() {
  static int count = 0;
  return count;
}

const char kUtilWindowClass[] = "TPUtilWindow";

void RegisterUtilClass() {
  WNDCLASSA existing{};
  if (GetClassInfoA(nullptr, kUtilWindowClass, &existing)) return;
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.lpszClassName = kUtilWindowClass;
  RegisterClassA(&cls);
}

}  // namespace

WNDPROC MakeObjectInstance(TWndMethod Method) {
  WNDPROC proc = User::AllocateWndProcThunk([Method](HWND, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
    TMessage message{};
    message.Msg = msg;
    message.WParam = wParam;
    message.LParam = lParam;
    message.Result = 0;
    // A copy: the method may free its own instance while it runs.
    TWndMethod method = Method;
    if (method) method(message);
    return message.Result;
  });
  if (proc == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
  ++UsedCount();
  return proc;
}

void FreeObjectInstance(WNDPROC ObjectInstance) {
  // The count drops only when the pool reports a release, so a procedure it refuses leaves the
  // count unchanged.
  if (User::FreeWndProcThunk(ObjectInstance)) --UsedCount();
}

void FreeObjectInstance(void* ObjectInstance) { FreeObjectInstance(reinterpret_cast<WNDPROC>(ObjectInstance)); }

int ObjectInstanceCount() { return UsedCount(); }

HWND AllocateHWnd(TWndMethod Method) {
  RegisterUtilClass();
  HWND wnd = CreateWindowExA(WS_EX_TOOLWINDOW, kUtilWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             nullptr, nullptr);
  if (wnd == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
  if (Method) {
    WNDPROC proc = MakeObjectInstance(std::move(Method));
    SetWindowLongA(wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
  }
  return wnd;
}

void DeallocateHWnd(HWND Wnd) {
  if (!IsWindow(Wnd)) return;
  // The procedure has to be read while the window exists. It is freed after DestroyWindow because
  // the destruction messages still run through it.
  WNDPROC proc = reinterpret_cast<WNDPROC>(GetWindowLongA(Wnd, GWL_WNDPROC));
  DestroyWindow(Wnd);
  if (proc != DefWindowProcA) FreeObjectInstance(proc);
}
