// A form whose window is re-created while its main menu and its form menu
// are hooked: once the posted re-install has run, the bar is attached to
// the new window, its entries are measured and drawn again, and the form
// menu owns the new window's system menu.
#include "MessageFixtures.h"

namespace {

constexpr TColor kSelected = 0x00FF00;

class RecreateWindow : public MessageTest {
 protected:
  RecreateWindow() {
    FMain = new TZORMainMenu(FForm);
    FMain->SetSelectedColor(kSelected);
    FFile = Add(FMain->Items(), "&File");
    FOpen = Add(FFile, "&Open");
    LogClicks(FOpen);
    FSystem = new TZORFormMenu(FForm);
    FSystem->SetSelectedColor(kSelected);
    FAbout = Add(FSystem->Items(), "&About");
    LogClicks(FAbout);
    Add(FSystem->Items(), "&Close")->SetSystemItem(sicClose);
    ShowForm();
  }

  TZORMainMenu* FMain = nullptr;
  TZORMenuItem* FFile = nullptr;
  TZORMenuItem* FOpen = nullptr;
  TZORFormMenu* FSystem = nullptr;
  TZORMenuItem* FAbout = nullptr;
};

TEST_F(RecreateWindow, MenusComeBackOnTheNewWindow) {
  const HWND old = FForm->Handle();
  ASSERT_EQ(GetMenu(old), FMain->GetHandle());
  ASSERT_EQ(GetSystemMenu(old, FALSE), FSystem->Items()->CurrentHandle());
  FForm->RecreateWnd();
  Emu::Pump();  // the posted re-installs
  const HWND window = FForm->Handle();
  ASSERT_NE(window, old);
  WatchOnTop();

  // The bar is attached again and is the main menu's.
  EXPECT_NE(FMain->GetHandle(), nullptr);
  EXPECT_EQ(GetMenu(window), FMain->GetHandle());
  EXPECT_EQ(FMain->WindowHandle(), window);
  EXPECT_EQ(FSystem->WindowHandle(), window);

  // Its entries are measured and drawn again through the new hooks.
  FOpen->SetMeasuredHeight(0);
  COLORREF highlight = 0;
  RECT bar = EntryRect(FMain->GetHandle(), 0);
  Emu::Click(Center(bar).x, Center(bar).y);
  HoverEntryLater(FFile->Handle(), 0, [&] {
    RECT open = EntryRect(FFile->Handle(), 0);
    highlight = Emu::ScreenPixel(open.right - 6, open.top + 2);
  });
  ClickEntryLater(FFile->Handle(), 0);
  Emu::Pump();
  EXPECT_GT(FOpen->MeasuredHeight(), 0);
  EXPECT_GE(FirstEvent("measure " + Id(FOpen)), 0);
  EXPECT_GE(FirstEvent("draw " + Id(FOpen)), 0);
  EXPECT_EQ(highlight, ColorToColorRef(kSelected));
  EXPECT_GE(FirstEvent("click &Open"), 0);

  // The form menu is the new window's system menu again.
  HMENU system = GetSystemMenu(window, FALSE);
  EXPECT_EQ(FSystem->Items()->CurrentHandle(), system);
  EXPECT_EQ(GetMenuItemCount(system), 2);
  PressWithModifier(VK_MENU, VK_SPACE);
  ClickEntryLater(system, 0);
  Emu::Pump();
  EXPECT_GE(FirstEvent("click &About"), 0);
}

}  // namespace
