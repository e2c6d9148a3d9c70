// Fonts: metrics, extents, raster face names, weight and upward text.
#include <cstring>

#include "GdiTestSupport.h"

namespace {

using gditest::Canvas;
using gditest::MakeFont;

// Checks font metrics, text extents and the pixels that text output leaves. The two helpers select
// a font for one query and put the previous one back, so their callers can delete the font
// straight away. Tests that draw keep the font selected and must swap in the stock system font
// before deleting theirs. One parameterised test repeats the same checks for raster and TrueType
// face names.
TEXTMETRICA MetricsOf(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  return tm;
}

SIZE ExtentOf(HDC dc, HFONT font, const char* text) {
  HGDIOBJ old = SelectObject(dc, font);
  // The size starts at zero, so a failed measurement gives 0 and fails the greater-than checks of
  // the callers.
  SIZE s{};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &s);
  SelectObject(dc, old);
  return s;
}

TEST(FontTest, ExtentHeightIsTheCellHeightAndGrowsWithSize) {
  Canvas c(4, 4);
  int lastHeight = 0, lastWidth = 0;
  // The heights must run from small to large, because each pass expects a strictly larger extent
  // than the one before.
  for (int height : {-8, -11, -13, -16, -24}) {
    HFONT f = MakeFont("Arial", height);
    TEXTMETRICA tm = MetricsOf(c.dc(), f);
    SIZE s = ExtentOf(c.dc(), f, "File");
    EXPECT_EQ(s.cy, tm.tmHeight) << height;
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    // A negative height asks for the em height, which is the cell without internal leading: for
    // -13 the difference must be 13.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height) << "em height in pixels";
    EXPECT_GT(s.cy, lastHeight);
    EXPECT_GT(s.cx, lastWidth);
    lastHeight = s.cy;
    lastWidth = s.cx;
    DeleteObject(f);
  }
}

TEST(FontTest, PositiveHeightIsTheCellHeight) {
  Canvas c(4, 4);
  for (int height : {12, 16, 20}) {
    HFONT f = MakeFont("Times New Roman", height);
    // A positive height asks for the whole cell, internal leading included, so tmHeight equals it
    // directly.
    EXPECT_EQ(MetricsOf(c.dc(), f).tmHeight, height);
    DeleteObject(f);
  }
}

// Pairs a face name with whether its metrics must carry the TMPF_TRUETYPE bit.
struct FaceCase {
  const char* face;
  bool trueType;
};

class FaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTest, RasterFacesReportNoTrueTypeAndStillDrawText) {
  Canvas c(60, 20);
  c.Fill(RGB(255, 255, 255));
  HFONT f = MakeFont(GetParam().face, -11);
  TEXTMETRICA tm = MetricsOf(c.dc(), f);
  EXPECT_EQ((tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0, GetParam().trueType);
  // MetricsOf has put the old font back, so the font is selected again for drawing.
  SelectObject(c.dc(), f);
  TextOutA(c.dc(), 2, 2, "Abc", 3);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  EXPECT_GT(c.Count(RGB(0, 0, 0), RECT{0, 0, 60, 20}), 10);
  char name[LF_FACESIZE];
  GetTextFaceA(c.dc(), LF_FACESIZE, name);
  DeleteObject(f);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceTest,
                         ::testing::Values(FaceCase{"MS Sans Serif", false}, FaceCase{"Small Fonts", false},
                                           FaceCase{"System", false}, FaceCase{"Courier", false},
                                           FaceCase{"MS Serif", false}, FaceCase{"Arial", true},
                                           FaceCase{"Times New Roman", true}, FaceCase{"Courier New", true},
                                           FaceCase{"Tahoma", true}));

TEST(FontTest, BoldIsWiderAndWeightIsReported) {
  Canvas c(4, 4);
  HFONT normal = MakeFont("Arial", -13), bold = MakeFont("Arial", -13, FW_BOLD);
  // Face, height and text are equal, so only the weight can make the difference.
  EXPECT_GT(ExtentOf(c.dc(), bold, "Menu Items").cx, ExtentOf(c.dc(), normal, "Menu Items").cx);
  EXPECT_EQ(MetricsOf(c.dc(), bold).tmWeight, FW_BOLD);
  DeleteObject(normal);
  DeleteObject(bold);
}

TEST(FontTest, EscapementNinetyDrawsUpwardInATallNarrowBox) {
  Canvas c(40, 200);
  c.Fill(RGB(255, 255, 255));
  // Escapement is in tenths of a degree, so 900 is a quarter turn anticlockwise. MakeFont passes
  // it as the orientation too, which turns the glyphs with the line.
  HFONT up = MakeFont("Arial", -16, FW_BOLD, 900);
  SelectObject(c.dc(), up);
  SetBkMode(c.dc(), TRANSPARENT);
  SIZE s;
  GetTextExtentPoint32A(c.dc(), "Side bar text", 13, &s);
  TEXTMETRICA tm;
  GetTextMetricsA(c.dc(), &tm);
  // Text starts at row 190 and runs upward, so its extent s.cx is used up in rows: the top may
  // reach 190 - s.cx. The cell height spreads to the right from x = 0, which bounds ink.right by
  // tmHeight.
  TextOutA(c.dc(), 0, 190, "Side bar text", 13);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  RECT ink = c.InkBox(RGB(255, 255, 255));
  EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left));
  EXPECT_LE(ink.bottom, 191);
  EXPECT_GE(ink.top, 190 - s.cx - 1);
  EXPECT_GE(ink.left, 0);
  EXPECT_LE(ink.right, tm.tmHeight);
  DeleteObject(up);
}

TEST(TextOutTest, OpaqueModeFillsTheCellWithTheBackgroundColour) {
  Canvas c(100, 30);
  c.Fill(RGB(255, 255, 255));
  HFONT f = MakeFont("Arial", -12);
  SelectObject(c.dc(), f);
  SetBkColor(c.dc(), RGB(0, 0, 128));
  SetTextColor(c.dc(), RGB(255, 255, 0));
  SIZE s;
  GetTextExtentPoint32A(c.dc(), "Open", 4, &s);
  TextOutA(c.dc(), 5, 5, "Open", 4);
  RECT cell{5, 5, 5 + s.cx, 5 + s.cy};
  int area = s.cx * s.cy;
  int bk = c.Count(RGB(0, 0, 128), cell), ink = c.Count(RGB(255, 255, 0), cell);
  // Each pixel of the cell must be exactly the text or the background colour; a blended edge pixel
  // would break this sum.
  EXPECT_EQ(bk + ink, area);
  EXPECT_GT(ink, 10);
  EXPECT_EQ(c.At(4, 5), RGB(255, 255, 255));
  // Transparent mode leaves the background alone.
  c.Fill(RGB(255, 255, 255));
  // The background colour is still set to dark blue, but this mode stops text output from using
  // it.
  SetBkMode(c.dc(), TRANSPARENT);
  TextOutA(c.dc(), 5, 5, "Open", 4);
  EXPECT_EQ(c.Count(RGB(0, 0, 128), cell), 0);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

TEST(TextOutTest, ExtTextOutOpaqueAndClipped) {
  Canvas c(60, 30);
  c.Fill(RGB(255, 255, 255));
  HFONT f = MakeFont("Arial", -20);
  SelectObject(c.dc(), f);
  SetBkColor(c.dc(), RGB(0, 128, 0));
  RECT r{10, 5, 20, 25};
  // The text starts at x = 0, left of r, so without clipping the first W would put black ink into
  // the strip checked below. Row 24 is the last one inside r, as bottom is exclusive.
  ExtTextOutA(c.dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "WWWW", 4, nullptr);
  EXPECT_EQ(c.At(15, 24), RGB(0, 128, 0));
  RECT outside{0, 0, 10, 30};
  EXPECT_EQ(c.Count(RGB(0, 0, 0), outside), 0);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

TEST(TextOutTest, Utf8AndCodePageTextMeasureByCharacter) {
  Canvas c(4, 4);
  HFONT f = MakeFont("Arial", -12);
  SelectObject(c.dc(), f);
  SIZE utf8{}, latin{};
  // Eight bytes encode four two-byte characters, so the width is held under 4 * 14 = 56 pixels.
  GetTextExtentPoint32A(c.dc(), "\xD0\xA4\xD0\xB0\xD0\xB9\xD0\xBB", 8, &utf8);  // "Файл"
  // These bytes do not form valid UTF-8, yet they must still measure to some width.
  GetTextExtentPoint32A(c.dc(), "\xC6\xE0\xE9\xEB", 4, &latin);                  // 4 single bytes
  EXPECT_GT(utf8.cx, 0);
  EXPECT_LT(utf8.cx, 4 * 14);
  EXPECT_GT(latin.cx, 0);
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

}  // namespace
