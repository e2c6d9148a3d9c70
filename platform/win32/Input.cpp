// The emulated input queue (EmuInput.h), the key and pointer state
// (GetKeyState, GetCursorPos, ...) and the conversion of input events into
// messages.
#include "win32/Input.h"

#include <deque>

#include "win32/EmuInput.h"
#include "win32/Focus.h"
#include "win32/Keyboard.h"
#include "win32/MessageQueue.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

struct InputState {
  std::deque<InputEvent> events;
  // Indexed by virtual key: bit 0x80 is set while the key is down, bit 0x01 is the toggle. Mouse
  // buttons are kept here too, under VK_LBUTTON and its siblings.
  BYTE keys[256] = {};
  POINT cursor{0, 0};
  bool swapped = false;
};

InputState& State() {
  static InputState state;
  return state;
}

UINT ButtonKey(int button) {
  switch (button) {
    case Emu::RightButton: return VK_RBUTTON;
    case Emu::MiddleButton: return VK_MBUTTON;
    default: return VK_LBUTTON;
  }
}

// Generic and side-specific keys move together.
void SetKey(UINT vk, bool down) {
  BYTE* keys = State().keys;
  auto set = [&](UINT k) {
    if (down) {
      // The toggle flips only on the change from up to down, so auto-repeat leaves it alone. Caps
      // Lock goes 0x00, 0x81 on press, 0x81 on repeat, 0x01 on release; the next press and release
      // give 0x80 and 0x00.
      if (!(keys[k] & 0x80)) keys[k] ^= 0x01;
      keys[k] |= 0x80;
    } else {
      keys[k] &= BYTE(~0x80);
    }
  };
  set(vk & 0xFF);
  // A generic modifier also moves its left key, and a left or right modifier also moves the
  // generic one, so callers may ask for either form.
  switch (vk) {
    case VK_SHIFT: set(VK_LSHIFT); break;
    case VK_CONTROL: set(VK_LCONTROL); break;
    case VK_MENU: set(VK_LMENU); break;
    case VK_LSHIFT: case VK_RSHIFT: set(VK_SHIFT); break;
    case VK_LCONTROL: case VK_RCONTROL: set(VK_CONTROL); break;
    case VK_LMENU: case VK_RMENU: set(VK_MENU); break;
    default: break;
  }
}

UINT GenericKey(UINT vk) {
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
  }
}

bool KeyDownNow(UINT vk) { return (State().keys[vk & 0xFF] & 0x80) != 0; }

// Without a focus window, keys go to the active window and *system is set, which makes the callers
// choose the WM_SYS... messages. The result can still be null.
HWND KeyTarget(bool* system) {
  HWND focus = GetFocus();
  *system = false;
  if (focus) return focus;
  *system = true;
  return GetActiveWindow();
}

void Enqueue(InputEvent e) { State().events.push_back(std::move(e)); }

// Client messages carry client coordinates and the key flags; non-client messages carry screen
// coordinates and the hit code in wParam.
void QueueMouse(HWND target, int hit, UINT clientMsg, UINT ncMsg, POINT pt) {
  if (hit == HTCLIENT) {
    POINT c = pt;
    ScreenToClient(target, &c);
    PushInputMessage(MSG{target, clientMsg, MouseKeyFlags(), MAKELPARAM(c.x, c.y), 0, {0, 0}});
  } else {
    PushInputMessage(MSG{target, ncMsg, WPARAM(hit), MAKELPARAM(pt.x, pt.y), 0, {0, 0}});
  }
}

void ConvertMouse(const InputEvent& e) {
  // TakeInputEvent has already applied the event, so this is the new position for a move. Button
  // events carry no position and use the last one.
  POINT pt = State().cursor;
  int hit = HTNOWHERE;
  HWND target = MouseTarget(pt, &hit);
  if (!target) return;
  if (e.kind == InputEvent::MouseMove) {
    // Sent at once, while the mouse message is queued, so the window can set its cursor before it
    // sees the move.
    SendMessageA(target, WM_SETCURSOR, WPARAM(target), MAKELPARAM(hit, WM_MOUSEMOVE));
    QueueMouse(target, hit, WM_MOUSEMOVE, WM_NCMOUSEMOVE, pt);
    return;
  }
  const bool down = e.kind == InputEvent::MouseDown;
  const UINT msg = down ? ButtonDownMessage(e.a) : ButtonUpMessage(e.a);
  // Clicking into an inactive top-level window first asks for activation. A captured pointer skips
  // this question, as does a release.
  if (down && !GetCapture()) {
    Window* w = GetWindowObject(target);
    Window* root = RootObject(w);
    if (root && root->handle != GetActiveWindow()) {
      LRESULT r = SendMessageA(target, WM_MOUSEACTIVATE, WPARAM(root->handle), MAKELPARAM(hit, msg));
      if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT) ActivateWindow(root->handle, WA_CLICKACTIVE);
      // The two "eat" answers drop the click: no button message is queued, though the key state
      // already shows the button down.
      if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return;
      // The handlers run by the calls above may have destroyed the target.
      if (!IsWindow(target)) return;
    }
  }
  SendMessageA(target, WM_SETCURSOR, WPARAM(target), MAKELPARAM(hit, msg));
  // Works because both message groups have the same order: WM_RBUTTONUP 0x205 - 0x201 + 0xA1 gives
  // 0xA5, WM_NCRBUTTONUP.
  const UINT ncMsg = msg - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
  QueueMouse(target, hit, msg, ncMsg, pt);
}

}  // namespace

UINT ButtonDownMessage(int button) {
  switch (button) {
    case Emu::RightButton: return WM_RBUTTONDOWN;
    case Emu::MiddleButton: return WM_MBUTTONDOWN;
    default: return WM_LBUTTONDOWN;
  }
}

// Relies on each of these up messages having the value right after its down message.
UINT ButtonUpMessage(int button) { return ButtonDownMessage(button) + 1; }

WPARAM MouseKeyFlags() {
  WPARAM f = 0;
  if (KeyDownNow(VK_LBUTTON)) f |= MK_LBUTTON;
  if (KeyDownNow(VK_RBUTTON)) f |= MK_RBUTTON;
  if (KeyDownNow(VK_MBUTTON)) f |= MK_MBUTTON;
  if (KeyDownNow(VK_SHIFT)) f |= MK_SHIFT;
  if (KeyDownNow(VK_CONTROL)) f |= MK_CONTROL;
  return f;
}

// A capture window gets the pointer without a hit test and counts as HTCLIENT. Otherwise a window
// answering HTTRANSPARENT hands the question to its parent, until one accepts or the desktop is
// reached. Over the bare desktop *hitTest is not written, so callers should preset it.
HWND MouseTarget(POINT pt, int* hitTest) {
  HWND capture = GetCapture();
  if (capture) {
    *hitTest = HTCLIENT;
    return capture;
  }
  HWND target = WindowFromPoint(pt);
  if (!target || target == DesktopHandle()) return nullptr;
  for (;;) {
    LRESULT hit = SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    if (hit != HTTRANSPARENT) {
      *hitTest = int(hit);
      // The WM_NCHITTEST handler may have destroyed its own window.
      return IsWindow(target) ? target : nullptr;
    }
    Window* w = GetWindowObject(target);
    Window* parent = ParentObject(w);
    if (!parent || parent->isDesktop) {
      *hitTest = HTNOWHERE;
      return nullptr;
    }
    target = parent->handle;
  }
}

MSG KeyMessageFor(const InputEvent& e, bool repeat) {
  bool system = false;
  HWND target = KeyTarget(&system);
  const UINT vk = GenericKey(UINT(e.a) & 0xFF);
  const bool up = e.kind == InputEvent::KeyUp;
  // The key state already holds this event, so Alt reads as released when
  // the event is Alt's own release.
  const bool alt = KeyDownNow(VK_MENU) || vk == VK_MENU;
  const bool sys = system || alt || vk == VK_F10;
  // Builds the standard key lParam: repeat count 1, scan code in bits 16 to 23, then flags.
  // Releasing the Right arrow (scan 0x4D, extended) without Alt gives 0xC14D0001.
  DWORD l = 1 | (DWORD(ScanCodeOfKey(vk) & 0xFF) << 16);
  // Asks about the event's own key: GenericKey turns VK_RCONTROL into VK_CONTROL, which is not
  // marked extended.
  if (IsExtendedKey(UINT(e.a))) l |= 1u << 24;
  if (alt) l |= 1u << 29;
  // Bit 30 says the key was down before this event, which holds for a repeat and for a release.
  if (repeat || up) l |= 1u << 30;
  if (up) l |= 1u << 31;
  UINT msg = up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
  return MSG{target, msg, vk, LPARAM(l), 0, {0, 0}};
}

bool PendingInputEvents() { return !State().events.empty(); }

bool TakeInputEvent(InputEvent& e) {
  InputState& s = State();
  if (s.events.empty()) return false;
  e = std::move(s.events.front());
  s.events.pop_front();
  switch (e.kind) {
    // The old state must be read before SetKey changes it. b then serves as the repeat flag: 0 for
    // the first press, 1 while the key is already down.
    case InputEvent::KeyDown: e.b = KeyDownNow(UINT(e.a)) ? 1 : 0; SetKey(UINT(e.a), true); break;
    case InputEvent::KeyUp: SetKey(UINT(e.a), false); break;
    case InputEvent::MouseMove: s.cursor = POINT{e.a, e.b}; break;
    case InputEvent::MouseDown: SetKey(ButtonKey(e.a), true); break;
    case InputEvent::MouseUp: SetKey(ButtonKey(e.a), false); break;
    default: break;
  }
  return true;
}

void PushBackInputEvent(const InputEvent& e) { State().events.push_front(e); }

// True means an event was consumed, not that a message was queued: a callback, or a key with no
// target window, may leave none.
bool ConvertNextInputEvent() {
  InputEvent e;
  if (!TakeInputEvent(e)) return false;
  switch (e.kind) {
    case InputEvent::Call:
      // The event has already left the queue, so the function may add input or pump messages
      // without running itself again.
      if (e.fn) e.fn();
      break;
    case InputEvent::KeyDown: case InputEvent::KeyUp: {
      MSG m = KeyMessageFor(e, e.kind == InputEvent::KeyDown && e.b);
      if (m.hwnd) PushInputMessage(m);
      break;
    }
    case InputEvent::Char: {
      bool system = false;
      HWND target = KeyTarget(&system);
      if (!target) break;
      const bool alt = KeyDownNow(VK_MENU);
      LPARAM l = 1 | (alt ? LPARAM(1) << 29 : 0);
      // Characters skip key translation and are queued directly as character messages. Alt, or the
      // lack of a focus window, selects WM_SYSCHAR.
      PushInputMessage(MSG{target, UINT(alt || system ? WM_SYSCHAR : WM_CHAR), WPARAM(BYTE(e.a)), l, 0, {0, 0}});
      break;
    }
    default:
      ConvertMouse(e);
      break;
  }
  return true;
}

void ResetInput() {
  InputState& s = State();
  s.events.clear();
  for (BYTE& k : s.keys) k = 0;
  s.cursor = POINT{0, 0};
}

}  // namespace User

using User::InputEvent;

// ------------------------------------------------------------ Emu controls
namespace Emu {

void KeyDown(UINT vk) { User::Enqueue({InputEvent::KeyDown, int(vk & 0xFF), 0, {}}); }
void KeyUp(UINT vk) { User::Enqueue({InputEvent::KeyUp, int(vk & 0xFF), 0, {}}); }
void KeyPress(UINT vk) {
  KeyDown(vk);
  KeyUp(vk);
}
// The unsigned cast keeps bytes from 0x80 up positive in the int field.
void Char(char ch) { User::Enqueue({InputEvent::Char, static_cast<unsigned char>(ch), 0, {}}); }
void MouseMove(int x, int y) { User::Enqueue({InputEvent::MouseMove, x, y, {}}); }
void MouseDown(int button) { User::Enqueue({InputEvent::MouseDown, button, 0, {}}); }
void MouseUp(int button) { User::Enqueue({InputEvent::MouseUp, button, 0, {}}); }
void Click(int x, int y, int button) {
  MouseMove(x, y);
  MouseDown(button);
  MouseUp(button);
}
void Call(std::function<void()> fn) { User::Enqueue({InputEvent::Call, 0, 0, std::move(fn)}); }

// Runs until no message is found. WM_QUIT is removed and dropped, so it does not end the loop.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

size_t PendingInput() { return User::State().events.size(); }
// Drops waiting events but keeps the key state and pointer: a key whose release is dropped still
// reads as down. ResetInput clears those as well.
void ClearInput() { User::State().events.clear(); }

}  // namespace Emu

// ------------------------------------------------------------ user32 part
SHORT GetKeyState(int vk) {
  BYTE k = User::State().keys[vk & 0xFF];
  // The 0xFF80 makes the result negative while the key is down, which is what Down in Keyboard.cpp
  // tests. State 0x81 gives -127, a released but toggled key gives 1.
  return SHORT((k & 0x80 ? 0xFF80 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) { return SHORT(User::State().keys[vk & 0xFF] & 0x80 ? 0x8000 : 0); }

BOOL GetKeyboardState(PBYTE keys) {
  if (!keys) return FALSE;
  for (int i = 0; i < 256; ++i) keys[i] = User::State().keys[i];
  return TRUE;
}

// Copies the bytes as they are, without the pairing of generic and side keys that SetKey does.
BOOL SetKeyboardState(PBYTE keys) {
  if (!keys) return FALSE;
  for (int i = 0; i < 256; ++i) User::State().keys[i] = keys[i];
  return TRUE;
}

BOOL GetCursorPos(LPPOINT p) {
  if (!p) return FALSE;
  *p = User::State().cursor;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  // Moves the position at once and queues no mouse event.
  User::State().cursor = POINT{x, y};
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

BOOL SwapMouseButton(BOOL swap) {
  BOOL old = User::State().swapped;
  User::State().swapped = swap != 0;
  return old;
}
