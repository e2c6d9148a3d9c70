// Window creation and destruction: message order, parent and owner, and
// handles that fail once the window is gone.
#include "UserTestSupport.h"

namespace {

using usertest::Names;

class WindowLifecycleTest : public usertest::UserTest {};

TEST_F(WindowLifecycleTest, CreationSendsTheMessagesInOrder) {
  // WS_VISIBLE is left out, unlike in the default style, so the log holds what creation alone
  // sends and nothing from showing the window.
  HWND w = MakeWindow(WS_OVERLAPPEDWINDOW);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Names(log().Of({WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE})),
            "WM_GETMINMAXINFO WM_NCCREATE WM_NCCALCSIZE WM_CREATE WM_SIZE WM_MOVE");
  char text[32];
  EXPECT_EQ(GetWindowTextA(w, text, sizeof text), 4);
  EXPECT_STREQ(text, "Test");
  RECT client;
  // A client rectangle starts at 0,0, so right and bottom are its width and height. The default
  // 100,100 to 500,400 gives 400 by 300 outside, hence 392 by 273 inside.
  GetClientRect(w, &client);
  // Classic thick frame (4) and caption (19).
  EXPECT_EQ(client.right, 400 - 8);
  EXPECT_EQ(client.bottom, 300 - 8 - 19);
}

TEST_F(WindowLifecycleTest, DestroySendsDestroyParentFirstAndNcDestroyChildFirst) {
  HWND parent = MakeWindow();
  // With WS_CHILD the menu argument is a child identifier, so 7 need not be a real menu.
  HWND child = CreateWindowExA(0, "LogWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, HMENU(7), nullptr,
                               nullptr);
  ASSERT_NE(child, nullptr);
  log().Clear();
  ASSERT_TRUE(DestroyWindow(parent));
  std::vector<std::pair<HWND, UINT>> order;
  // Keeps the handle with each message, because the order between the two windows matters and Of()
  // returns message kinds only.
  for (const auto& e : log().Entries())
    if (e.msg == WM_DESTROY || e.msg == WM_NCDESTROY) order.emplace_back(e.hwnd, e.msg);
  std::vector<std::pair<HWND, UINT>> expected{
      {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowLifecycleTest, StaleHandlesFailLikeWin32) {
  HWND w = MakeWindow();
  ASSERT_TRUE(DestroyWindow(w));
  // Zero is also a valid SendMessageA result, so the last error is reset first to show that the
  // code read below comes from this call.
  SetLastError(0);
  EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(PostMessageA(w, WM_USER, 0, 0));
  EXPECT_EQ(SetWindowLongA(w, GWL_WNDPROC, 0), 0);
  EXPECT_FALSE(DestroyWindow(w));
  EXPECT_FALSE(ShowWindow(w, SW_SHOW));
  RECT r;
  EXPECT_FALSE(GetWindowRect(w, &r));
  EXPECT_EQ(GetDC(w), nullptr);
  // A new window never gets the old handle back.
  HWND again = MakeWindow();
  EXPECT_NE(again, w);
}

TEST_F(WindowLifecycleTest, RecreatingAWindowGivesANewHandleAfterWmDestroy) {
  HWND first = MakeWindow();
  log().Clear();
  ASSERT_TRUE(DestroyWindow(first));
  HWND second = MakeWindow();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // Stops the test here if the log is empty, since front() on an empty vector is undefined.
  ASSERT_FALSE(log().All(WM_DESTROY).empty());
  EXPECT_EQ(log().All(WM_DESTROY).front().hwnd, first);
  EXPECT_EQ(log().All(WM_CREATE).back().hwnd, second);
}

TEST_F(WindowLifecycleTest, OwnedWindowsGoFirstAndOwnerIsReported) {
  HWND owner = MakeWindow();
  // For a WS_POPUP window the parent argument names an owner, which GetParent then reports just as
  // GW_OWNER does.
  HWND owned = CreateWindowExA(0, "LogWindow", "", WS_POPUP, 0, 0, 10, 10, owner, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  EXPECT_EQ(GetParent(owned), owner);
  log().Clear();
  DestroyWindow(owner);
  // Guards the index below; the owned window must be first of at least two.
  ASSERT_GE(log().All(WM_DESTROY).size(), 2u);
  EXPECT_EQ(log().All(WM_DESTROY)[0].hwnd, owned);
}

TEST_F(WindowLifecycleTest, CreateWindowFailsCleanlyOnBadArguments) {
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
  EXPECT_EQ(CreateWindowExA(0, "LogWindow", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(CreateWindowExA(0, "LogWindow", "", WS_CHILD, 0, 0, 1, 1, HWND(0x7777), nullptr, nullptr, nullptr),
            nullptr);
  // Without WS_CHILD the same argument is taken as a menu handle, so an unknown value makes
  // creation fail.
  EXPECT_EQ(CreateWindowExA(0, "LogWindow", "", 0, 0, 0, 1, 1, nullptr, HMENU(0x7777), nullptr, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_MENU_HANDLE));
}

TEST_F(WindowLifecycleTest, WmCreateReturningMinusOneDestroysTheWindow) {
  // Returning false leaves a message to the usual handling; only WM_CREATE is answered, with -1,
  // which makes creation fail.
  log().SetHandler([](HWND, UINT msg, WPARAM, LPARAM, LRESULT& r) {
    if (msg != WM_CREATE) return false;
    r = -1;
    return true;
  });
  EXPECT_EQ(MakeWindow(), nullptr);
  EXPECT_EQ(Names(log().Of({WM_CREATE, WM_DESTROY, WM_NCDESTROY})), "WM_CREATE WM_DESTROY WM_NCDESTROY");
}

TEST_F(WindowLifecycleTest, ActivationAndFocusFollowShowingAndDestroying) {
  HWND a = MakeWindow();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  HWND b = MakeWindow();
  EXPECT_EQ(GetActiveWindow(), b);
  HWND edit = CreateWindowExA(0, "LogWindow", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, a, nullptr, nullptr, nullptr);
  log().Clear();
  // The child sits in the inactive window a, so giving it focus must first activate a, taking
  // activation from b.
  SetFocus(edit);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_FALSE(log().All(WM_ACTIVATE).empty());
  // This also destroys the focused child, so both activation and focus have to move to b.
  DestroyWindow(a);
  EXPECT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(GetFocus(), b);
}

}  // namespace
