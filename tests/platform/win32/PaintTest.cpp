// Painting: WM_PAINT after invalidation (parents before children), paint
// DCs clipped to the window, children drawn at their place on their
// top-level window, and overlapping top-level windows composed in z-order.
#include "UserTestSupport.h"

namespace {

class PaintTest : public usertest::UserTest {
 protected:
  // Windows paint their client area in the colour of their GWL_USERDATA.
  void SetUp() override {
    // Must come first: the base version empties the handler, so calling it later would drop the
    // painter installed below.
    UserTest::SetUp();
    log().SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT& result) {
      if (msg != WM_PAINT) return false;
      PAINTSTRUCT ps;
      // BeginPaint also validates the update area. Without it the window would stay invalid and
      // WM_PAINT would keep coming.
      HDC dc = BeginPaint(hwnd, &ps);
      HBRUSH b = CreateSolidBrush(COLORREF(GetWindowLongA(hwnd, GWL_USERDATA)));
      RECT everything{-1000, -1000, 3000, 3000};
      FillRect(dc, &everything, b);  // the paint DC keeps it inside the window
      DeleteObject(b);
      EndPaint(hwnd, &ps);
      result = 0;
      // Returning true makes MessageLog::Proc answer with result instead of passing the message to
      // DefWindowProcA.
      return true;
    });
  }
  // Hands the window back so that a creation call can be wrapped in it. The colour has to be
  // stored before the first WM_PAINT is handled, so the tests call this before they pump.
  HWND Colored(HWND w, COLORREF c) {
    SetWindowLongA(w, GWL_USERDATA, LONG_PTR(c));
    return w;
  }
};

TEST_F(PaintTest, ChildrenPaintAfterTheirParentAtTheirPlace) {
  HWND parent = Colored(MakeWindow(WS_POPUP | WS_VISIBLE, {100, 100, 300, 250}), RGB(0, 0, 200));
  HWND child = Colored(CreateWindowExA(0, "LogWindow", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 30, 50, 40, parent,
                                       nullptr, nullptr, nullptr),
                       RGB(200, 0, 0));
  log().Clear();
  Emu::Pump();
  auto paints = log().All(WM_PAINT);
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0].hwnd, parent);
  EXPECT_EQ(paints[1].hwnd, child);
  // The parent's client area starts at (100, 100), so the child at (20, 30) covers x 120 to 169
  // and y 130 to 169 on the screen. Its one-pixel border leaves 121 to 168 and 131 to 168 for the
  // red fill.
  EXPECT_EQ(Emu::ScreenPixel(105, 105), RGB(0, 0, 200));
  EXPECT_EQ(Emu::ScreenPixel(120, 130), RGB(0, 0, 0));  // the child's border
  EXPECT_EQ(Emu::ScreenPixel(121, 131), RGB(200, 0, 0));
  EXPECT_EQ(Emu::ScreenPixel(168, 168), RGB(200, 0, 0));
  EXPECT_EQ(Emu::ScreenPixel(171, 171), RGB(0, 0, 200));
  EXPECT_EQ(Emu::ScreenPixel(99, 99), GetSysColor(COLOR_BACKGROUND));
  // Invalidating the parent paints the children in the area again.
  InvalidateRect(parent, nullptr, TRUE);
  // Clearing after the invalidation loses no paint, because WM_PAINT is only delivered once
  // messages are pumped.
  log().Clear();
  Emu::Pump();
  EXPECT_EQ(log().All(WM_PAINT).size(), 2u);
  // Covers client pixels 0 to 9, while the child begins at (20, 30). They do not overlap, so only
  // the parent is painted.
  RECT corner{0, 0, 10, 10};
  InvalidateRect(parent, &corner, TRUE);
  log().Clear();
  Emu::Pump();
  ASSERT_EQ(log().All(WM_PAINT).size(), 1u);
  EXPECT_EQ(log().All(WM_PAINT)[0].hwnd, parent);
  // Hiding the child repaints what it covered.
  ShowWindow(child, SW_HIDE);
  Emu::Pump();
  EXPECT_EQ(Emu::ScreenPixel(130, 140), RGB(0, 0, 200));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndBeginPaintReportsTheArea) {
  HWND w = Colored(MakeWindow(WS_POPUP | WS_VISIBLE, {10, 10, 110, 110}), RGB(1, 2, 3));
  // Gets the first full paint out of the way. Otherwise the update area would still be the whole
  // window and could not equal the small rectangle below.
  Emu::Pump();
  RECT part{10, 10, 30, 40};
  InvalidateRect(w, &part, FALSE);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
  EXPECT_TRUE(EqualRect(&update, &part));
  // Replaces the painter from SetUp, so the expectations run inside the window procedure while the
  // paint DC is open.
  log().SetHandler([](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT&) {
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT clip;
    GetClipBox(dc, &clip);
    EXPECT_EQ(ps.rcPaint.left, 10);
    EXPECT_EQ(ps.rcPaint.bottom, 40);
    EXPECT_EQ(clip.right, 30);
    // The area was invalidated with FALSE for erasing, so BeginPaint has no background erase left
    // to report.
    EXPECT_FALSE(ps.fErase);
    EndPaint(hwnd, &ps);
    return true;
  });
  log().Clear();
  UpdateWindow(w);
  // There was no pump since the invalidation, so this one WM_PAINT came straight from
  // UpdateWindow. The handler's BeginPaint then emptied the update area, as the next check shows.
  EXPECT_EQ(log().All(WM_PAINT).size(), 1u);
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
}

TEST_F(PaintTest, OverlappingWindowsAreComposedInZOrder) {
  HWND back = Colored(MakeWindow(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300}), RGB(10, 200, 10));
  HWND front = Colored(MakeWindow(WS_POPUP | WS_VISIBLE, {200, 200, 400, 400}), RGB(200, 10, 10));
  Emu::Pump();
  // The windows share the square from 200 to 299, and the one created later lies on top.
  EXPECT_EQ(Emu::ScreenPixel(250, 250), RGB(200, 10, 10));
  EXPECT_EQ(GetWindow(front, GW_HWNDNEXT), back);
  SetActiveWindow(back);
  // Checked without a pump: activation alone has to bring the window's content to the front on the
  // screen.
  EXPECT_EQ(Emu::ScreenPixel(250, 250), RGB(10, 200, 10));
  EXPECT_EQ(WindowFromPoint(POINT{250, 250}), back);
  // Moving the rear window away leaves (250, 250) to the front window alone and uncovers the
  // desktop at (150, 150), which only the moved window had covered.
  MoveWindow(back, 0, 0, 50, 50, TRUE);
  Emu::Pump();
  EXPECT_EQ(Emu::ScreenPixel(250, 250), RGB(200, 10, 10));
  EXPECT_EQ(Emu::ScreenPixel(150, 150), GetSysColor(COLOR_BACKGROUND));
  EXPECT_EQ(Emu::ScreenPixel(25, 25), RGB(10, 200, 10));
  DestroyWindow(front);
  // Again without a pump, so destroying the window must itself uncover the desktop.
  EXPECT_EQ(Emu::ScreenPixel(250, 250), GetSysColor(COLOR_BACKGROUND));
}

}  // namespace
