// The about box: a modal form with a title, a short text, a link text and
// the picture resource, closed by OK, Enter, Escape or the close box, or
// when no input is left.
#include <gtest/gtest.h>

#include <string>

#include "ZORAboutTexts.h"
#include "ZORMenuClass.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "win32/Emulation.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace {

// Copies a window's part of the screen into a PNG.
void SaveWindowPicture(HWND Window, const std::string& Path) {
  // The window rectangle is in screen coordinates, which suits the device context of the whole
  // screen used as the source of the copy.
  RECT r{};
  GetWindowRect(Window, &r);
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, r.right - r.left, r.bottom - r.top);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  // The bitmap has to leave the memory context first, since GDI does not delete a bitmap that is
  // still selected.
  SelectObject(mem, old);
  Emu::SaveBitmapPng(bmp, Path);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A second visible form, there to show that the modal box disables the other windows and
    // enables them again.
    Other = new TForm(Application);
    Other->SetBounds(10, 10, 200, 150);
    Other->Show();
    Emu::Pump();
    Box = new TZORAboutMenusDlgForm(Application);
  }
  void TearDown() override {
    delete Box;
    delete Other;
  }
  // Screen point of a client point of the box.
  TPoint At(int x, int y) { return Box->ClientToScreen(TPoint(x, y)); }

  TForm* Other = nullptr;
  TZORAboutMenusDlgForm* Box = nullptr;
};

TEST_F(AboutBoxTest, ItShowsTitleTextLinkAndPicture) {
  EXPECT_EQ(Box->Caption(), "About ZOR Menus");
  EXPECT_EQ(Box->Title(), "About ZOR Menus");
  EXPECT_FALSE(Box->AboutText().empty());
  EXPECT_FALSE(Box->LinkText().empty());
  EXPECT_EQ(Box->Picture()->Width(), 150);
  EXPECT_EQ(Box->Picture()->Height(), 200);
  // The start values differ from the expected results, so the test fails if the callback does not
  // run.
  COLORREF pictureCorner = 0, pictureInside = 0, expectedInside = 0;
  bool otherEnabled = true;
  // The callback is queued now and runs inside ShowModal, when the box is on the screen. Enter is
  // queued after it, so the pixels are read before the box closes.
  Emu::Call([&] {
    const TRect pr = Box->PictureRect();
    // The bottom edge of a rectangle is exclusive, hence the - 1 for the last row.
    const TPoint corner = At(pr.left, pr.bottom - 1);
    const TPoint inside = At(pr.left + 60, pr.top + 100);
    pictureCorner = Emu::ScreenPixel(corner.x, corner.y);
    pictureInside = Emu::ScreenPixel(inside.x, inside.y);
    // The same point, 60 across and 100 down, is read from the picture itself for comparison with
    // the screen.
    expectedInside = static_cast<COLORREF>(Box->Picture()->Canvas()->Pixels(60, 100));
    otherEnabled = IsWindowEnabled(Other->Handle());
    SaveWindowPicture(Box->Handle(), ZOR_SOURCE_DIR "/out/design/about-box.png");
  });
  Emu::KeyPress(VK_RETURN);
  EXPECT_EQ(Box->ShowModal(), mrOk);
  EXPECT_EQ(pictureCorner, RGB(132, 132, 0));
  EXPECT_EQ(pictureInside, expectedInside);
  EXPECT_FALSE(otherEnabled);
  EXPECT_TRUE(IsWindowEnabled(Other->Handle()));
  EXPECT_FALSE(Box->Visible());
}

TEST_F(AboutBoxTest, TheLinkTextIsBlue) {
  bool blue = false;
  Emu::Call([&] {
    const TRect link = Box->LinkRect();
    // Both loops stop at the first pixel of pure blue; blended edge pixels of the letters do not
    // count.
    for (int y = link.top; y < link.bottom && !blue; ++y)
      for (int x = link.left; x < link.right && !blue; ++x) {
        const TPoint p = At(x, y);
        blue = Emu::ScreenPixel(p.x, p.y) == RGB(0, 0, 255);
      }
  });
  EXPECT_EQ(Box->ShowModal(), mrCancel);  // no input left: as Escape
  EXPECT_TRUE(blue);
}

struct CloseCase {
  const char* Name;
  int Way;  // 0 OK button, 1 Enter, 2 Escape, 3 close box
  int32_t Result;
};

class AboutCloseTest : public AboutBoxTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutCloseTest, EndsTheModalLoop) {
  const CloseCase& c = GetParam();
  switch (c.Way) {
    case 0:
      // The button's place on the screen is asked for in the callback, when the box is open, and
      // the click is queued from there.
      Emu::Call([&] {
        const TPoint p = Box->OKButton()->ClientToScreen(TPoint(10, 10));
        Emu::Click(p.x, p.y);
      });
      break;
    case 1: Emu::KeyPress(VK_RETURN); break;
    case 2: Emu::KeyPress(VK_ESCAPE); break;
    case 3: Emu::Call([&] { PostMessageA(Box->Handle(), WM_CLOSE, 0, 0); }); break;
  }
  bool stillOpen = false;
  Emu::Call([&] { stillOpen = true; });  // never reached once the box is closed
  EXPECT_EQ(Box->ShowModal(), c.Result);
  EXPECT_FALSE(Box->Visible());
  // Handles what is still queued after ShowModal has returned, so the callback has run by the next
  // line at the latest.
  Emu::Pump();
  EXPECT_TRUE(stillOpen);  // the rest of the input goes on after the box
}

// The last argument names the cases, as in Ways/AboutCloseTest.EndsTheModalLoop/Enter. Such names
// may hold no spaces, which is why Name is written as one word.
INSTANTIATE_TEST_SUITE_P(Ways, AboutCloseTest,
                         ::testing::Values(CloseCase{"OKButton", 0, mrOk}, CloseCase{"Enter", 1, mrOk},
                                           CloseCase{"Escape", 2, mrCancel}, CloseCase{"CloseBox", 3, mrCancel}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AboutBoxTest, AClickOnTheLinkIsCounted) {
  Emu::Call([&] {
    const TRect link = Box->LinkRect();
    const TPoint p = At((link.left + link.right) / 2, (link.top + link.bottom) / 2);
    // The order matters: Escape first would close the box before the click reached the link.
    Emu::Click(p.x, p.y);
    Emu::KeyPress(VK_ESCAPE);
  });
  Box->ShowModal();
  EXPECT_EQ(Box->LinkClicks(), 1);
}

TEST_F(AboutBoxTest, ShowMenusAboutFreesTheBoxAfterwards) {
  // Stays at -1 if the callback does not run, which tells that apart from finding no box.
  int boxes = -1;
  Emu::Call([&] {
    boxes = 0;
    // The fixture's own box is in the list as well but was not shown, so the test for Visible
    // leaves just the one opened by ShowMenusAbout.
    for (TCustomForm* f : Screen->FormList()) boxes += f->Is<TZORAboutMenusDlgForm>() && f->Visible();
  });
  // Has to be queued beforehand, because ShowMenusAbout returns only after its box is closed.
  Emu::KeyPress(VK_ESCAPE);
  ShowMenusAbout();
  EXPECT_EQ(boxes, 1);
  int left = 0;
  for (TCustomForm* f : Screen->FormList()) left += f->Is<TZORAboutMenusDlgForm>();
  EXPECT_EQ(left, 1);  // only the fixture's own box
}

TEST(AboutTextsTest, TextsAreStoredEncoded) {
  // constexpr makes the compiler do the encoding, so the plain text need not be stored for it.
  constexpr auto encoded = EncodeAboutText("About ZOR Menus");
  EXPECT_EQ(DecodeAboutText(encoded), "About ZOR Menus");
  const std::string raw(encoded.Bytes.begin(), encoded.Bytes.end());
  EXPECT_EQ(raw.find("ZOR"), std::string::npos);
  EXPECT_EQ(AboutTitleText(), "About ZOR Menus");
}

}  // namespace
