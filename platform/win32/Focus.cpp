// SetActiveWindow, GetActiveWindow, SetFocus, GetFocus, SetCapture and the
// rest of activation, focus and capture.
#include "win32/Focus.h"

#include "win32/Desktop.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

// Keeps one active top-level window, one focus window and one capture window in a single shared
// state, and sends the messages that announce changes to them. SetFocus and ActivateWindow call
// each other: focusing a window under an inactive root activates that root first, and activation
// drops a focus that lay in the window losing it. Handlers run inside SendMessageA and may destroy
// windows or change this state, so handles and fields are tested again after sending.
struct FocusState {
  HWND active = nullptr;
  HWND focus = nullptr;
  HWND capture = nullptr;
};

FocusState& State() {
  static FocusState state;
  return state;
}

// The high word is 1 for a minimized window; a handle that no longer resolves gives 0.
WPARAM ActivateParam(WORD how, HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  return MAKEWPARAM(how, w && (w->style & WS_MINIMIZE) ? 1 : 0);
}

bool IsInside(HWND window, HWND ancestor) { return window == ancestor || IsChild(ancestor, window); }

// Raises a top-level window and the windows it owns above it.
void RaiseWithOwned(Window* w) {
  PlaceInZOrder(w, HWND_TOP);
  // Owned windows are placed on top after their owner, so they end up above it. Windows owned by
  // those in turn are not followed.
  for (HWND h : TopLevelWindows()) {
    Window* o = GetWindowObject(h);
    if (o && o->owner == w->handle && o != w) PlaceInZOrder(o, HWND_TOP);
  }
}

}  // namespace

HWND ActivateWindow(HWND hwnd, WORD cause) {
  FocusState& s = State();
  Window* w = GetWindowObject(hwnd);
  Window* root = RootObject(w);
  HWND old = s.active;
  if (!root) return old;
  // An already active root gets no messages and is not raised.
  if (root->handle == old) return old;
  HWND target = root->handle;
  if (old && IsWindow(old)) {
    // The old window is told while the state still names it as active, so its handlers see
    // themselves in GetActiveWindow.
    SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(old, WM_ACTIVATE, ActivateParam(WA_INACTIVE, old), LPARAM(target));
    if (s.focus && IsInside(s.focus, old)) SetFocus(nullptr);
  }
  // The handlers above may have destroyed the target; activation then stops before the state is
  // changed.
  if (!IsWindow(target)) return old;
  s.active = target;
  Window* again = GetWindowObject(target);
  if (IsShownOnScreen(again)) {
    RECT before = ScreenWindowRect(again);
    RaiseWithOwned(again);
    ComposeScreenRect(before);
  } else {
    RaiseWithOwned(again);
  }
  SendMessageA(target, WM_NCACTIVATE, TRUE, 0);
  // A WM_NCACTIVATE handler may have activated another window; this one then gets no WM_ACTIVATE.
  if (s.active == target) SendMessageA(target, WM_ACTIVATE, ActivateParam(cause, target), LPARAM(old));
  return old;
}

void ActivateOtherWindow(HWND leaving) {
  FocusState& s = State();
  if (s.active != leaving) return;
  Window* w = GetWindowObject(leaving);
  HWND next = nullptr;
  if (w && w->owner) {
    Window* o = GetWindowObject(w->owner);
    if (o && IsShownOnScreen(o) && !(o->style & WS_DISABLED)) next = o->handle;
  }
  if (!next) {
    for (HWND h : TopLevelWindows()) {
      Window* c = GetWindowObject(h);
      if (!c || h == leaving || c->destroying || !IsShownOnScreen(c) || (c->style & WS_DISABLED)) continue;
      if (c->windowClass && c->windowClass->name == "#32768") continue;
      next = h;
      break;
    }
  }
  if (next) {
    ActivateWindow(next, WA_ACTIVE);
  } else {
    SendMessageA(leaving, WM_NCACTIVATE, FALSE, 0);
    SendMessageA(leaving, WM_ACTIVATE, ActivateParam(WA_INACTIVE, leaving), 0);
    if (s.focus && IsInside(s.focus, leaving)) SetFocus(nullptr);
    // Cleared only if the handlers did not activate another window in the meantime.
    if (s.active == leaving) s.active = nullptr;
  }
}

// Sends no messages; it only clears the fields that hold this handle, so that none outlives its
// window.
void ForgetWindow(HWND hwnd) {
  FocusState& s = State();
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.active == hwnd) s.active = nullptr;
}

void ResetFocus() { State() = FocusState{}; }

}  // namespace User

HWND SetActiveWindow(HWND hwnd) {
  if (!hwnd) {
    HWND old = User::State().active;
    if (old) User::ActivateOtherWindow(old);
    return old;
  }
  if (!User::GetWindowObject(hwnd) || hwnd == User::DesktopHandle()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return User::ActivateWindow(hwnd, WA_ACTIVE);
}

HWND GetActiveWindow() { return User::State().active; }
HWND GetForegroundWindow() { return User::State().active; }

BOOL SetForegroundWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  SetActiveWindow(hwnd);
  return TRUE;
}

HWND SetFocus(HWND hwnd) {
  auto& s = User::State();
  HWND old = s.focus;
  if (!hwnd) {
    if (old) {
      s.focus = nullptr;
      if (IsWindow(old)) SendMessageA(old, WM_KILLFOCUS, 0, 0);
    }
    return old;
  }
  User::Window* w = User::GetWindowObject(hwnd);
  if (!w || w->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (old == hwnd) return old;
  User::Window* root = User::RootObject(w);
  if (!root) return nullptr;
  if (root->handle != s.active) {
    User::ActivateWindow(root->handle, WA_ACTIVE);
    if (!IsWindow(hwnd)) return nullptr;
    // A handler run by the activation may have focused hwnd itself; going on would send it a
    // second WM_SETFOCUS.
    if (s.focus == hwnd) return old;
  }
  // Read again because activation may have moved or cleared the focus. The return value stays the
  // focus from before the call.
  HWND previous = s.focus;
  if (previous && IsWindow(previous)) SendMessageA(previous, WM_KILLFOCUS, WPARAM(hwnd), 0);
  if (!IsWindow(hwnd)) return old;
  // Set after WM_KILLFOCUS, so GetFocus in that handler still gives the window losing focus; the
  // null branch above clears it first.
  s.focus = hwnd;
  SendMessageA(hwnd, WM_SETFOCUS, WPARAM(previous), 0);
  return old;
}

HWND GetFocus() { return User::State().focus; }

HWND SetCapture(HWND hwnd) {
  auto& s = User::State();
  HWND old = s.capture;
  if (hwnd && !IsWindow(hwnd)) return old;
  // Stored before the message, so GetCapture in the WM_CAPTURECHANGED handler gives the new
  // window. Capturing again for the same window sends nothing.
  s.capture = hwnd;
  if (old && old != hwnd && IsWindow(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  auto& s = User::State();
  HWND old = s.capture;
  s.capture = nullptr;
  if (old && IsWindow(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return User::State().capture; }
