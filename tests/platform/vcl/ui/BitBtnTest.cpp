// TBitBtn: the glyph beside its caption, its transparent colour, the
// disabled glyph, and clicks by the emulated mouse.
#include <gtest/gtest.h>

#include "vcl/Buttons.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "win32/Emulation.h"

namespace {

class BitBtnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(100, 100, 200, 100);
    Button = new TBitBtn(Form);
    Button->SetParent(Form);
    Button->SetBounds(10, 10, 120, 50);
    Button->SetCaption("&Add");
    // Two 12 x 12 glyphs side by side: red, then green; fuchsia corners
    // (the bottom-left pixel's colour) are transparent.
    TBitmap glyph;
    glyph.SetWidth(24);
    glyph.SetHeight(12);
    glyph.Canvas()->Brush()->SetColor(clFuchsia);
    glyph.Canvas()->FillRect(TRect(0, 0, 24, 12));
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect(TRect(2, 2, 10, 10));
    glyph.Canvas()->Brush()->SetColor(clLime);
    glyph.Canvas()->FillRect(TRect(14, 2, 22, 10));
    Button->SetGlyph(&glyph);
    Button->SetNumGlyphs(2);
    Form->Show();
    Emu::Pump();
  }
  void TearDown() override { delete Form; }
  // The bounds (client coordinates) of the pixels of one colour inside
  // the button's frame.
  TRect Extent(COLORREF color) {
    TRect r(1000, 1000, -1, -1);
    for (int y = 3; y < Button->Height() - 3; ++y)
      for (int x = 3; x < Button->Width() - 3; ++x) {
        TPoint s = Button->ClientToScreen(TPoint(x, y));
        if (Emu::ScreenPixel(s.x, s.y) != color) continue;
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1);
        r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
    return r;
  }
  TForm* Form = nullptr;
  TBitBtn* Button = nullptr;
};

TEST_F(BitBtnTest, TheGlyphSitsWhereTheLayoutSays) {
  struct Case {
    TButtonLayout Layout;
    const char* Name;
  } cases[] = {{blGlyphLeft, "left"}, {blGlyphRight, "right"}, {blGlyphTop, "top"}, {blGlyphBottom, "bottom"}};
  for (const Case& c : cases) {
    Button->SetLayout(c.Layout);
    Emu::Pump();
    const TRect glyph = Extent(RGB(255, 0, 0));
    const TRect text = Extent(GetSysColor(COLOR_BTNTEXT));
    ASSERT_EQ(glyph.Width(), 8) << c.Name;
    ASSERT_GT(text.Width(), 0) << c.Name;
    switch (c.Layout) {
      case blGlyphLeft: EXPECT_LT(glyph.right, text.left) << c.Name; break;
      case blGlyphRight: EXPECT_GT(glyph.left, text.right) << c.Name; break;
      case blGlyphTop: EXPECT_LT(glyph.bottom, text.top) << c.Name; break;
      case blGlyphBottom: EXPECT_GT(glyph.top, text.bottom) << c.Name; break;
    }
  }
  // The fuchsia corners never reach the screen.
  EXPECT_EQ(Extent(RGB(255, 0, 255)).right, -1);
}

TEST_F(BitBtnTest, AMarginPutsTheGlyphAtTheEdge) {
  Button->SetMargin(0);
  Emu::Pump();
  const TRect glyph = Extent(RGB(255, 0, 0));
  EXPECT_LE(glyph.left, 2 + 2 + 2);  // the frame (2), the face's inset and the glyph's transparent border (2)
  Button->SetMargin(-1);
  Emu::Pump();
  EXPECT_GT(Extent(RGB(255, 0, 0)).left, 20);  // centred with the caption
}

TEST_F(BitBtnTest, ADisabledButtonShowsTheSecondGlyph) {
  Button->SetEnabled(false);
  Emu::Pump();
  EXPECT_EQ(Extent(RGB(255, 0, 0)).right, -1);
  EXPECT_EQ(Extent(RGB(0, 255, 0)).Width(), 8);
}

TEST_F(BitBtnTest, AClickByTheMouseRunsOnClickOnce) {
  int clicks = 0;
  Button->SetOnClick([&](TObject*) { ++clicks; });
  TPoint inside = Button->ClientToScreen(TPoint(20, 20));
  Emu::Click(inside.x, inside.y);
  Emu::Pump();
  EXPECT_EQ(clicks, 1);
  // Pressed inside and released outside: no click.
  Emu::MouseMove(inside.x, inside.y);
  Emu::MouseDown();
  Emu::MouseMove(inside.x + 150, inside.y);
  Emu::MouseUp();
  Emu::Pump();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
