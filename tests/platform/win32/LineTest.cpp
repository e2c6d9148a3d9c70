// Pens, lines, rectangles, pixels, viewport origins and clipping.
#include "GdiTestSupport.h"

namespace {

using gditest::Canvas;

// Draws lines, rectangles and single pixels on small canvases and compares exact pixels and counts
// with the expected shape. The line test runs once for each pair of end points, while the others
// stand alone. They start from the defaults of a new memory DC, such as a black pen and an origin
// of zero, so a test that shifts the origin resets it before reading device pixels.
struct LineCase {
  POINT from, to;
};

class LineToTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, DrawsFromTheStartAndLeavesOutTheLastPixel) {
  const LineCase& c = GetParam();
  Canvas canvas(12, 12);
  canvas.Fill(RGB(255, 255, 255));
  MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
  ASSERT_TRUE(LineTo(canvas.dc(), c.to.x, c.to.y));
  EXPECT_EQ(canvas.At(c.from.x, c.from.y), RGB(0, 0, 0));
  EXPECT_EQ(canvas.At(c.to.x, c.to.y), RGB(255, 255, 255));
  POINT pos;
  // The current position moves to the end point even though that pixel is not painted.
  GetCurrentPositionEx(canvas.dc(), &pos);
  EXPECT_EQ(pos.x, c.to.x);
  EXPECT_EQ(pos.y, c.to.y);
  // A line has one pixel for each step along its longer axis. From (10, 1) to (1, 7) that is
  // max(9, 6) = 9, with the start counted and the end left out.
  int steps = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0), RECT{0, 0, 12, 12}), steps);
}

// All points lie inside the 12x12 canvas, so At can read both ends. Horizontal and vertical lines
// run both ways.
INSTANTIATE_TEST_SUITE_P(Directions, LineToTest,
                         ::testing::Values(LineCase{{1, 5}, {10, 5}}, LineCase{{10, 5}, {1, 5}},
                                           LineCase{{5, 1}, {5, 10}}, LineCase{{5, 10}, {5, 1}},
                                           LineCase{{1, 1}, {10, 10}}, LineCase{{10, 1}, {1, 7}}));

TEST(PenTest, ColourWidthAndNullPen) {
  Canvas c(20, 20);
  c.Fill(RGB(255, 255, 255));
  HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(c.dc(), red);
  MoveToEx(c.dc(), 2, 10, nullptr);
  LineTo(c.dc(), 18, 10);
  // A width of 3 centred on row 10 covers rows 9 to 11, so row 12 stays white.
  EXPECT_EQ(c.At(5, 9), RGB(255, 0, 0));
  EXPECT_EQ(c.At(5, 11), RGB(255, 0, 0));
  EXPECT_EQ(c.At(5, 12), RGB(255, 255, 255));
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  MoveToEx(c.dc(), 0, 0, nullptr);
  LineTo(c.dc(), 19, 0);
  EXPECT_EQ(c.At(5, 0), RGB(255, 255, 255));
  SelectObject(c.dc(), old);
  DeleteObject(red);
}

TEST(PenTest, XorPenInvertsTwiceToNothing) {
  Canvas c(10, 3);
  c.Fill(RGB(10, 200, 30));
  SelectObject(c.dc(), GetStockObject(WHITE_PEN));
  // XOR with white flips all bits of each channel: 10, 200, 30 becomes 245, 55, 225. Drawing again
  // flips them back.
  SetROP2(c.dc(), R2_XORPEN);
  MoveToEx(c.dc(), 0, 1, nullptr);
  LineTo(c.dc(), 10, 1);
  EXPECT_EQ(c.At(4, 1), RGB(245, 55, 225));
  MoveToEx(c.dc(), 0, 1, nullptr);
  LineTo(c.dc(), 10, 1);
  EXPECT_EQ(c.At(4, 1), RGB(10, 200, 30));
}

TEST(RectangleTest, OutlineWithPenInteriorWithBrushRightAndBottomExcluded) {
  Canvas c(12, 12);
  c.Fill(RGB(255, 255, 255));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(c.dc(), blue);
  Rectangle(c.dc(), 2, 2, 8, 8);
  EXPECT_EQ(c.At(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(c.At(7, 7), RGB(0, 0, 0));
  EXPECT_EQ(c.At(8, 8), RGB(255, 255, 255));
  EXPECT_EQ(c.At(4, 4), RGB(0, 0, 255));
  // The rectangle covers 2 to 7 and its outline takes the border, which leaves 3 to 6: 4 * 4 = 16
  // pixels.
  EXPECT_EQ(c.Count(RGB(0, 0, 255), RECT{0, 0, 12, 12}), 16);
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(blue);
}

TEST(FillRectTest, SystemColourValuesAndClipToBitmap) {
  Canvas c(10, 10);
  RECT all{-50, -50, 50, 50};
  // FillRect accepts a system colour index plus one in place of a brush handle; the one keeps
  // index 0 apart from null.
  EXPECT_TRUE(FillRect(c.dc(), &all, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1)));
  EXPECT_EQ(c.At(0, 0), RGB(0, 0, 128));
  EXPECT_EQ(c.At(9, 9), RGB(0, 0, 128));
  EXPECT_EQ(c.At(10, 10), CLR_INVALID);
}

TEST(ViewportTest, OriginShiftsEveryCallAndClipFollows) {
  Canvas c(20, 20);
  c.Fill(RGB(255, 255, 255));
  POINT old;
  SetViewportOrgEx(c.dc(), 5, 6, &old);
  EXPECT_EQ(old.x, 0);
  // The offset adds to the origin (5, 6), so logical (0, 0) is now device pixel (6, 7).
  OffsetViewportOrgEx(c.dc(), 1, 1, nullptr);
  SetPixel(c.dc(), 0, 0, RGB(1, 1, 1));
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(1, 1, 1));
  // With the origin back at zero, At reads device pixels.
  SetViewportOrgEx(c.dc(), 0, 0, nullptr);
  EXPECT_EQ(c.At(6, 7), RGB(1, 1, 1));
  // Right and bottom are exclusive, so 2 * 2 = 4 pixels stay paintable.
  IntersectClipRect(c.dc(), 2, 2, 4, 4);
  RECT all{0, 0, 20, 20};
  FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Clips only shrink by intersection. Without this reset the next one would start from the old
  // box and box.right would be 4.
  SelectClipRgn(c.dc(), nullptr);
  EXPECT_EQ(c.Count(RGB(0, 0, 0), all), 4);
  RECT box;
  IntersectClipRect(c.dc(), 3, 3, 30, 30);
  GetClipBox(c.dc(), &box);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.right, 20);
}

TEST(SaveDcTest, RestoreBringsBackColoursAndObjects) {
  Canvas c(2, 2);
  int level = SaveDC(c.dc());
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  SelectObject(c.dc(), brush);
  SetTextColor(c.dc(), RGB(9, 9, 9));
  // Restoring also takes the new brush out of the DC, so it can be deleted below.
  EXPECT_TRUE(RestoreDC(c.dc(), level));
  EXPECT_EQ(GetTextColor(c.dc()), RGB(0, 0, 0));
  EXPECT_NE(GetCurrentObject(c.dc(), OBJ_BRUSH), brush);
  EXPECT_TRUE(DeleteObject(brush));
  // The only saved state has been used up, so level 5 does not exist.
  EXPECT_FALSE(RestoreDC(c.dc(), 5));
}

}  // namespace
