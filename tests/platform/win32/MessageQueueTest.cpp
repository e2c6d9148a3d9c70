// The thread queue and its hooks: retrieval order, WH_GETMESSAGE records
// that a hook zeroes, chains of hooks, keyboard input turned into messages.
#include "UserTestSupport.h"

namespace {

// Feeds the thread queue with posted messages and simulated keys or clicks, then empties it in one
// of two ways: by pumping and reading the window's log, or by calling PeekMessageA and noting what
// comes out in which order. The hook procedures are plain functions without access to the fixture,
// so they reach a test's local variables through the pointers below, which the test sets before it
// hooks and resets after it unhooks.
class MessageQueueTest : public usertest::UserTest {};

// Points to a local vector of the running test; null means that nothing is recorded.
std::vector<UINT>* seenByHook = nullptr;

LRESULT CALLBACK ZeroKeyA(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  // Recorded before the next line can zero the message, so the key press of A is still seen here.
  if (code >= 0 && seenByHook) seenByHook->push_back(msg->message);
  // A zeroed record has neither window nor key, so there is nothing left to translate or dispatch.
  // The next hook is called all the same and gets the emptied record.
  if (code >= 0 && msg->message == WM_KEYDOWN && msg->wParam == 'A') *msg = MSG{};
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(MessageQueueTest, AGetMessageHookThatZeroesAKeyMessageStopsIt) {
  HWND w = MakeWindow();
  std::vector<UINT> seen;
  seenByHook = &seen;
  HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, ZeroKeyA, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  log().Clear();
  Emu::KeyPress('A');
  Emu::KeyPress('B');
  Emu::Pump();
  std::vector<WPARAM> keys;
  for (const auto& e : log().All(WM_KEYDOWN)) keys.push_back(e.wParam);
  EXPECT_EQ(keys, std::vector<WPARAM>{'B'});
  // The translated character of B arrives; the zeroed A gave none.
  ASSERT_EQ(log().All(WM_CHAR).size(), 1u);
  // Lower case, because Shift is not down when B is translated.
  EXPECT_EQ(log().All(WM_CHAR)[0].wParam, WPARAM('b'));
  EXPECT_EQ(log().All(WM_CHAR)[0].hwnd, w);
  EXPECT_GE(std::count(seen.begin(), seen.end(), UINT(WM_KEYDOWN)), 2);
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  // A hook can be removed once; the second try fails with its own error code.
  EXPECT_FALSE(UnhookWindowsHookEx(hook));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HOOK_HANDLE));
  seenByHook = nullptr;
}

// The two procedures below write through this without a null check, so it has to be set whenever
// one of them is hooked.
std::string* chainTrace = nullptr;
HHOOK firstHook = nullptr, secondHook = nullptr;

// Each procedure adds its digit before passing the call on, so the trace shows the order in which
// the hooks were entered.
LRESULT CALLBACK First(int code, WPARAM w, LPARAM l) {
  *chainTrace += "1";
  return CallNextHookEx(firstHook, code, w, l);
}
LRESULT CALLBACK Second(int code, WPARAM w, LPARAM l) {
  *chainTrace += "2";
  return CallNextHookEx(secondHook, code, w, l);
}

TEST_F(MessageQueueTest, HooksRunNewestFirstAndOnlyForThisThread) {
  std::string trace;
  chainTrace = &trace;
  firstHook = SetWindowsHookExA(WH_GETMESSAGE, First, nullptr, GetCurrentThreadId());
  secondHook = SetWindowsHookExA(WH_GETMESSAGE, Second, nullptr, GetCurrentThreadId());
  // A message without a window still goes through the queue and its hooks. One retrieval runs each
  // hook once: Second was installed later and comes first, giving "21".
  PostMessageA(nullptr, WM_USER, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(trace, "21");
  // These three must fail: a thread id other than the current one, a global hook without a module,
  // and a journal hook asked for a single thread. They return null, so nothing is left to unhook.
  EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, First, nullptr, GetCurrentThreadId() + 1), nullptr);
  EXPECT_EQ(SetWindowsHookExA(WH_GETMESSAGE, First, nullptr, 0), nullptr);  // global hooks need a module
  EXPECT_EQ(SetWindowsHookExA(WH_JOURNALRECORD, First, nullptr, GetCurrentThreadId()), nullptr);
  UnhookWindowsHookEx(firstHook);
  UnhookWindowsHookEx(secondHook);
  chainTrace = nullptr;
}

TEST_F(MessageQueueTest, PostedBeforeInputBeforePaintAndNothingEverBlocks) {
  HWND w = MakeWindow();
  Emu::Pump();
  log().Clear();
  // The three are queued in the reverse of the expected order, so the result can only come from
  // the queue's priorities.
  InvalidateRect(w, nullptr, TRUE);
  Emu::KeyDown('X');
  PostMessageA(w, WM_USER + 1, 0, 0);
  MSG msg;
  std::vector<UINT> order;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    order.push_back(msg.message);
    // Dispatching is needed for the loop to end: WM_PAINT keeps coming back until the window has
    // been painted.
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_KEYDOWN, WM_PAINT}));
  // With nothing left GetMessage does not wait: it answers as if told to quit.
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  // The exit code travels in wParam of the WM_QUIT message.
  PostQuitMessage(3);
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageQueueTest, SendIsImmediatePostIsLaterAndKeyStateFollowsInput) {
  HWND w = MakeWindow();
  log().Clear();
  SendMessageA(w, WM_USER, 1, 2);
  ASSERT_EQ(log().All(WM_USER).size(), 1u);
  PostMessageA(w, WM_USER, 3, 4);
  // The posted message waits in the queue, so the count is still 1 until the pump.
  EXPECT_EQ(log().All(WM_USER).size(), 1u);
  Emu::KeyDown(VK_SHIFT);
  // Runs between the press and the release; a negative value means that the key is down.
  Emu::Call([] { EXPECT_LT(GetKeyState(VK_SHIFT), 0); });
  Emu::KeyUp(VK_SHIFT);
  Emu::Pump();
  EXPECT_EQ(log().All(WM_USER).size(), 2u);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST_F(MessageQueueTest, AltDownGivesSystemKeysWithContextBit) {
  MakeWindow();
  log().Clear();
  Emu::KeyDown(VK_MENU);
  Emu::KeyDown('F');
  Emu::KeyUp('F');
  Emu::KeyUp(VK_MENU);
  MSG msg;
  std::vector<std::pair<UINT, WPARAM>> keys;
  std::vector<bool> context;
  // The messages are only collected, not dispatched, so releasing Alt does not enter a menu loop.
  while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    keys.emplace_back(msg.message, msg.wParam);
    // Bit 29 of lParam is the context code, set when Alt is held while the key is pressed.
    context.push_back((msg.lParam >> 29) & 1);
  }
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_TRUE(context[1]);
  EXPECT_EQ(keys[0], std::make_pair(UINT(WM_SYSKEYDOWN), WPARAM(VK_MENU)));
  EXPECT_EQ(keys[1], std::make_pair(UINT(WM_SYSKEYDOWN), WPARAM('F')));
  EXPECT_EQ(keys[2], std::make_pair(UINT(WM_SYSKEYUP), WPARAM('F')));
  EXPECT_EQ(keys[3], std::make_pair(UINT(WM_SYSKEYUP), WPARAM(VK_MENU)));
}

TEST_F(MessageQueueTest, ClickActivatesAndReachesTheClientInClientCoordinates) {
  HWND a = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 300});
  HWND b = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {400, 100, 600, 300});
  // The window created last is active, so the click on the other one has a change to make.
  ASSERT_EQ(GetActiveWindow(), b);
  Emu::Pump();
  log().Clear();
  POINT p{10, 10};
  // Click wants screen coordinates, while the button message has to carry client ones. Getting
  // (10, 10) back shows that the point was converted for the window that was hit.
  ClientToScreen(a, &p);
  Emu::Click(p.x, p.y);
  Emu::Pump();
  EXPECT_EQ(GetActiveWindow(), a);
  auto downs = log().All(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, a);
  EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 10);
  EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 10);
  EXPECT_FALSE(log().All(WM_MOUSEACTIVATE).empty());
}

}  // namespace
