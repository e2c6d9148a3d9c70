// Every named raster operation, and $E20746, evaluated on chosen pixels
// against its formula over pattern, source and destination.
#include <functional>

#include "GdiTestSupport.h"

namespace {

using gditest::Canvas;

// A raster operation with its formula. The arguments come in the order pattern, source,
// destination, and the result may carry stray bits above the 24 colour bits, which the test masks
// off.
struct RopCase {
  const char* name;
  DWORD rop;
  std::function<uint32_t(uint32_t p, uint32_t s, uint32_t d)> expect;
};

const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, [](uint32_t, uint32_t s, uint32_t) { return s; }},
    {"SRCPAINT", SRCPAINT, [](uint32_t, uint32_t s, uint32_t d) { return s | d; }},
    {"SRCAND", SRCAND, [](uint32_t, uint32_t s, uint32_t d) { return s & d; }},
    {"SRCINVERT", SRCINVERT, [](uint32_t, uint32_t s, uint32_t d) { return s ^ d; }},
    {"SRCERASE", SRCERASE, [](uint32_t, uint32_t s, uint32_t d) { return s & ~d; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](uint32_t, uint32_t s, uint32_t) { return ~s; }},
    {"NOTSRCERASE", NOTSRCERASE, [](uint32_t, uint32_t s, uint32_t d) { return ~(s | d); }},
    {"MERGECOPY", MERGECOPY, [](uint32_t p, uint32_t s, uint32_t) { return p & s; }},
    {"MERGEPAINT", MERGEPAINT, [](uint32_t, uint32_t s, uint32_t d) { return ~s | d; }},
    {"PATCOPY", PATCOPY, [](uint32_t p, uint32_t, uint32_t) { return p; }},
    {"PATPAINT", PATPAINT, [](uint32_t p, uint32_t s, uint32_t d) { return p | ~s | d; }},
    {"PATINVERT", PATINVERT, [](uint32_t p, uint32_t, uint32_t d) { return p ^ d; }},
    {"DSTINVERT", DSTINVERT, [](uint32_t, uint32_t, uint32_t d) { return ~d; }},
    {"BLACKNESS", BLACKNESS, [](uint32_t, uint32_t, uint32_t) { return 0u; }},
    {"WHITENESS", WHITENESS, [](uint32_t, uint32_t, uint32_t) { return 0xFFFFFFu; }},
    {"DSPDxax", 0x00E20746, [](uint32_t p, uint32_t s, uint32_t d) { return (s & p) | (~s & d); }},
};

class RasterOpTest : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOpTest, MatchesItsFormulaOnChosenPixels) {
  const RopCase& c = GetParam();
  // In the red channel the pattern F0, source CC and destination AA run through all eight
  // combinations of three input bits, so the red result is the operation's whole truth table. For
  // $E20746 it is (CC & F0) | (~CC & AA) = C0 | 22 = E2. The other two pixels add black on white
  // and white on black.
  const COLORREF pattern = RGB(0xF0, 0x3C, 0xA5);
  const COLORREF sources[] = {RGB(0xCC, 0x0F, 0x55), RGB(0, 0, 0), RGB(255, 255, 255)};
  const COLORREF dests[] = {RGB(0xAA, 0x33, 0x69), RGB(255, 255, 255), RGB(0, 0, 0)};
  Canvas src(3, 1), dst(3, 1);
  for (int i = 0; i < 3; ++i) {
    SetPixel(src.dc(), i, 0, sources[i]);
    SetPixel(dst.dc(), i, 0, dests[i]);
  }
  HBRUSH brush = CreateSolidBrush(pattern);
  // The pattern operand comes from the brush selected in the destination DC, so it has to be
  // selected before the copy.
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  ASSERT_TRUE(BitBlt(dst.dc(), 0, 0, 3, 1, src.dc(), 0, 0, c.rop));
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
  // The mask drops the top byte: inverting black gives FFFFFFFF, whereas a white COLORREF is
  // 00FFFFFF.
  for (int i = 0; i < 3; ++i) {
    // COLORREF and the formula agree bitwise, whatever the byte order.
    COLORREF want = c.expect(pattern, sources[i], dests[i]) & 0xFFFFFF;
    EXPECT_EQ(dst.At(i, 0), want) << c.name << " pixel " << i;
  }
}

// The name field becomes part of the test's name, so names in the table must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(NamedRops, RasterOpTest, ::testing::ValuesIn(kRops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PatBltTest, PatternOnlyCodesWorkAndSourceCodesFail) {
  Canvas c(4, 4);
  c.Fill(RGB(10, 20, 30));
  HBRUSH brush = CreateSolidBrush(RGB(200, 100, 50));
  SelectObject(c.dc(), brush);
  EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 2, 4, PATCOPY));
  EXPECT_TRUE(PatBlt(c.dc(), 2, 0, 2, 4, PATINVERT));
  // PatBlt has no source bitmap, so an operation that needs one is refused. The pixel checks that
  // follow also show that the refused call left both halves as they were.
  EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 4, 4, SRCCOPY));
  EXPECT_EQ(c.At(1, 1), RGB(200, 100, 50));
  // The right half is inverted with the brush: 200^10 = 194, 100^20 = 112, 50^30 = 44.
  EXPECT_EQ(c.At(3, 3), RGB(200 ^ 10, 100 ^ 20, 50 ^ 30));
  // Selecting a stock brush releases the created one, which can then be deleted.
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
}

TEST(PatBltTest, NegativeExtentsCoverTheSameArea) {
  Canvas c(6, 6);
  c.Fill(RGB(0, 0, 0));
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  // Negative extents run back from the start point, which is itself left out: 4 and -2 cover
  // columns and rows 2 and 3.
  PatBlt(c.dc(), 4, 4, -2, -2, PATCOPY);
  EXPECT_EQ(c.At(2, 2), RGB(255, 255, 255));
  EXPECT_EQ(c.At(3, 3), RGB(255, 255, 255));
  EXPECT_EQ(c.At(4, 4), RGB(0, 0, 0));
  EXPECT_EQ(c.At(1, 1), RGB(0, 0, 0));
}

TEST(BitBltTest, OverlappingCopyOnOneBitmapMovesPixelsIntact) {
  Canvas c(8, 8);
  // Each pixel encodes its own position in its colour, so a copied pixel tells where it came from.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) SetPixel(c.dc(), x, y, RGB(x * 10, y * 10, 0));
  // Source columns 0 to 5 and target columns 1 to 6 overlap, as do the rows. A plain copy from the
  // top left would overwrite pixels before reading them. The pixel at (6, 6) must hold what was at
  // (5, 4), which is (50, 40, 0).
  BitBlt(c.dc(), 1, 2, 6, 5, c.dc(), 0, 0, SRCCOPY);  // down-right
  EXPECT_EQ(c.At(1, 2), RGB(0, 0, 0));
  EXPECT_EQ(c.At(6, 6), RGB(50, 40, 0));
  // The opposite direction needs the opposite copying order, so both cases are covered.
  BitBlt(c.dc(), 0, 0, 6, 5, c.dc(), 1, 2, SRCCOPY);  // back up-left
  EXPECT_EQ(c.At(5, 4), RGB(50, 40, 0));
}

TEST(BitBltTest, HatchBrushPaintsLinesAndBackground) {
  Canvas c(8, 8);
  c.Fill(RGB(0, 255, 0));
  HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, RGB(255, 0, 0));
  SetBkColor(c.dc(), RGB(0, 0, 255));
  RECT r{0, 0, 8, 8};
  FillRect(c.dc(), &r, hatch);
  // One full row of 8 pixels is hatch line and the other 56 take the DC's background colour.
  // Together they make 64, so nothing of the green fill is left.
  EXPECT_EQ(c.Count(RGB(255, 0, 0), r), 8);
  EXPECT_EQ(c.Count(RGB(0, 0, 255), r), 56);
  DeleteObject(hatch);
}

}  // namespace
