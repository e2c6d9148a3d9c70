// Copies between monochrome and colour bitmaps follow Win32's colour rules.
#include "GdiTestSupport.h"

namespace {

using gditest::Canvas;

TEST(MonoConversionTest, MemoryDcStartsWithTheOneByOneMonochromeBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP current = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
  BITMAP bm{};
  // GetObjectA returns the number of bytes it filled in, so the full size proves that the handle
  // is a bitmap and that bm can be read. The assertion ends the test before any field of an
  // unfilled bm is checked.
  ASSERT_EQ(GetObjectA(current, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // A bitmap compatible with that DC is monochrome too (the classic trap).
  HBITMAP compatible = CreateCompatibleBitmap(dc, 10, 10);
  // Overwrites bm, so the depth checked next belongs to the new bitmap and no longer to the
  // default one.
  GetObjectA(compatible, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  DeleteObject(compatible);
  // The default bitmap cannot be deleted from under the DC.
  EXPECT_TRUE(DeleteObject(current));
  // The TRUE result alone would not tell a kept bitmap from a destroyed one, so the handle is
  // asked for its type afterwards.
  EXPECT_EQ(GetObjectType(current), static_cast<DWORD>(OBJ_BITMAP));
  DeleteDC(dc);
}

TEST(MonoConversionTest, ColourToMonoMakesBackgroundColouredPixelsWhite) {
  Canvas colour(3, 1), mono(3, 1, true);
  SetPixel(colour.dc(), 0, 0, RGB(255, 0, 255));
  SetPixel(colour.dc(), 1, 0, RGB(255, 255, 255));
  SetPixel(colour.dc(), 2, 0, RGB(0, 0, 0));
  // Only an exact match with this colour turns white. The pixel at x = 1 is white in the source
  // and still comes out black, because it differs from magenta.
  SetBkColor(colour.dc(), RGB(255, 0, 255));  // the source DC's background decides
  BitBlt(mono.dc(), 0, 0, 3, 1, colour.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(mono.At(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(mono.At(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(mono.At(2, 0), RGB(0, 0, 0));
}

TEST(MonoConversionTest, MonoToColourUsesDestinationTextAndBackgroundColours) {
  Canvas mono(2, 1, true), colour(2, 1);
  SetPixel(mono.dc(), 0, 0, RGB(0, 0, 0));
  SetPixel(mono.dc(), 1, 0, RGB(255, 255, 255));
  // Black mono pixels take the destination's text colour and white ones its background colour, so
  // pixel 0 becomes (200, 0, 0) and pixel 1 becomes (0, 0, 200).
  SetTextColor(colour.dc(), RGB(200, 0, 0));
  SetBkColor(colour.dc(), RGB(0, 0, 200));
  BitBlt(colour.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(colour.At(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(colour.At(1, 0), RGB(0, 0, 200));
}

TEST(MonoConversionTest, EmbossRopPaintsBrushWhereMaskIsSet) {
  // The disabled-image technique: mono mask copied with $E20746 paints the
  // brush where the mask is white and keeps the destination elsewhere.
  Canvas mono(2, 1, true), colour(2, 1);
  SetPixel(mono.dc(), 0, 0, RGB(255, 255, 255));
  SetPixel(mono.dc(), 1, 0, RGB(0, 0, 0));
  colour.Fill(RGB(192, 192, 192));
  // Black text and white background turn the mask into all-zero or all-one source bits, so the
  // operation picks whole pixels. Source FFFFFF gives the brush's 128 grey, source 0 keeps the 192
  // grey. Other colours would mix bits of both.
  SetTextColor(colour.dc(), 0);
  SetBkColor(colour.dc(), RGB(255, 255, 255));
  HBRUSH brush = CreateSolidBrush(RGB(128, 128, 128));
  HGDIOBJ old = SelectObject(colour.dc(), brush);
  BitBlt(colour.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, 0x00E20746);
  EXPECT_EQ(colour.At(0, 0), RGB(128, 128, 128));
  EXPECT_EQ(colour.At(1, 0), RGB(192, 192, 192));
  // The old brush goes back first, because a brush must not be deleted while a DC still has it
  // selected.
  SelectObject(colour.dc(), old);
  DeleteObject(brush);
}

TEST(MonoConversionTest, ColoursOnMonochromeBitmapsBecomeBlackOrWhite) {
  Canvas mono(2, 1, true);
  // SetPixel returns the colour it really stored, which shows the conversion directly: light grey
  // turns white, dark blue turns black.
  EXPECT_EQ(SetPixel(mono.dc(), 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
  EXPECT_EQ(SetPixel(mono.dc(), 1, 0, RGB(0, 0, 128)), RGB(0, 0, 0));
}

TEST(MonoConversionTest, DibRoundTripKeepsColours) {
  Canvas c(3, 2);
  SetPixel(c.dc(), 0, 0, RGB(1, 2, 3));
  SetPixel(c.dc(), 2, 1, RGB(250, 128, 7));
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 3;
  bmi.bmiHeader.biHeight = 2;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 24;
  // A 24-bit row of 3 pixels takes 9 bytes and is padded to a multiple of 4, hence 12 bytes for
  // each of the 2 rows.
  unsigned char bits[2 * 12] = {};
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  HDC screen = GetDC(nullptr);
  ASSERT_EQ(GetDIBits(screen, c.bitmap(), 0, 2, bits, &bmi, DIB_RGB_COLORS), 2);
  HBITMAP copy = CreateCompatibleBitmap(screen, 3, 2);
  EXPECT_EQ(SetDIBits(screen, copy, 0, 2, bits, &bmi, DIB_RGB_COLORS), 2);
  HDC dc = CreateCompatibleDC(screen);
  SelectObject(dc, copy);
  // The marked pixels sit in opposite corners and have unequal channels, so a flipped, mirrored or
  // red-blue swapped copy would fail here.
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(250, 128, 7));
  // Deleting the DC first frees the bitmap from its selection, so that the bitmap can be deleted
  // next.
  DeleteDC(dc);
  DeleteObject(copy);
  ReleaseDC(nullptr, screen);
}

}  // namespace
