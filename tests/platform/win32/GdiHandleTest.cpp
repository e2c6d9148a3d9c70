// GDI handles: small values, kinds kept apart, stale handles fail safely.
#include <cstring>

#include "GdiTestSupport.h"
#include "win32/Emulation.h"

namespace {

// Follows GDI handles through creation, selection and deletion, then passes extreme sizes and
// malformed headers to the drawing calls. Selection decides what deletion does: a selected bitmap
// is refused, a selected brush is accepted but lives until it is replaced, and stock objects stay
// usable. Failures are expected as return values, whose form differs by call: zero, FALSE, a null
// handle or CLR_INVALID. Huge but valid coordinates must succeed and be clipped.
TEST(GdiHandleTest, HandlesAreSmallAndOfTheirKind) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  // The casts give the list one element type. A value under 65536 fits in 16 bits.
  for (HGDIOBJ h : {static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(dc)})
    EXPECT_LT(reinterpret_cast<uintptr_t>(h), 65536u);
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
  // A brush is not a DC, a DC is not an object to delete.
  EXPECT_EQ(SetBkColor(reinterpret_cast<HDC>(brush), 0), CLR_INVALID);
  EXPECT_FALSE(DeleteObject(dc));
  DeleteDC(dc);
  DeleteObject(brush);
  DeleteObject(pen);
}

TEST(GdiHandleTest, StaleAndBogusHandlesFailLikeWin32) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateBitmap(4, 4, 1, 32, nullptr);
  // These are assertions because the rest of the test needs both handles to be dead.
  ASSERT_TRUE(DeleteObject(bm));
  ASSERT_TRUE(DeleteDC(dc));
  BITMAP info;
  EXPECT_EQ(GetObjectA(bm, sizeof info, &info), 0);
  EXPECT_FALSE(DeleteObject(bm));
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, PATCOPY));
  EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
  EXPECT_FALSE(TextOutA(dc, 0, 0, "x", 1));
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0);
  SIZE size;
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "x", 1, &size));
  EXPECT_FALSE(DeleteDC(dc));
  // The last value has no bits in its low 32, so a lookup that cut the handle short would see 0.
  // The shift needs 64-bit pointers.
  for (uintptr_t bogus : {uintptr_t{0}, uintptr_t{1}, uintptr_t{77}, uintptr_t{65535}, uintptr_t{1} << 40}) {
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(bogus)), 0u);
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(bogus)));
  }
}

TEST(GdiHandleTest, SelectedBitmapStaysUntilDeselectedAndBelongsToOneDc) {
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateBitmap(2, 2, 1, 32, nullptr);
  // The bitmap that the DC held before is kept, because putting it back is what releases bm from
  // a.
  HGDIOBJ old = SelectObject(a, bm);
  EXPECT_NE(old, nullptr);
  EXPECT_EQ(SelectObject(b, bm), nullptr);  // already selected into a
  EXPECT_FALSE(DeleteObject(bm));
  SelectObject(a, old);
  EXPECT_NE(SelectObject(b, bm), nullptr);
  DeleteDC(b);  // deleting the DC lets the bitmap go
  EXPECT_TRUE(DeleteObject(bm));
  DeleteDC(a);
}

TEST(GdiHandleTest, BrushDeletedWhileSelectedGoesWhenReleased) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  SelectObject(dc, brush);
  // Deletion reports success at once, but the brush stays current in the DC. Its handle loses its
  // type only after the white brush replaces it.
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetObjectType(brush), 0u);
  DeleteDC(dc);
}

TEST(GdiHandleTest, GetObjectDescribesEachKind) {
  LOGFONTA lf{};
  lf.lfHeight = -13;
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = RUSSIAN_CHARSET;
  lf.lfEscapement = 900;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirectA(&lf);
  LOGFONTA back{};
  // The return value is the number of bytes written, here the full structure.
  EXPECT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_EQ(back.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(back.lfEscapement, 900);
  EXPECT_STREQ(back.lfFaceName, "Arial");
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  LOGPEN lp{};
  GetObjectA(pen, sizeof lp, &lp);
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  HBITMAP bm = CreateBitmap(17, 3, 1, 1, nullptr);
  BITMAP b{};
  GetObjectA(bm, sizeof b, &b);
  // 17 pixels of one bit need 17 bits, which round up to two 16-bit words, or 4 bytes.
  EXPECT_EQ(b.bmWidthBytes, 4);  // rows padded to 16 bits
  // A null buffer asks only for the size needed.
  EXPECT_EQ(GetObjectA(bm, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
  DeleteObject(font);
  DeleteObject(pen);
  DeleteObject(bm);
}

TEST(GdiHandleTest, StockObjectsSurviveDeleteObject) {
  for (int i : {WHITE_BRUSH, BLACK_PEN, NULL_BRUSH, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    HGDIOBJ h = GetStockObject(i);
    ASSERT_NE(h, nullptr);
    // The result is not checked; what counts is that the handle still has a type afterwards.
    DeleteObject(h);
    EXPECT_NE(GetObjectType(h), 0u) << i;
  }
  EXPECT_EQ(GetStockObject(9), nullptr);  // unused slot value stays empty
  EXPECT_EQ(GetStockObject(-1), nullptr);
}

}  // namespace

namespace {

TEST(GdiExtremeInputTest, HugeCoordinatesAndSizesNeitherCrashNorHang) {
  gditest::Canvas c(16, 16);
  c.Fill(RGB(255, 255, 255));
  const int big = 0x7FFFFFFF;
  // The width here is 2 * 0x7FFFFFFF, which does not fit in a signed 32-bit int, so clipping has
  // to work without that overflow.
  RECT huge{-big, -big, big, big};
  EXPECT_TRUE(FillRect(c.dc(), &huge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
  EXPECT_EQ(c.At(15, 15), RGB(0, 0, 0));
  // Position plus size passes the int range and nothing falls on the bitmap, yet the call must
  // report success.
  EXPECT_TRUE(PatBlt(c.dc(), big - 1, big - 1, big, big, WHITENESS));
  EXPECT_TRUE(BitBlt(c.dc(), -big, -big, big, big, c.dc(), big, big, SRCCOPY));
  // Origin plus coordinate overflows an int as well.
  SetViewportOrgEx(c.dc(), big, big, nullptr);
  EXPECT_TRUE(PatBlt(c.dc(), big, big, 10, 10, WHITENESS));
  // The origin goes back to zero because Fill uses logical coordinates and would otherwise miss
  // the bitmap.
  SetViewportOrgEx(c.dc(), 0, 0, nullptr);
  c.Fill(RGB(255, 255, 255));
  MoveToEx(c.dc(), -big, 8, nullptr);
  // The line spans over four billion columns, of which 16 are visible.
  EXPECT_TRUE(LineTo(c.dc(), big, 8));  // across the whole plane, in no time
  EXPECT_EQ(c.At(0, 8), RGB(0, 0, 0));
  EXPECT_EQ(c.At(15, 8), RGB(0, 0, 0));
  EXPECT_EQ(c.At(8, 7), RGB(255, 255, 255));
  // This would take 100000 * 100000 * 4 bytes, about 40 GB.
  EXPECT_EQ(CreateBitmap(100000, 100000, 1, 32, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(-1, 5, 1, 1, nullptr), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(c.dc(), 0, 0), CreateCompatibleBitmap(c.dc(), 0, 5)) << "the stock 1x1 bitmap";
  HFONT f = gditest::MakeFont("Arial", -big);
  SelectObject(c.dc(), f);
  TEXTMETRICA tm;
  EXPECT_TRUE(GetTextMetricsA(c.dc(), &tm));
  // The font asks for an em of 2147483647 pixels; the resulting cell must stay within 4096.
  EXPECT_LE(tm.tmHeight, 4096);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
  EXPECT_FALSE(Emu::SetScreenSize(16384, 16384));
}

TEST(GdiExtremeInputTest, BadDibHeadersAreRefused) {
  gditest::Canvas c(4, 4);
  BITMAPINFO bmi{};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = 4;
  bmi.bmiHeader.biHeight = 4;
  bmi.bmiHeader.biPlanes = 1;
  // 64 bytes hold 4 rows of 4 pixels at 32 bits.
  unsigned char bits[64] = {};
  // None of these is a valid depth for uncompressed pixels. A depth of 64 would need 128 bytes,
  // twice the buffer, so it must be refused before pixels are read.
  for (WORD count : {WORD{0}, WORD{3}, WORD{7}, WORD{64}}) {
    bmi.bmiHeader.biBitCount = count;
    EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 4, bits, &bmi, DIB_RGB_COLORS), 0) << count;
  }
  bmi.bmiHeader.biBitCount = 8;
  // Eight bits is a valid depth, so the compression is what causes the refusal here.
  bmi.bmiHeader.biCompression = BI_RLE8;
  EXPECT_EQ(SetDIBits(c.dc(), c.bitmap(), 0, 4, bits, &bmi, DIB_RGB_COLORS), 0);
  bmi.bmiHeader.biCompression = BI_RGB;
  // Compression is valid again, leaving only the size wrong: 8 is shorter than any bitmap header.
  bmi.bmiHeader.biSize = 8;
  EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 4, 4, 0, 0, 4, 4, bits, &bmi, DIB_RGB_COLORS, SRCCOPY), 0);
}

}  // namespace
