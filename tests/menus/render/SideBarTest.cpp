// The side bar: gradient bands, the tiled picture, the plain colour, the
// turned caption font and its fallback, the cache with its owner, and the
// error that any failure while building or copying it becomes.
#include "RenderFixtures.h"
#include "ZORMenuConst.h"

namespace {

// ---------------------------------------------------------------- gradient

class Gradient : public ::testing::Test {
 protected:
  // Paints the gradient Count bands from From to To into a 2-pixel-wide
  // bitmap of Height rows.
  std::vector<TColor> Rows(TColor From, TColor To, Byte Count, int32_t Height) {
    FSubMenu.SetBarColor(From);
    FSubMenu.BarAsGradient()->SetFadeToColor(To);
    FSubMenu.BarAsGradient()->SetColorCount(Count);
    TBitmap target;
    FillBitmap(target, 2, Height, clFuchsia);
    FSubMenu.BarAsGradient()->Draw(target.Canvas()->Handle(), 2, Height);
    std::vector<TColor> rows;
    for (int32_t y = 0; y < Height; ++y) rows.push_back(target.Canvas()->Pixels(1, y));
    return rows;
  }
  // The first rows of the runs of equal colours.
  static std::vector<int32_t> RunStarts(const std::vector<TColor>& Rows) {
    std::vector<int32_t> starts{0};
    for (size_t y = 1; y < Rows.size(); ++y)
      if (Rows[y] != Rows[y - 1]) starts.push_back(static_cast<int32_t>(y));
    return starts;
  }
  TZORSubMenu FSubMenu{nullptr, nullptr};
};

TEST_F(Gradient, ThirtyTwoBandsOf320Rows) {
  std::vector<TColor> rows = Rows(clBlack, clRed, 32, 320);
  std::vector<int32_t> starts = RunStarts(rows);
  // Band 0 covers row 0 only; rows 1 to 9 keep the plain fill (pure black).
  ASSERT_GE(starts.size(), 6u);
  EXPECT_EQ(std::vector<int32_t>(starts.begin(), starts.begin() + 6), (std::vector<int32_t>{0, 1, 10, 21, 31, 41}));
  EXPECT_EQ(rows[0], static_cast<TColor>(RGB(1, 1, 1)));
  EXPECT_EQ(rows[5], clBlack);
  EXPECT_EQ(starts[6], 52);
  EXPECT_EQ(starts[starts.size() - 2], 299);
  EXPECT_EQ(starts.back(), 309);
  // The band starting at 309 runs to the bottom; the pure end colour does not show.
  EXPECT_EQ(rows[319], static_cast<TColor>(RGB(247, 1, 1)));
}

TEST_F(Gradient, RedComponentsOfTheBands) {
  // 330 rows: the same bands as 320 (BH = 10), and the last one shows.
  std::vector<TColor> rows = Rows(clBlack, clRed, 32, 330);
  struct Band {
    int32_t row, red;
  } bands[] = {{0, 1}, {10, 8}, {21, 16}, {31, 25}, {309, 247}, {320, 255}, {329, 255}};
  for (const Band& b : bands) EXPECT_EQ(rows[b.row], static_cast<TColor>(RGB(b.red, 1, 1))) << "row " << b.row;
  int previous = 0;
  for (int32_t start : RunStarts(rows)) {
    if (start == 1) continue;  // the plain fill between band 0 and band 1
    EXPECT_GT(GetRValue(rows[start]), previous) << "row " << start;
    previous = GetRValue(rows[start]);
  }
}

TEST_F(Gradient, TwoBands) {
  std::vector<TColor> rows = Rows(clNavy, clSilver, 2, 320);
  struct Span {
    int32_t from, to;
    TColor color;
  } spans[] = {{0, 159, static_cast<TColor>(RGB(1, 1, 128))}, {160, 239, clNavy}, {240, 319, clSilver}};
  for (const Span& s : spans)
    for (int32_t y = s.from; y <= s.to; ++y) ASSERT_EQ(rows[y], s.color) << "row " << y;
}

TEST_F(Gradient, NoBandsBelowTwo) {
  for (Byte count : {0, 1}) {
    std::vector<TColor> rows = Rows(clBlack, clRed, count, 50);
    EXPECT_EQ(RunStarts(rows), std::vector<int32_t>{0}) << int(count);
    EXPECT_EQ(rows[0], clBlack);
  }
}

// ---------------------------------------------------------------- side bar

class SideBar : public RenderTest {
 protected:
  SideBar() {
    SetFonts("Arial", 10);
    FParent = Add(Root(), "Parent");
    FItems = AddAll(FParent, {"One", "Two", "Three", "Four", "Five"});
    Details()->SetEnabled(true);
    Details()->SetBarEnabled(true);
  }
  TZORSubMenu* Details() { return FParent->SubMenuDetails(); }
  // Paints the submenu; the bar's height is the sum of the entries' heights.
  void Paint() { FRects = PaintSubmenu(FParent, FTarget); }

  TZORMenuItem* FParent;
  std::vector<TZORMenuItem*> FItems;
  std::vector<TRect> FRects;
  TBitmap FTarget;
};

TEST_F(SideBar, PlainColourBuildsTheCacheOnce) {
  Details()->SetBarColor(clMaroon);
  Paint();
  EXPECT_EQ(FRects.back().bottom, 95);
  EXPECT_EQ(SideBarCacheOwner(), FParent);
  EXPECT_EQ(SideBarCacheImage()->Width(), 15);
  EXPECT_EQ(SideBarCacheImage()->Height(), 95);
  for (int32_t y : {0, 40, 94}) {
    EXPECT_EQ(Pixel(FTarget, 0, y), clMaroon) << y;
    EXPECT_EQ(Pixel(FTarget, 14, y), clMaroon) << y;
    EXPECT_NE(Pixel(FTarget, 15, y), clMaroon) << y;
  }
}

TEST_F(SideBar, TiledPictureAtItsTiles) {
  TBitmap tile;
  FillBitmap(tile, 10, 10, clLime);
  tile.Canvas()->SetPixels(0, 0, clRed);
  Details()->SetBarBackground(&tile);
  Details()->BarAsGradient()->SetActive(true);  // the picture takes precedence
  Paint();
  for (int32_t y = 0; y <= 90; y += 10) {
    EXPECT_EQ(Pixel(FTarget, 0, y), clRed) << y;
    EXPECT_EQ(Pixel(FTarget, 10, y), clRed) << y;
    EXPECT_EQ(Pixel(FTarget, 5, y + 4), clLime) << y;
    EXPECT_EQ(Pixel(FTarget, 14, y + 4), clLime) << y;
  }
  EXPECT_EQ(Pixel(FTarget, 14, 94), clLime);
}

TEST_F(SideBar, GradientOverTheWholeSubmenu) {
  Details()->SetBarColor(clBlack);
  Details()->BarAsGradient()->SetFadeToColor(clRed);
  Details()->BarAsGradient()->SetActive(true);
  Paint();
  // 95 rows in 32 bands: BH = 3, band 0 is 0 rows high, band 30 starts at
  // row 93; the slices of the five entries join up into one gradient.
  int previous = 0;
  for (int32_t y = 0; y < 95; ++y) {
    TColor c = Pixel(FTarget, 3, y);
    ASSERT_LE(GetGValue(c) + GetBValue(c), 2) << y;
    ASSERT_GE(GetRValue(c), previous) << y;
    previous = GetRValue(c);
  }
  EXPECT_EQ(Pixel(FTarget, 3, 0), clBlack);
  EXPECT_EQ(Pixel(FTarget, 3, 94), static_cast<TColor>(RGB(247, 1, 1)));
}

TEST_F(SideBar, CaptionFontAndItsHeight) {
  struct Case {
    int dpi;
    Byte size;
    int32_t lfHeight;
  } cases[] = {{96, 8, -11}, {96, 12, -16}, {120, 8, -13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi, " << int(c.size) << " pt");
    Emu::SetScreenDpi(c.dpi);
    Details()->SetBarFontSize(c.size);
    Details()->SetBarCaption("Caption");
    Paint();
    LOGFONTA font = SideBarCacheImage()->Canvas()->Font()->LogFont();
    EXPECT_EQ(font.lfHeight, c.lfHeight);
    EXPECT_EQ(font.lfEscapement, 900);
    EXPECT_EQ(font.lfOrientation, 900);
    EXPECT_EQ(font.lfWeight, 700);
  }
}

TEST_F(SideBar, RasterFacesFallBackToBoldArial) {
  struct Case {
    const char* face;
    const char* used;
  } cases[] = {{"MS Sans Serif", "Arial"}, {"Small Fonts", "Arial"}, {"Times New Roman", "Times New Roman"},
               {"Courier New", "Courier New"}};
  for (const Case& c : cases) {
    Details()->SetBarFontname(c.face);
    Paint();
    EXPECT_EQ(SideBarCacheImage()->Canvas()->Font()->Name(), c.used) << c.face;
    EXPECT_TRUE(SideBarCacheImage()->Canvas()->Font()->Style().Contains(fsBold)) << c.face;
  }
}

TEST_F(SideBar, CaptionRunsUpFromTheBottom) {
  Details()->SetBarColor(clNavy);
  Details()->SetBarFontColor(clWhite);
  Details()->SetBarFontSize(8);
  Details()->SetBarCaption("Bar");
  Paint();
  int32_t top = 95, bottom = -1;
  for (int32_t y = 0; y < 95; ++y)
    for (int32_t x = 0; x < 15; ++x)
      if (Pixel(FTarget, x, y) == clWhite) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(bottom, 0) << "no caption";
  EXPECT_LE(bottom, 93);
  EXPECT_GE(bottom, 85);
  EXPECT_GT(top, 50);  // a short caption: it neither starts at the top nor is centred
}

TEST_F(SideBar, ChangingBarColorRebuildsTheCache) {
  Details()->SetBarColor(clNavy);
  Paint();
  EXPECT_EQ(Pixel(FTarget, 2, 50), clNavy);
  Details()->SetBarColor(clGreen);
  EXPECT_EQ(SideBarCacheOwner(), nullptr);
  Paint();
  EXPECT_EQ(SideBarCacheOwner(), FParent);
  EXPECT_EQ(Pixel(FTarget, 2, 50), clGreen);
}

TEST_F(SideBar, AGrownSubmenuGetsATallerBar) {
  Details()->SetBarColor(clNavy);
  Paint();
  Add(FParent, "Six");
  Paint();
  EXPECT_EQ(SideBarCacheImage()->Height(), 114);
  EXPECT_EQ(Pixel(FTarget, 2, 112), clNavy);
}

TEST_F(SideBar, NoBarWithoutEnabled) {
  Details()->SetBarColor(clNavy);
  Details()->SetEnabled(false);
  Paint();
  EXPECT_EQ(SideBarCacheOwner(), nullptr);
  for (int32_t y : {0, 50, 94}) EXPECT_EQ(Pixel(FTarget, 2, y), Rgb(clMenu)) << y;
}

TEST_F(SideBar, FailuresBecomeErrorDrawingMenus) {
  Details()->SetBarColor(clNavy);
  for (TZORMenuItem* item : FItems) Measure(item);
  FItems[4]->SetMeasuredHeight(1 << 30);  // a bar image too large to make
  FillBitmap(FTarget, 60, 40, clFuchsia);
  try {
    Draw(FItems[0], FTarget, TRect(0, 0, 60, 19));
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), SZORErrorDrawingMenus);
  }
  // The owner stays; the entry was still copied to the target.
  EXPECT_EQ(SideBarCacheOwner(), FParent);
  EXPECT_EQ(Pixel(FTarget, 30, 10), Rgb(clMenu));
  EXPECT_EQ(Pixel(FTarget, 30, 25), clFuchsia);
}

TEST_F(SideBar, NoCacheImageIsAnErrorToo) {
  FinalizeSideBarCache();
  FillBitmap(FTarget, 60, 19, clFuchsia);
  EXPECT_THROW(Draw(FItems[0], FTarget, TRect(0, 0, 60, 19)), Exception);
  EXPECT_EQ(Pixel(FTarget, 30, 10), Rgb(clMenu));
  InitializeSideBarCache();
}

}  // namespace
