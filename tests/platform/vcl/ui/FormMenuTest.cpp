// A form with a main menu on the emulated desktop: the bar is shown, a
// click opens a submenu and a chosen entry reaches its item.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace {

// Item trees built in code are shown as native menus on the emulated desktop, then mouse and key
// input is fed in to see which item's OnClick runs. The menu loop runs inside Emu::Pump, so
// whatever must happen while a menu is open is queued with Emu::Call beforehand; it stores its
// findings in locals that are checked after the pump. The fixture provides a visible form with a
// File and an Edit menu. The merge test at the end builds its own MDI main form and child instead.
const std::string kOutDir = std::string(ZOR_SOURCE_DIR) + "/out/vclui";

class FormMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Form->SetBounds(60, 50, 360, 240);
    Form->SetCaption("Menu form");
    Menu = new TMainMenu(Form);
    File = Add(Menu->Items(), "&File");
    Open = Add(File, "&Open...");
    Open->SetShortCut(TextToShortCut("Ctrl+O"));
    // The separator takes a position of its own, which puts Exit at 2 and not 1.
    Add(File, "-");
    Exit = Add(File, "E&xit");
    Edit = Add(Menu->Items(), "&Edit");
    Add(Edit, "&Copy")->SetShortCut(TextToShortCut("Ctrl+C"));
    // The bar is attached, shown and pumped here, so that its entries have screen positions when a
    // test starts.
    Form->SetMenu(Menu);
    Form->Show();
    Emu::Pump();
  }
  void TearDown() override { delete Form; }

  // The form owns each item and so frees it, while the parent decides where it appears.
  TMenuItem* Add(TMenuItem* parent, const char* caption) {
    auto* item = new TMenuItem(Form);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
  static POINT Center(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

  TForm* Form = nullptr;
  TMainMenu* Menu = nullptr;
  TMenuItem* File = nullptr;
  TMenuItem* Open = nullptr;
  TMenuItem* Exit = nullptr;
  TMenuItem* Edit = nullptr;
};

TEST_F(FormMenuTest, BarIsTheMenusHandle) {
  EXPECT_EQ(GetMenu(Form->Handle()), Menu->Handle());
  EXPECT_EQ(Menu->WindowHandle(), Form->Handle());
  RECT r{};
  EXPECT_TRUE(Emu::MenuItemScreenRect(Menu->Handle(), 0, r));
  EXPECT_TRUE(Emu::MenuItemScreenRect(Menu->Handle(), 1, r));
  // Taking the menu away clears the bar.
  Form->SetMenu(nullptr);
  EXPECT_EQ(GetMenu(Form->Handle()), nullptr);
  Form->SetMenu(Menu);
  EXPECT_EQ(GetMenu(Form->Handle()), Menu->Handle());
}

TEST_F(FormMenuTest, ClickOnTheBarOpensTheSubmenu) {
  int fileClicks = 0;
  File->SetOnClick([&](TObject*) { ++fileClicks; });
  bool opened = false;
  HMENU shown = nullptr;
  COLORREF highlight = 0;
  RECT bar{};
  ASSERT_TRUE(Emu::MenuItemScreenRect(Menu->Handle(), 0, bar));
  POINT p = Center(bar);
  Emu::MouseMove(p.x, p.y);
  Emu::MouseDown();
  Emu::MouseUp();
  Emu::Call([&] {
    auto open = Emu::OpenMenus();
    // Two menus are open in the loop: the bar at index 0 and the File submenu at index 1.
    opened = Emu::InMenuLoop() && open.size() == 2;
    if (open.size() == 2) shown = open[1].menu;
    RECT entry{};
    if (Emu::MenuItemScreenRect(File->Handle(), 0, entry)) {
      Emu::MouseMove(entry.left + 4, (entry.top + entry.bottom) / 2);
      // Queued a second time so that the mouse move is handled and the highlight painted before
      // the pixel is read. The rectangle is captured by copy because the outer lambda has returned
      // by then.
      Emu::Call([&, entry] {
        std::filesystem::create_directories(kOutDir);
        Emu::SavePng(kOutDir + "/form-menu-open.png");
        highlight = Emu::ScreenPixel(entry.left + 2, (entry.top + entry.bottom) / 2);
      });
    }
  });
  Emu::Pump();
  EXPECT_TRUE(opened);
  EXPECT_EQ(shown, File->Handle());
  EXPECT_EQ(fileClicks, 1);  // WM_INITMENUPOPUP reached the item
  EXPECT_EQ(highlight, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_FALSE(Emu::InMenuLoop());
}

TEST_F(FormMenuTest, ChosenEntryClicksItsItem) {
  TObject* clicked = nullptr;
  Exit->SetOnClick([&](TObject* s) { clicked = s; });
  RECT bar{};
  ASSERT_TRUE(Emu::MenuItemScreenRect(Menu->Handle(), 0, bar));
  Emu::Click(Center(bar).x, Center(bar).y);
  Emu::Call([&] {
    RECT entry{};
    // Position 2 is Exit, after Open at 0 and the separator at 1.
    if (Emu::MenuItemScreenRect(File->Handle(), 2, entry)) Emu::Click(Center(entry).x, Center(entry).y);
  });
  Emu::Pump();
  EXPECT_EQ(clicked, Exit);
}

TEST_F(FormMenuTest, ShortCutKeyClicksTheItem) {
  int opens = 0;
  Open->SetOnClick([&](TObject*) { ++opens; });
  // Ctrl stays down while O is pressed, which matches the Ctrl+O that SetUp gave to Open.
  Emu::KeyDown(VK_CONTROL);
  Emu::KeyPress('O');
  Emu::KeyUp(VK_CONTROL);
  Application->ProcessMessages();
  EXPECT_EQ(opens, 1);
}

TEST_F(FormMenuTest, RightClickShowsThePopupMenu) {
  auto* popup = new TPopupMenu(Form);
  auto* item = new TMenuItem(Form);
  item->SetCaption("Properties");
  popup->Items()->Add(item);
  Form->SetPopupMenu(popup);
  HMENU shown = nullptr;
  TPoint at = Form->ClientToScreen(TPoint(50, 40));
  Emu::MouseMove(at.x, at.y);
  Emu::MouseDown(Emu::RightButton);
  Emu::MouseUp(Emu::RightButton);
  Emu::Call([&] {
    auto open = Emu::OpenMenus();
    // A popup has no bar above it, so it is the first open menu.
    if (!open.empty()) shown = open[0].menu;
  });
  Emu::Pump();
  EXPECT_EQ(shown, popup->Handle());
  EXPECT_EQ(popup->PopupComponent(), Form);
  // Without AutoPopup the control shows nothing.
  shown = nullptr;
  popup->SetAutoPopup(false);
  Emu::MouseDown(Emu::RightButton);
  Emu::MouseUp(Emu::RightButton);
  // The answer is turned round: the popup's handle stands for "no menu loop". As shown was reset
  // to null, the check below also proves that this call ran.
  Emu::Call([&] { shown = Emu::InMenuLoop() ? HMENU(nullptr) : popup->Handle(); });
  Emu::Pump();
  EXPECT_EQ(shown, popup->Handle());
}

TEST_F(FormMenuTest, BarSurvivesRecreation) {
  HMENU bar = Menu->Handle();
  // Destroying a window destroys the menu attached to it, so the bar has to be detached before the
  // old window goes. IsMenu shows that the handle outlived it.
  Form->RecreateWnd();
  EXPECT_TRUE(IsMenu(bar));
  EXPECT_EQ(GetMenu(Form->Handle()), bar);
}

}  // namespace

namespace {

// The zeroed buffer gives an empty string if nothing is written; text beyond 63 characters is cut.
std::string BarText(HMENU bar, int pos) {
  char text[64] = {};
  GetMenuStringA(bar, pos, text, sizeof(text), MF_BYPOSITION);
  return text;
}

TEST(FormMenuMerge, MDIChildMenuMergesIntoTheMainFormsBar) {
  TForm* main = nullptr;
  Application->CreateForm(__classid(TForm), &main);
  main->SetFormStyle(fsMDIForm);
  auto* mainMenu = new TMainMenu(main);
  for (const char* caption : {"&File", "&Window"}) {
    auto* item = new TMenuItem(main);
    item->SetCaption(caption);
    mainMenu->Items()->Add(item);
  }
  // Group 9 leaves room before Window, where the child's group 1 entry goes: File, Table, Window.
  mainMenu->Items()->Items(1)->SetGroupIndex(9);
  main->SetMenu(mainMenu);
  main->Show();

  auto* child = new TForm(Application);
  child->SetFormStyle(fsMDIChild);
  auto* childMenu = new TMainMenu(child);
  auto* table = new TMenuItem(child);
  table->SetCaption("&Table");
  table->SetGroupIndex(1);
  childMenu->Items()->Add(table);
  child->SetMenu(childMenu);
  // No Merge call is made here: showing the child is enough to bring its menu into the main form's
  // bar.
  child->Show();

  HMENU bar = GetMenu(main->Handle());
  ASSERT_EQ(bar, mainMenu->Handle());
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(BarText(bar, 1), "&Table");
  EXPECT_EQ(GetMenu(child->Handle()), nullptr);  // an MDI child shows no bar of its own
  delete child;
  // The handle fetched before the delete is still good, so the merge is undone in the same native
  // menu.
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(BarText(bar, 1), "&Window");
  delete main;
}

}  // namespace
