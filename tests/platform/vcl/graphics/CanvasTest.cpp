/*
 * Checks drawing on a canvas, mostly one that belongs to a bitmap, by reading single pixels back
 * after each call. Pen, brush, font and copy mode stay set on the canvas between calls, so later
 * steps of a test build on earlier ones. Further tests look into the device context to see that
 * changes of these objects reach it, and count the events that drawing fires. The last one uses a
 * canvas without a bitmap, which can draw only once it is given a context.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestUtil.h"

namespace {

// SetUp makes a new white bitmap of 40 x 30 for each test, so colours and modes set in one do not
// reach the next.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { bitmap.reset(NewFilledBitmap(40, 30, clWhite)); }
  TCanvas* Canvas() { return bitmap->Canvas(); }
  TColor At(int x, int y) { return PixelOf(*bitmap, x, y); }
  std::unique_ptr<TBitmap> bitmap;
};

}  // namespace

TEST_F(CanvasTest, ShapesPaintWithBrushAndPen) {
  Canvas()->Brush()->SetColor(clRed);
  // The right and bottom edges are outside: x runs from 2 to 5 and y from 2 to 4.
  Canvas()->FillRect(TRect(2, 2, 6, 5));
  EXPECT_EQ(At(2, 2), clRed);
  EXPECT_EQ(At(5, 4), clRed);
  EXPECT_EQ(At(6, 4), clWhite);
  EXPECT_EQ(At(5, 5), clWhite);

  Canvas()->Brush()->SetColor(clBlue);
  // The frame is drawn with the brush, not the pen, and leaves the inside alone.
  Canvas()->FrameRect(TRect(10, 10, 15, 15));
  EXPECT_EQ(At(10, 10), clBlue);
  EXPECT_EQ(At(14, 14), clBlue);
  EXPECT_EQ(At(12, 12), clWhite);

  Canvas()->Pen()->SetColor(clGreen);
  Canvas()->Brush()->SetColor(clYellow);
  // Here the pen draws the border, which lies within 20..25 by 2..7, and the brush fills the
  // inside.
  Canvas()->Rectangle(20, 2, 26, 8);
  EXPECT_EQ(At(20, 2), clGreen);
  EXPECT_EQ(At(25, 7), clGreen);
  EXPECT_EQ(At(23, 5), clYellow);
}

TEST_F(CanvasTest, LineToLeavesOutTheLastPixelAndMovesThePen) {
  Canvas()->Pen()->SetColor(clBlack);
  Canvas()->MoveTo(0, 20);
  Canvas()->LineTo(10, 20);
  EXPECT_EQ(At(0, 20), clBlack);
  EXPECT_EQ(At(9, 20), clBlack);
  EXPECT_EQ(At(10, 20), clWhite);
  EXPECT_EQ(Canvas()->PenPos(), TPoint(10, 20));
  // This mode ignores the pen colour and inverts what is there, so the black line drawn before
  // turns white.
  Canvas()->Pen()->SetMode(pmNot);
  Canvas()->MoveTo(0, 20);
  Canvas()->LineTo(5, 20);
  EXPECT_EQ(At(2, 20), clWhite) << "pmNot inverts black";
}

TEST_F(CanvasTest, PixelsReadAndWrite) {
  Canvas()->SetPixels(3, 4, clPurple);
  EXPECT_EQ(At(3, 4), clPurple);
  // A system colour is an index, not an RGB value. The pixel holds the colour it stands for, so
  // the comparison needs ColorToRGB.
  Canvas()->SetPixels(5, 5, clBtnShadow);
  EXPECT_EQ(At(5, 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(100, 100), -1) << "outside the bitmap";
}

TEST_F(CanvasTest, TextIsDrawnInTheFontAndMeasured) {
  Canvas()->Font()->SetColor(clBlack);
  SIZE w = Canvas()->TextExtent("W");
  SIZE ww = Canvas()->TextExtent("WWW");
  EXPECT_GT(w.cx, 0);
  EXPECT_GT(ww.cx, w.cx * 2);
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(Canvas()->Handle(), &tm));
  // The height comes from the font and not from the letters of the text.
  EXPECT_EQ(Canvas()->TextHeight("Wg"), tm.tmHeight);
  int small = Canvas()->TextWidth("Hello");
  Canvas()->Font()->SetSize(16);
  EXPECT_GT(Canvas()->TextWidth("Hello"), small);
  Canvas()->Font()->SetSize(8);

  Canvas()->TextOut(1, 1, "WW");
  int dark = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) dark += At(x, y) == clBlack;
  // The exact number depends on the installed font, so the test asks only for a clear trace of
  // ink.
  EXPECT_GT(dark, 10);
  // TextOut leaves the pen position at the right end of the text.
  EXPECT_EQ(Canvas()->PenPos().x, 1 + Canvas()->TextWidth("WW"));
}

TEST_F(CanvasTest, TextRectFillsAndClips) {
  Canvas()->Brush()->SetColor(clAqua);
  Canvas()->Font()->SetColor(clBlack);
  // Eight wide letters do not fit into 12 pixels, so without clipping they would reach column 13.
  Canvas()->TextRect(TRect(0, 0, 12, 12), 0, 0, "WWWWWWWW");
  EXPECT_EQ(At(11, 11), clAqua);
  for (int y = 0; y < 30; ++y) EXPECT_EQ(At(13, y), clWhite) << "clipped at the rectangle";
}

TEST_F(CanvasTest, SelectsItsObjectsAndReselectsOnChange) {
  // The context is fetched once and kept, so the text colour, background and pen mode checks below
  // show that a change reaches it without asking for the handle again.
  HDC dc = Canvas()->Handle();
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), Canvas()->Font()->Handle());
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), Canvas()->Brush()->Handle());
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), Canvas()->Pen()->Handle());
  Canvas()->Font()->SetColor(clRed);
  EXPECT_EQ(GetTextColor(dc), static_cast<COLORREF>(clRed));
  Canvas()->Font()->SetSize(20);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), Canvas()->Font()->Handle());
  // Set by hand, so that the check after the brush change can pass only if the canvas has put the
  // mode back.
  SetBkMode(dc, TRANSPARENT);
  Canvas()->Brush()->SetColor(clLime);
  EXPECT_EQ(GetBkMode(dc), OPAQUE) << "selecting a solid brush makes the background opaque";
  EXPECT_EQ(GetBkColor(dc), static_cast<COLORREF>(clLime));
  Canvas()->Brush()->SetStyle(bsClear);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  Canvas()->Pen()->SetMode(pmXor);
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
}

TEST_F(CanvasTest, DrawingFiresChangingAndChange) {
  ChangeCounter changing, changed, bitmapChanged;
  Canvas()->SetOnChanging(changing.Event());
  Canvas()->SetOnChange(changed.Event());
  Canvas()->FillRect(TRect(0, 0, 2, 2));
  Canvas()->LineTo(3, 3);
  Canvas()->TextOut(0, 0, "x");
  // Each drawing call fires both events once. Measuring text fires neither, or a bitmap would
  // count as changed without a new pixel.
  EXPECT_EQ(changing.count, 3);
  EXPECT_EQ(changed.count, 3);
  Canvas()->TextWidth("measuring changes nothing");
  EXPECT_EQ(changed.count, 3);

  // The bitmap's own canvas reports to the bitmap.
  TBitmap fresh;
  fresh.SetSize(4, 4);
  fresh.SetOnChange(bitmapChanged.Event());
  fresh.Canvas()->SetPixels(1, 1, clRed);
  fresh.Canvas()->Rectangle(0, 0, 3, 3);
  EXPECT_EQ(bitmapChanged.count, 2);
  // The event comes from the bitmap and not from its canvas, so listeners see the object they
  // registered with.
  EXPECT_EQ(bitmapChanged.lastSender, &fresh);
}

TEST_F(CanvasTest, CopyRectCopiesWithTheCopyMode) {
  std::unique_ptr<TBitmap> source(NewFilledBitmap(10, 10, clRed));
  source->Canvas()->SetPixels(0, 0, clBlue);
  Canvas()->CopyRect(TRect(5, 5, 15, 15), source->Canvas(), TRect(0, 0, 10, 10));
  EXPECT_EQ(At(5, 5), clBlue);
  EXPECT_EQ(At(14, 14), clRed);
  EXPECT_EQ(At(15, 15), clWhite);
  EXPECT_EQ(At(4, 4), clWhite);

  Canvas()->SetCopyMode(cmNotSrcCopy);
  Canvas()->CopyRect(TRect(20, 0, 30, 10), source->Canvas(), TRect(0, 0, 10, 10));
  // Inverting red, 0x0000FF, over 24 bits gives 0xFFFF00 in the blue-green-red order of TColor.
  EXPECT_EQ(At(21, 1), 0xFFFF00) << "not red is cyan";
  Canvas()->SetCopyMode(cmSrcCopy);

  // Stretched: 10 x 10 onto 20 x 20.
  Canvas()->CopyRect(TRect(0, 10, 20, 30), source->Canvas(), TRect(0, 0, 10, 10));
  // At twice the size the one blue pixel covers (0, 10) to (1, 11).
  EXPECT_EQ(At(1, 11), clBlue);
  EXPECT_EQ(At(19, 29), clRed);
  EXPECT_THROW(Canvas()->CopyRect(TRect(0, 0, 1, 1), nullptr, TRect(0, 0, 1, 1)), EInvalidGraphicOperation);
}

TEST_F(CanvasTest, DrawPaintsBitmapsAndMonochromeInFontAndBrushColours) {
  std::unique_ptr<TBitmap> picture(NewFilledBitmap(4, 4, clNavy));
  Canvas()->Draw(1, 1, picture.get());
  EXPECT_EQ(At(1, 1), clNavy);
  EXPECT_EQ(At(4, 4), clNavy);
  EXPECT_EQ(At(5, 5), clWhite);

  TBitmap mono;
  mono.SetMonochrome(true);
  mono.SetSize(4, 4);  // white
  mono.Canvas()->Brush()->SetColor(clBlack);
  mono.Canvas()->FillRect(TRect(0, 0, 2, 4));  // left half black
  Canvas()->Font()->SetColor(clRed);
  Canvas()->Brush()->SetColor(clLime);
  // A monochrome source has no colours of its own: its black pixels take the font colour of the
  // target and its white ones the brush colour.
  Canvas()->Draw(10, 10, &mono);
  EXPECT_EQ(At(10, 10), clRed);
  EXPECT_EQ(At(13, 13), clLime);

  Canvas()->StretchDraw(TRect(20, 0, 28, 8), picture.get());
  EXPECT_EQ(At(27, 7), clNavy);
  Canvas()->Draw(0, 0, nullptr);  // nothing
}

TEST_F(CanvasTest, TransparentBitmapLeavesItsTransparentColourOut) {
  std::unique_ptr<TBitmap> picture(NewFilledBitmap(6, 6, clFuchsia));
  picture->Canvas()->Brush()->SetColor(clGreen);
  picture->Canvas()->FillRect(TRect(2, 2, 4, 4));
  picture->SetTransparent(true);  // tmAuto: the bottom-left pixel, fuchsia
  EXPECT_EQ(picture->TransparentColor(), clFuchsia);
  Canvas()->Brush()->SetColor(clYellow);
  Canvas()->FillRect(TRect(0, 0, 40, 30));
  Canvas()->Draw(10, 10, picture.get());
  EXPECT_EQ(At(10, 10), clYellow);
  EXPECT_EQ(At(12, 12), clGreen);
  EXPECT_EQ(At(15, 15), clYellow);
  // An explicit colour replaces the automatic choice, so fuchsia is painted now and the green
  // square is left out.
  picture->SetTransparentColor(clGreen);
  Canvas()->Draw(20, 10, picture.get());
  EXPECT_EQ(At(20, 10), clFuchsia);
  EXPECT_EQ(At(22, 12), clYellow);
}

TEST(PlainCanvasTest, DrawsOnAGivenContextOrRefuses) {
  TCanvas canvas;
  // Without a context there is nothing to draw on, and the call must raise instead of losing the
  // output.
  EXPECT_THROW(canvas.FillRect(TRect(0, 0, 1, 1)), EInvalidOperation);
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  canvas.SetHandle(screen);
  EXPECT_GT(canvas.TextWidth("W"), 0);
  // The context belongs to the test, so it is taken from the canvas before it is released;
  // otherwise the canvas would keep a dead handle.
  canvas.SetHandle(nullptr);
  ReleaseDC(nullptr, screen);
  EXPECT_FALSE(canvas.HandleAllocated());
}
