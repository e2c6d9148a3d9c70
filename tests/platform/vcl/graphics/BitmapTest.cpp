/*
 * Checks the bitmap class through its public calls, reading results back pixel by pixel. The tests
 * follow a bitmap from empty through sizing, drawing and format changes to copying and giving its
 * handle away. Brush and font of the bitmap's own canvas matter beyond drawing: they decide how
 * new area is filled and how colours map to and from monochrome. Handles are real GDI objects, so
 * ownership and selection into a device context are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestUtil.h"

TEST(BitmapTest, NewBitmapIsEmpty) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Handle(), nullptr);
  EXPECT_FALSE(b.Monochrome());
  EXPECT_EQ(b.PixelFormat(), pfDevice);
  b.SetWidth(5);
  EXPECT_TRUE(b.Empty()) << "no height yet";
  b.SetHeight(3);
  EXPECT_FALSE(b.Empty());
  EXPECT_EQ(PixelOf(b, 4, 2), clWhite) << "a new area is white";
  EXPECT_THROW(b.SetSize(-1, 4), EInvalidGraphic);
  // 100000 x 100000 is ten thousand million pixels, more than a 32-bit count can hold, so the size
  // must be refused before anything is allocated.
  EXPECT_THROW(b.SetSize(100000, 100000), EInvalidGraphic);
}

TEST(BitmapTest, ResizingKeepsThePictureAndFillsWithTheBrush) {
  std::unique_ptr<TBitmap> b(NewFilledBitmap(4, 4, clRed));
  b->Canvas()->Brush()->SetColor(clBlue);
  // One call widens and shortens: columns 4 and 5 are new and take the brush colour, while rows 2
  // and 3 are dropped.
  b->SetSize(6, 2);
  EXPECT_EQ(PixelOf(*b, 3, 1), clRed);
  EXPECT_EQ(PixelOf(*b, 5, 1), clBlue);
  // Growing back does not restore the dropped rows; they are new area and are filled like any
  // other.
  b->SetSize(6, 4);
  EXPECT_EQ(PixelOf(*b, 0, 3), clBlue) << "the cut-off rows are gone";
}

TEST(BitmapTest, MonochromeConversionFollowsTheCanvasColours) {
  std::unique_ptr<TBitmap> b(NewFilledBitmap(3, 1, clWhite));
  b->Canvas()->SetPixels(0, 0, clBlack);
  b->Canvas()->SetPixels(1, 0, clRed);
  // Without touching the brush again it is the white of NewFilledBitmap:
  // white stays white, everything else becomes black.
  b->Canvas()->Brush()->SetColor(clWhite);
  // Pixels in the brush colour become white and the others black, whatever their brightness. Red
  // therefore turns black here.
  b->SetMonochrome(true);
  EXPECT_TRUE(b->Monochrome());
  EXPECT_EQ(b->PixelFormat(), pf1bit);
  EXPECT_EQ(PixelOf(*b, 0, 0), clBlack);
  EXPECT_EQ(PixelOf(*b, 1, 0), clBlack);
  EXPECT_EQ(PixelOf(*b, 2, 0), clWhite);

  // With a black brush the black pixels are the ones that turn white.
  std::unique_ptr<TBitmap> c(NewFilledBitmap(3, 1, clWhite));
  c->Canvas()->SetPixels(0, 0, clBlack);
  c->Canvas()->Brush()->SetColor(clBlack);
  // The brush is black now, so the picture comes out inverted.
  c->SetMonochrome(true);
  EXPECT_EQ(PixelOf(*c, 0, 0), clWhite);
  EXPECT_EQ(PixelOf(*c, 2, 0), clBlack);

  // Back to colour: black takes the font colour, white the brush colour.
  c->Canvas()->Font()->SetColor(clNavy);
  c->Canvas()->Brush()->SetColor(clYellow);
  c->SetMonochrome(false);
  EXPECT_EQ(PixelOf(*c, 0, 0), clYellow);
  EXPECT_EQ(PixelOf(*c, 2, 0), clNavy);
}

TEST(BitmapTest, AssignMakesAnIndependentCopy) {
  std::unique_ptr<TBitmap> source(NewFilledBitmap(5, 5, clTeal));
  source->SetPixelFormat(pf8bit);
  TBitmap copy;
  ChangeCounter changes;
  copy.SetOnChange(changes.Event());
  copy.Assign(source.get());
  // Size, format and picture change together, but listeners hear of it once.
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(copy.Width(), 5);
  EXPECT_EQ(copy.PixelFormat(), pf8bit);
  source->Canvas()->SetPixels(2, 2, clRed);
  // Drawing on the source after the copy must not show in the copy.
  EXPECT_EQ(PixelOf(copy, 2, 2), clTeal);
  EXPECT_NE(copy.Handle(), source->Handle());
  // Assigning null empties the bitmap, while an object of an unsuitable class raises a conversion
  // error.
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  TFont font;
  EXPECT_THROW(copy.Assign(&font), EConvertError);
}

TEST(BitmapTest, EveryChangeIsReported) {
  TBitmap b;
  ChangeCounter changes;
  b.SetOnChange(changes.Event());
  b.SetSize(8, 8);
  b.SetSize(8, 8);  // no change
  b.Canvas()->FillRect(TRect(0, 0, 8, 8));
  b.SetMonochrome(true);
  b.SetPixelFormat(pf24bit);
  b.SetTransparent(true);
  b.SetTransparentColor(clRed);
  // The six are the first SetSize, the fill, the monochrome switch, the pixel format, the
  // transparent flag and the transparent colour. Setting the same size again does not count.
  EXPECT_EQ(changes.count, 6);
  EXPECT_TRUE(b.Modified());
}

TEST(BitmapTest, HandleLeavesTheCanvasAndCanBeSelectedElsewhere) {
  std::unique_ptr<TBitmap> b(NewFilledBitmap(4, 4, clRed));
  // GDI lets a bitmap be selected into only one device context at a time. Handle therefore has to
  // take it out of the bitmap's own canvas, or the SelectObject below would return null.
  HBITMAP h = b->Handle();
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_NE(SelectObject(dc, h), nullptr);
  EXPECT_EQ(GetPixel(dc, 1, 1), static_cast<COLORREF>(clRed));
  SelectObject(dc, GetStockObject(DEFAULT_PALETTE));  // no-op for bitmaps
  DeleteDC(dc);
  b->Canvas()->SetPixels(0, 0, clBlue);  // a new context
  EXPECT_EQ(PixelOf(*b, 0, 0), clBlue);
}

TEST(BitmapTest, SetHandleAdoptsAndReleaseHandleHandsOver) {
  HBITMAP mono = CreateBitmap(7, 3, 1, 1, nullptr);
  TBitmap b;
  // Size and monochrome state are read from the handle, which belongs to the bitmap from here on.
  b.SetHandle(mono);
  EXPECT_EQ(b.Width(), 7);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_TRUE(b.Monochrome());
  EXPECT_EQ(PixelOf(b, 0, 0), clBlack);
  // The caller now owns this handle and has to delete it. The bitmap goes on with a different
  // handle of its own.
  HBITMAP released = b.ReleaseHandle();
  EXPECT_EQ(released, mono);
  EXPECT_FALSE(b.Empty()) << "the bitmap keeps a copy";
  EXPECT_NE(b.Handle(), mono);
  EXPECT_TRUE(DeleteObject(released));
  EXPECT_THROW(b.SetHandle(reinterpret_cast<HBITMAP>(uintptr_t(0xFFF1))), EInvalidGraphicOperation);
}

TEST(BitmapTest, GetPixelsReadsRowsTopFirst) {
  std::unique_ptr<TBitmap> b(NewFilledBitmap(2, 2, clWhite));
  b->Canvas()->SetPixels(1, 0, clRed);
  b->Canvas()->SetPixels(0, 1, clBlue);
  // Pixel (x, y) is at index y * width + x, so (1, 0) is entry 1 and (0, 1) is entry 2.
  std::vector<COLORREF> p = b->GetPixels();
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[1], static_cast<COLORREF>(clRed));
  EXPECT_EQ(p[2], static_cast<COLORREF>(clBlue));
}
