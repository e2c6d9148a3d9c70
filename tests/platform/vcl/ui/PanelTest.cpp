// TPanel: where its caption goes and how its bevels and border inset the
// controls aligned inside it.
#include <gtest/gtest.h>

#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "win32/Emulation.h"

namespace {

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(50, 50, 300, 120);
    Panel = new TPanel(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(0, 0, 300, 40);
    Form->Show();
  }
  // The form owns the panel and whatever else a test creates with it as owner, so this one delete
  // frees them all.
  void TearDown() override { delete Form; }
  // The horizontal extent of the caption's (text-coloured) pixels.
  std::pair<int, int> CaptionExtent() {
    Emu::Pump();
    int left = 1000, right = -1;
    for (int y = 2; y < Panel->Height() - 2; ++y)
      for (int x = 2; x < Panel->Width() - 2; ++x) {
        TPoint s = Panel->ClientToScreen(TPoint(x, y));
        if (Emu::ScreenPixel(s.x, s.y) != GetSysColor(COLOR_BTNTEXT)) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    return {left, right};
  }
  TForm* Form = nullptr;
  TPanel* Panel = nullptr;
};

TEST_F(PanelTest, TheCaptionFollowsTheAlignment) {
  Panel->SetCaption("Caption");
  auto [cl, cr] = CaptionExtent();
  // The middle of the extent is compared with a tolerance of 2, since glyph edges and integer
  // division shift it slightly.
  EXPECT_NEAR((cl + cr) / 2, Panel->Width() / 2, 2);
  Panel->SetAlignment(taLeftJustify);
  EXPECT_LT(CaptionExtent().first, 8);
  Panel->SetAlignment(taRightJustify);
  EXPECT_GT(CaptionExtent().second, Panel->Width() - 8);
}

TEST_F(PanelTest, BevelsAndBorderInsetAlignedControls) {
  struct Case {
    TBevelCut Outer, Inner;
    // Inset is BorderWidth plus BevelWidth once for each bevel that is not bvNone. The third case
    // gives 3 + 2 + 2 = 7 and the last 2 + 1 = 3; in the first, a width of 1 adds nothing because
    // both bevels are off.
    int BevelWidth, BorderWidth, Inset;
  } cases[] = {{bvNone, bvNone, 1, 0, 0}, {bvRaised, bvNone, 1, 0, 1}, {bvRaised, bvLowered, 2, 3, 7},
               {bvNone, bvLowered, 1, 2, 3}};
  auto* child = new TPanel(Form);
  child->SetParent(Panel);
  // An alClient child fills what the panel leaves free, so its bounds show the inset directly:
  // with 7 they are (7, 7, 293, 33) in the 300 by 40 panel.
  child->SetAlign(alClient);
  for (const Case& c : cases) {
    Panel->SetBevelOuter(c.Outer);
    Panel->SetBevelInner(c.Inner);
    Panel->SetBevelWidth(c.BevelWidth);
    Panel->SetBorderWidth(c.BorderWidth);
    EXPECT_EQ(child->BoundsRect(), TRect(c.Inset, c.Inset, 300 - c.Inset, 40 - c.Inset)) << c.Inset;
  }
}

}  // namespace
