// The panel and the buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace {

// Each test gets a borderless 200 by 150 form at screen position (100, 100), still hidden, so that
// it can add its controls before it calls Show. Colours are read from the emulated screen and not
// from a canvas, so the painting tests pump messages before they look at pixels. Without a border
// the client area is the whole form, which lets the expected bounds be plain numbers. Deleting the
// form also frees the controls it owns.
class ControlsOnAForm : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetBorderStyle(bsNone);
    Form->SetBounds(100, 100, 200, 150);
  }
  void TearDown() override { delete Form; }
  // Takes client coordinates of the control: (5, 75) in a panel that fills the form is read at
  // screen (105, 175).
  COLORREF Pixel(TControl* c, int x, int y) {
    TPoint p = c->ClientToScreen(TPoint(x, y));
    return Emu::ScreenPixel(p.x, p.y);
  }
  TForm* Form = nullptr;
};

TEST_F(ControlsOnAForm, PanelAlignsAndPaintsItsBevel) {
  auto* top = new TPanel(Form);
  top->SetParent(Form);
  top->SetHeight(30);
  top->SetAlign(alTop);
  auto* rest = new TPanel(Form);
  rest->SetParent(Form);
  // alClient takes what alTop leaves: 150 - 30 = 120 rows, from 30 to 150.
  rest->SetAlign(alClient);
  rest->SetBevelOuter(bvLowered);
  Form->Show();
  Emu::Pump();
  EXPECT_EQ(top->BoundsRect(), TRect(0, 0, 200, 30));
  EXPECT_EQ(rest->BoundsRect(), TRect(0, 30, 200, 150));
  EXPECT_EQ(Pixel(top, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
  // Right and bottom bounds are exclusive, so the last pixel of 200 by 30 is (199, 29).
  EXPECT_EQ(Pixel(top, 199, 29), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(Pixel(rest, 0, 0), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(Pixel(rest, 100, 60), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ControlsOnAForm, PanelCaptionAndButtonFaceArePainted) {
  auto* panel = new TPanel(Form);
  panel->SetParent(Form);
  panel->SetAlign(alClient);
  panel->SetCaption("Panel caption");
  auto* button = new TBitBtn(Form);
  button->SetParent(panel);
  button->SetBounds(60, 100, 80, 25);
  button->SetKind(bkCancel);
  Form->Show();
  Emu::Pump();
  const std::string dir = std::string(ZOR_SOURCE_DIR) + "/out/vclui";
  std::filesystem::create_directories(dir);
  // The picture is for looking at; no check reads it.
  Emu::SavePng(dir + "/panel-and-button.png");
  // Some text pixels in the panel's middle row, none at its edges.
  int dark = 0;
  for (int x = 40; x < 160; ++x)
    if (Pixel(panel, x, 75) == GetSysColor(COLOR_BTNTEXT)) ++dark;
  EXPECT_GT(dark, 0);
  EXPECT_EQ(Pixel(panel, 5, 75), GetSysColor(COLOR_BTNFACE));
  // The button's frame: light top-left, dark bottom-right.
  EXPECT_EQ(Pixel(button, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(Pixel(button, 79, 24), GetSysColor(COLOR_3DDKSHADOW));
}

TEST_F(ControlsOnAForm, BitBtnKindsGiveCaptionAndModalResult) {
  auto* ok = new TBitBtn(Form);
  ok->SetParent(Form);
  ok->SetKind(bkOK);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_EQ(ok->ModalResult(), mrOk);
  EXPECT_TRUE(ok->Default());
  int clicks = 0;
  ok->SetOnClick([&](TObject*) { ++clicks; });
  Form->Show();
  // SendMessageA returns after the button has handled the message, so no pump is needed before the
  // checks.
  SendMessageA(ok->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(ok->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Form->ModalResult(), mrOk);
}

}  // namespace
