// Internal: the emulated input queue and the input state (keys, buttons,
// pointer). Events are taken in order; taking one updates the state.
// The message queue turns each event into messages for the window with the
// focus or under the pointer; modal loops take events directly.
#pragma once

#include <functional>

#include "win32/WinUser.h"

namespace User {

struct InputEvent {
  enum Kind { KeyDown, KeyUp, Char, MouseMove, MouseDown, MouseUp, Call };
  Kind kind = KeyDown;
  int a = 0;  // key, character, x or button
  int b = 0;  // y
  std::function<void()> fn;
};

bool PendingInputEvents();
// Takes the next event and applies it to the input state.
bool TakeInputEvent(InputEvent& event);
// Puts an event back at the head of the queue (state is not undone).
void PushBackInputEvent(const InputEvent& event);
// Takes one event and queues the messages it causes; false when the queue
// is empty.
bool ConvertNextInputEvent();
// The key message for a key event (WM_KEYDOWN, WM_SYSKEYUP, ...), addressed
// to the focus window (or the active window).
MSG KeyMessageFor(const InputEvent& event, bool repeat);
// Mouse button messages and flags.
UINT ButtonDownMessage(int button);
UINT ButtonUpMessage(int button);
WPARAM MouseKeyFlags();
// Routing target for the pointer at a screen point: the capture window,
// else the enabled visible window under it (0 for the bare desktop).
HWND MouseTarget(POINT pt, int* hitTest);
void ResetInput();

}  // namespace User
