// Messages: SendMessageA, PostMessageA, GetMessageA, PeekMessageA,
// DispatchMessageA, TranslateMessage, the quit flag and timers.
#include "win32/MessageQueue.h"

#include <deque>
#include <vector>

#include "win32/Hooks.h"
#include "win32/Input.h"
#include "win32/Keyboard.h"
#include "win32/Paint.h"
#include "win32/SystemInfo.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

// A timer stores no message. TakeTimer builds a WM_TIMER from it on retrieval once the tick count
// has reached due.
struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  TIMERPROC proc = nullptr;
  DWORD due = 0;
};

// Posted and input records sit in separate queues so that posted ones come first and a modal loop
// can leave input untouched. Quit is a flag, not a queued record, so it cannot overtake posted
// messages.
struct QueueState {
  std::deque<MSG> posted;
  std::deque<MSG> input;
  bool quit = false;
  int quitCode = 0;
  std::vector<Timer> timers;
  UINT_PTR nextTimerId = 1;
  int sendDepth = 0;
  LONG lastTime = 0;
  DWORD lastPos = 0;
};

QueueState& State() {
  static QueueState state;
  return state;
}

// A filter handle of -1 accepts only records without a window, null accepts any record, and
// another handle accepts that window and its children. A range of 0 to 0 means no range; otherwise
// both ends are included.
bool Matches(const MSG& m, HWND filter, UINT first, UINT last) {
  if (filter == HandleFromIndex<HWND>(UINT_PTR(-1))) {
    if (m.hwnd) return false;
  } else if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) {
    return false;
  }
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

// Called when a record is queued or synthesized, so a posted message carries the time and cursor
// position of its posting, not of its retrieval.
MSG Stamp(MSG m) {
  m.time = Now();
  POINT p;
  GetCursorPos(&p);
  m.pt = p;
  return m;
}

// Takes the oldest match and leaves skipped records in order, so a filtered read does not disturb
// the rest. Without a match *out is untouched.
bool TakeFrom(std::deque<MSG>& q, MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  for (size_t i = 0; i < q.size(); ++i) {
    if (!Matches(q[i], filter, first, last)) continue;
    *out = q[i];
    if (remove) q.erase(q.begin() + long(i));
    return true;
  }
  return false;
}

bool IsKeyMessage(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }
bool IsMouseMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// WH_KEYBOARD / WH_MOUSE: true when a hook discards the message.
bool InputHookDiscards(const MSG& m, bool remove) {
  // The hooks learn from the code whether the message is being removed or only peeked at.
  // Character messages skip WH_KEYBOARD, since the key message they come from has already been
  // through it.
  int code = remove ? HC_ACTION : HC_NOREMOVE;
  if (IsKeyMessage(m.message) && m.message != WM_CHAR && m.message != WM_SYSCHAR && HasHooks(WH_KEYBOARD))
    return CallHooks(WH_KEYBOARD, code, m.wParam, m.lParam) != 0;
  if (IsMouseMessage(m.message) && HasHooks(WH_MOUSE)) {
    // For non-client messages wParam already holds the hit-test code; client mouse messages carry
    // key flags there, so HTCLIENT is given instead.
    MOUSEHOOKSTRUCT mh{m.pt, m.hwnd, UINT(m.message >= WM_NCMOUSEMOVE && m.message <= WM_NCMBUTTONDBLCLK ? m.wParam
                                                                                                        : HTCLIENT),
                       0};
    return CallHooks(WH_MOUSE, code, m.message, reinterpret_cast<LPARAM>(&mh)) != 0;
  }
  return false;
}

bool TakeTimer(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
  QueueState& s = State();
  DWORD now = Now();
  for (Timer& t : s.timers) {
    // The signed difference keeps working when the tick count wraps: with due 0xFFFFFFFB and now 5
    // it is 10, so the timer fires, although now is the smaller number.
    if (LONG(now - t.due) < 0) continue;
    MSG m{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), now, {0, 0}};
    if (!Matches(m, filter, first, last)) continue;
    *out = Stamp(m);
    out->time = now;
    // The next period counts from now, so missed periods merge into one message. With elapse 100
    // and due 1000, a retrieval at 1350 gives one WM_TIMER and sets due to 1450. A peek without
    // removal leaves due alone, and the timer is reported again.
    if (remove) t.due = now + t.elapse;
    return true;
  }
  return false;
}

bool RetrieveRaw(MSG* out, HWND filter, UINT first, UINT last, bool remove, bool allowInput) {
  QueueState& s = State();
  if (TakeFrom(s.posted, out, filter, first, last, remove)) return true;
  // WM_QUIT ignores the window and range filters. With allowInput false it is held back, so a
  // modal loop leaves the flag for the outer loop and can test it with QuitPending.
  if (s.quit && allowInput) {
    *out = Stamp(MSG{nullptr, WM_QUIT, WPARAM(s.quitCode), 0, 0, {0, 0}});
    if (remove) s.quit = false;
    return true;
  }
  if (allowInput) {
    // Each pass tries the queued input first and converts one more emulated event only when
    // nothing matches. It ends with a message or when no event is left to convert.
    for (;;) {
      if (TakeFrom(s.input, out, filter, first, last, remove)) {
        if (InputHookDiscards(*out, remove)) {
          // A message the hook discards must go even on a peek, otherwise the next pass would find
          // the same record again and the loop would not end.
          if (!remove) TakeFrom(s.input, out, filter, first, last, true);
          continue;
        }
        return true;
      }
      if (!ConvertNextInputEvent()) break;
      // Converting an event may have posted messages, and those go ahead of the input it produced.
      if (TakeFrom(s.posted, out, filter, first, last, remove)) return true;
    }
  }
  // WM_PAINT is made on demand and remove plays no part, so taking the message does not by itself
  // end the need to paint. The second Matches call applies the message range, which
  // NextWindowToPaint is not given.
  HWND paint = NextWindowToPaint(filter);
  if (paint && Matches(MSG{paint, WM_PAINT, 0, 0, 0, {0, 0}}, filter, first, last)) {
    *out = Stamp(MSG{paint, WM_PAINT, 0, 0, 0, {0, 0}});
    return true;
  }
  return TakeTimer(out, filter, first, last, remove);
}

// The hook gets a pointer to the caller's own record, so its changes reach the caller and also the
// time and position that Retrieve saves afterwards.
void RunGetMessageHooks(MSG* m, bool remove) {
  if (HasHooks(WH_GETMESSAGE))
    CallHooks(WH_GETMESSAGE, HC_ACTION, remove ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(m));
}

bool Retrieve(MSG* out, HWND filter, UINT first, UINT last, UINT flags, bool allowInput) {
  const bool remove = (flags & PM_REMOVE) != 0;
  if (!RetrieveRaw(out, filter, first, last, remove, allowInput)) return false;
  RunGetMessageHooks(out, remove);
  State().lastTime = LONG(out->time);
  // Packs x into the low and y into the high 16 bits: (10, 20) becomes 0x0014000A.
  State().lastPos = DWORD(MAKELONG(out->pt.x, out->pt.y));
  return true;
}

}  // namespace

void PushInputMessage(const MSG& msg) { State().input.push_back(Stamp(msg)); }

bool RetrieveMessage(MSG* out, HWND filter, UINT first, UINT last, UINT flags) {
  return Retrieve(out, filter, first, last, flags, true);
}

bool TakeNonInputMessage(MSG* out) { return Retrieve(out, nullptr, 0, 0, PM_REMOVE, false); }

bool QuitPending() { return State().quit; }

void RemoveTimersOf(HWND hwnd) {
  auto& timers = State().timers;
  // Walks backwards so that erasing an element does not shift one that is still to be checked.
  for (size_t i = timers.size(); i-- > 0;)
    if (timers[i].hwnd == hwnd) timers.erase(timers.begin() + long(i));
}

// The send depth is left alone because DeliverMessage calls still on the stack will decrement it;
// the timer counter also runs on.
void ResetQueue() {
  QueueState& s = State();
  s.posted.clear();
  s.input.clear();
  s.quit = false;
  s.quitCode = 0;
  s.timers.clear();
}

LRESULT DeliverMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  QueueState& s = State();
  Window* w = GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Stops runaway recursion between procedures that send to each other. At the limit the message
  // is dropped with result 0 and no error code.
  if (s.sendDepth >= kMaxSendDepth) return 0;
  if (HasHooks(WH_CALLWNDPROC)) {
    CWPSTRUCT cwp{lParam, wParam, msg, hwnd};
    CallHooks(WH_CALLWNDPROC, HC_ACTION, 0, reinterpret_cast<LPARAM>(&cwp));
  }
  WNDPROC proc = w->proc;
  ++s.sendDepth;
  // The destructor lowers the depth on every way out, including an exception. It runs after the
  // WH_CALLWNDPROCRET hooks, so those still count as nested.
  struct Depth {
    ~Depth() { --State().sendDepth; }
  } depth;
  LRESULT result = CallWindowProcA(proc, hwnd, msg, wParam, lParam);
  if (HasHooks(WH_CALLWNDPROCRET)) {
    CWPRETSTRUCT ret{result, lParam, wParam, msg, hwnd};
    CallHooks(WH_CALLWNDPROCRET, HC_ACTION, 0, reinterpret_cast<LPARAM>(&ret));
  }
  return result;
}

}  // namespace User

using User::State;

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return proc(hwnd, msg, wParam, lParam);
}

// A broadcast delivers to the top-level windows one after another and discards their answers.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : User::TopLevelWindows()) User::DeliverMessage(h, msg, wParam, lParam);
    return 0;
  }
  return User::DeliverMessage(hwnd, msg, wParam, lParam);
}

// The send is direct and the flags and timeout are ignored. The return value 1 only says that the
// send was made; the procedure's answer, which may be 0, goes to *result.
LRESULT SendMessageTimeoutA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT, UINT, PDWORD_PTR result) {
  if (!IsWindow(hwnd) && hwnd != HWND_BROADCAST) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LRESULT r = SendMessageA(hwnd, msg, wParam, lParam);
  if (result) *result = DWORD_PTR(r);
  return 1;
}

// Delivery is synchronous here: the procedure has finished before this returns.
BOOL SendNotifyMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!IsWindow(hwnd) && hwnd != HWND_BROADCAST) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  SendMessageA(hwnd, msg, wParam, lParam);
  return TRUE;
}

// A null hwnd queues a record without a window. DispatchMessageA drops such a record unless it is
// a WM_TIMER with a callback, so the caller's loop must handle it.
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND h : User::TopLevelWindows()) State().posted.push_back(User::Stamp(MSG{h, msg, wParam, lParam, 0, {0, 0}}));
    return TRUE;
  }
  if (hwnd && !User::GetWindowObject(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  State().posted.push_back(User::Stamp(MSG{hwnd, msg, wParam, lParam, 0, {0, 0}}));
  return TRUE;
}

BOOL PostThreadMessageA(DWORD thread, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (thread != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  return PostMessageA(nullptr, msg, wParam, lParam);
}

// Only sets the flag, so messages posted before or after this call are still retrieved ahead of
// WM_QUIT. A second call replaces the code.
void PostQuitMessage(int code) {
  State().quit = true;
  State().quitCode = code;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT flags) {
  if (!msg) return FALSE;
  if (hwnd && hwnd != HandleFromIndex<HWND>(UINT_PTR(-1)) && !IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return User::RetrieveMessage(msg, hwnd, first, last, flags) ? TRUE : FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return FALSE;
  if (hwnd && hwnd != HandleFromIndex<HWND>(UINT_PTR(-1)) && !IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    // The error result is -1, which is nonzero, so a loop that tests only for zero does not stop
    // on it.
    return -1;
  }
  if (!User::RetrieveMessage(msg, hwnd, first, last, PM_REMOVE)) {
    // Nothing left: the emulation never waits; the caller is told to quit.
    *msg = User::Stamp(MSG{nullptr, WM_QUIT, 0, 0, 0, {0, 0}});
    return FALSE;
  }
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  // The callback is tested before the window because timers set without a window have a null hwnd.
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  User::Window* w = User::GetWindowObject(msg->hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Calls the procedure directly, so the WH_CALLWNDPROC hooks and the send depth limit of
  // DeliverMessage do not apply. Afterwards only the handle is used, since the procedure may have
  // destroyed the window.
  LRESULT r = CallWindowProcA(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
  if (msg->message == WM_PAINT) User::ValidateAfterPaint(msg->hwnd);
  return r;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  UINT m = msg->message;
  if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return m == WM_KEYUP || m == WM_SYSKEYUP;
  int ch = User::CharFromKey(UINT(msg->wParam));
  if (ch >= 0) {
    MSG c{msg->hwnd, UINT(m == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR), WPARAM(ch), msg->lParam, msg->time, msg->pt};
    // The character goes into the posted queue and is therefore retrieved before further input,
    // which keeps typed text in order. It keeps the time and position of its key message.
    State().posted.push_back(c);
  }
  return TRUE;
}

BOOL WaitMessage() { return TRUE; }

DWORD GetQueueStatus(UINT flags) {
  DWORD status = 0;
  auto& s = State();
  if (!s.posted.empty()) status |= QS_POSTMESSAGE;
  for (auto& m : s.input) status |= (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) ? QS_KEY : QS_MOUSEBUTTON;
  if (User::PendingInputEvents()) status |= QS_INPUT & (QS_KEY | QS_MOUSEBUTTON);
  if (User::NextWindowToPaint(nullptr)) status |= QS_PAINT;
  // Both halves get the same bits, with no distinction between new and already seen messages:
  // QS_PAINT alone gives 0x00200020.
  return (status & flags) | ((status & flags) << 16);
}

BOOL InSendMessage() { return FALSE; }
LONG GetMessageTime() { return State().lastTime; }
DWORD GetMessagePos() { return State().lastPos; }
BOOL ReplyMessage(LRESULT) { return FALSE; }

// For a window, an existing timer with the same id is changed in place and its period restarts.
// Without a window the given id is ignored and a fresh one from the counter is returned, which
// KillTimer then needs.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (elapse < 10) elapse = 10;
  auto& timers = State().timers;
  if (hwnd) {
    for (auto& t : timers)
      if (t.hwnd == hwnd && t.id == id) {
        t.elapse = elapse;
        t.proc = proc;
        t.due = User::Now() + elapse;
        return id;
      }
  } else {
    id = State().nextTimerId++;
  }
  timers.push_back(User::Timer{hwnd, id, elapse, proc, User::Now() + elapse});
  return hwnd ? (id ? id : 1) : id;
}

// Since WM_TIMER is built on retrieval, no message of a removed timer is left waiting in the
// queue.
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = State().timers;
  for (size_t i = 0; i < timers.size(); ++i)
    if (timers[i].hwnd == hwnd && timers[i].id == id) {
      timers.erase(timers.begin() + long(i));
      return TRUE;
    }
  return FALSE;
}
