// DrawTextExA layout and prefixes, DrawStateA states.
#include <cstring>

#include "GdiTestSupport.h"

namespace {

using gditest::Canvas;
using gditest::MakeFont;

// Draws or measures short strings on a 200x60 white canvas, then judges the result by extents, ink
// boxes and pixel counts. The fixture puts a 13-pixel Arial and transparent mode into the canvas
// DC before each test, so the widths used as expected values come from the same font as the
// drawing. Tests that need another background refill the canvas first. Colour checks match exact
// values, so black, shadow grey and highlight white are counted separately.
class TextCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Fill(RGB(255, 255, 255));
    font = MakeFont("Arial", -13);
    SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
  }
  void TearDown() override {
    // The font has to leave the DC before it is deleted. The canvas is a member, so its DC still
    // exists here and is destroyed only after TearDown.
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
  int Width(const char* s) {
    SIZE size;
    GetTextExtentPoint32A(canvas.dc(), s, static_cast<int>(std::strlen(s)), &size);
    return size.cx;
  }
  int Draw(const char* s, RECT& r, UINT fmt) {
    // DrawTextExA takes a writable buffer, hence the copy of the literal. The -1 makes it read up
    // to the terminator, and with DT_CALCRECT it writes the measured size back into r.
    std::string copy(s);
    return DrawTextExA(canvas.dc(), copy.data(), -1, &r, fmt, nullptr);
  }
  Canvas canvas{200, 60};
  HFONT font = nullptr;
};

TEST_F(TextCanvas, CalcRectMeasuresWithoutPrefixMarks) {
  // The rectangle starts empty at (10, 10), so width and height are read as differences and not as
  // right and bottom.
  RECT r{10, 10, 10, 10};
  int h = Draw("&File", r, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(r.right - r.left, Width("File"));
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.dc(), &tm);
  EXPECT_EQ(h, tm.tmHeight);
  EXPECT_EQ(r.bottom - r.top, tm.tmHeight);
  // InkBox returns all zeros when no pixel differs from the background, so right == 0 means the
  // canvas is untouched.
  EXPECT_EQ(canvas.InkBox(RGB(255, 255, 255)).right, 0) << "CALCRECT draws nothing";
  RECT r2{0, 0, 0, 0};
  // "&&" stands for one literal ampersand; with DT_NOPREFIX below, both characters are measured.
  Draw("A&&B", r2, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(r2.right, Width("A&B"));
  RECT r3{0, 0, 0, 0};
  Draw("A&&B", r3, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(r3.right, Width("A&&B"));
  RECT r4{0, 0, 0, 0};
  // Without DT_SINGLELINE the newline starts a second line, so the height doubles.
  Draw("one\ntwo", r4, DT_CALCRECT);
  EXPECT_EQ(r4.bottom, 2 * tm.tmHeight);
}

TEST_F(TextCanvas, CenterAndVCenterPlaceTheTextInTheMiddle) {
  RECT r{0, 0, 200, 60};
  Draw("Mid", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT ink = canvas.InkBox(RGB(255, 255, 255));
  int cx = (ink.left + ink.right) / 2, cy = (ink.top + ink.bottom) / 2;
  EXPECT_NEAR(cx, 100, 3);
  // The ink box holds only the glyphs, not the full line cell, so its centre may lie a little off
  // row 30.
  EXPECT_NEAR(cy, 30, 4);
}

TEST_F(TextCanvas, RightAlignEndsAtTheRightEdge) {
  RECT r{0, 0, 150, 20};
  Draw("Right", r, DT_RIGHT | DT_SINGLELINE);
  RECT ink = canvas.InkBox(RGB(255, 255, 255));
  // The box's right side is exclusive: 150 means the last inked column is 149.
  EXPECT_LE(ink.right, 150);
  EXPECT_GE(ink.right, 145);
}

TEST_F(TextCanvas, PrefixUnderlinesOnlyTheMnemonic) {
  RECT plain{0, 0, 200, 30}, marked{0, 30, 200, 60};
  Draw("Save", plain, DT_SINGLELINE);
  // Both strings have the same letters at the same x, 30 rows apart, so subtracting the counts
  // leaves the underline.
  Draw("&Save", marked, DT_SINGLELINE);
  // The marked line has extra ink, all of it below the baseline under "S".
  int extra = canvas.Count(RGB(0, 0, 0), RECT{0, 30, 200, 60}) - canvas.Count(RGB(0, 0, 0), RECT{0, 0, 200, 30});
  EXPECT_GE(extra, Width("S") - 2);
  TEXTMETRICA tm;
  GetTextMetricsA(canvas.dc(), &tm);
  int underlineRow = -1;
  // Row 30 + tmAscent is the first below the baseline. "Save" has no descenders, so a nearly full
  // row under "S" there must be the underline; -1 remains if none is found.
  for (int y = 30 + tm.tmAscent; y < 30 + tm.tmHeight; ++y)
    if (canvas.Count(RGB(0, 0, 0), RECT{0, y, Width("S"), y + 1}) >= Width("S") - 1) underlineRow = y;
  EXPECT_GE(underlineRow, 30 + tm.tmAscent);
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0), RECT{Width("S") + 1, underlineRow, 200, underlineRow + 1}), 0);
}

TEST_F(TextCanvas, DrawStatePrefixTextUnderlinesTheMnemonic) {
  DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>("Edit"), 0, 0, 0, 0, 0, DST_PREFIXTEXT);
  DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>("&Edit"), 0, 0, 30, 0, 0, DST_PREFIXTEXT);
  // This third copy goes to the right half as plain text, where the ampersand is drawn as a glyph.
  DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>("&Edit"), 0, 100, 30, 0, 0, DST_TEXT);
  int plain = canvas.Count(RGB(0, 0, 0), RECT{0, 0, 100, 30});
  int prefixed = canvas.Count(RGB(0, 0, 0), RECT{0, 30, 100, 60});
  EXPECT_GE(prefixed - plain, Width("E") - 2);
  EXPECT_GT(canvas.Count(RGB(0, 0, 0), RECT{100, 30, 200, 60}), prefixed) << "DST_TEXT shows the '&'";
}

TEST_F(TextCanvas, DisabledStatePaintsHighlightThenShadow) {
  // On the white background from SetUp the white highlight could not be told from the canvas, so
  // grey is used.
  canvas.Fill(RGB(192, 192, 192));
  DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>("Disabled"), 0, 10, 10, 0, 0,
             DST_PREFIXTEXT | DSS_DISABLED);
  RECT all{0, 0, 200, 60};
  int shadow = canvas.Count(RGB(128, 128, 128), all), light = canvas.Count(RGB(255, 255, 255), all);
  EXPECT_GT(shadow, 20);
  EXPECT_GT(light, 5);
  EXPECT_EQ(canvas.Count(RGB(0, 0, 0), all), 0);
  // The highlight sits one pixel right and below the shadow: the ink's
  // bottom-right edge is highlight.
  RECT ink = canvas.InkBox(RGB(192, 192, 192));
  EXPECT_EQ(canvas.Count(RGB(128, 128, 128), RECT{0, ink.bottom - 1, 200, ink.bottom}), 0);
}

TEST_F(TextCanvas, DrawStateBitmapNormalAndDisabled) {
  Canvas image(4, 4);
  image.Fill(RGB(255, 255, 255));
  SetPixel(image.dc(), 1, 1, RGB(200, 0, 0));
  canvas.Fill(RGB(192, 192, 192));
  EXPECT_TRUE(DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(image.bitmap()), 0, 10, 10, 0, 0,
                         DST_BITMAP));
  EXPECT_EQ(canvas.At(11, 11), RGB(200, 0, 0));
  EXPECT_EQ(canvas.At(10, 10), RGB(255, 255, 255));
  DrawStateA(canvas.dc(), nullptr, nullptr, reinterpret_cast<LPARAM>(image.bitmap()), 0, 30, 10, 0, 0,
             DST_BITMAP | DSS_DISABLED);
  // The dark image pixel (1, 1) lands at (31, 11) in shadow colour and its highlight at (32, 12).
  // White image pixels leave the grey background, as (30, 10) shows.
  EXPECT_EQ(canvas.At(31, 11), RGB(128, 128, 128));
  EXPECT_EQ(canvas.At(32, 12), RGB(255, 255, 255));
  EXPECT_EQ(canvas.At(30, 10), RGB(192, 192, 192));
  EXPECT_FALSE(DrawStateA(canvas.dc(), nullptr, nullptr, 12345, 0, 0, 0, 0, 0, DST_BITMAP));
}

}  // namespace
