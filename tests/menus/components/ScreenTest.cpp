// A main menu on the emulated screen: its bar shows on the form, and comes
// back after the form's window is re-created.
#include <filesystem>

#include "ComponentFixtures.h"

namespace {

class MenuBarScreen : public ComponentTest {
 protected:
  MenuBarScreen() {
    for (const char* caption : {"&File", "&Edit", "&Help"}) Add(FMenu->Items(), caption);
    Add(FMenu->Items()->Items(0), "&Open");
    Emu::Pump();
  }
  // The height of the form's non-client area above the client area.
  int BarBottom() {
    RECT window{};
    GetWindowRect(FForm->Handle(), &window);
    POINT client{0, 0};
    ClientToScreen(FForm->Handle(), &client);
    return client.y - window.top;
  }

  TZORMainMenu* FMenu = new TZORMainMenu(FForm);
};

TEST_F(MenuBarScreen, TheFormShowsTheMenuBar) {
  HMENU bar = GetMenu(FForm->Handle());
  ASSERT_EQ(bar, FMenu->GetHandle());
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  const int withBar = BarBottom();
  RECT entry{};
  EXPECT_TRUE(GetMenuItemRect(FForm->Handle(), bar, 0, &entry));
  EXPECT_GE(entry.top, 40);
  EXPECT_LT(entry.bottom, 40 + withBar);
  std::filesystem::create_directories("/work/main/out/components");
  Emu::SavePng("/work/main/out/components/main-menu-bar.png");
  // Without the menu the client area moves up by the bar's height.
  delete FMenu;
  FMenu = nullptr;
  Emu::Pump();
  EXPECT_EQ(GetMenu(FForm->Handle()), nullptr);
  EXPECT_EQ(BarBottom(), withBar - GetSystemMetrics(SM_CYMENU));
}

TEST_F(MenuBarScreen, TheBarComesBackAfterTheWindowIsRecreated) {
  HWND before = FForm->Handle();
  FForm->SetBorderStyle(bsSingle);  // re-creates the window
  Emu::Pump();                      // the posted re-installation runs
  HWND after = FForm->Handle();
  ASSERT_NE(after, before);
  HMENU bar = GetMenu(after);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar, FMenu->GetHandle());
  EXPECT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(GetSubMenu(bar, 0), FMenu->Items()->Items(0)->GetHandle());
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 1);
  EXPECT_EQ(FMenu->WindowHandle(), after);
  EXPECT_EQ(FMenu->Hook()->HookedWindow(), after);
  EXPECT_TRUE(FMenu->Hook()->Installed());
}

TEST_F(MenuBarScreen, AnOpenSubmenuAndAMergedBarOnTheScreen) {
  std::filesystem::create_directories("/work/main/out/components");
  HMENU bar = GetMenu(FForm->Handle());
  RECT file{};
  ASSERT_TRUE(GetMenuItemRect(FForm->Handle(), bar, 0, &file));
  bool open = false;
  Emu::Click((file.left + file.right) / 2, (file.top + file.bottom) / 2);
  Emu::Call([&] {
    open = Emu::OpenMenus().size() == 2;
    Emu::SavePng("/work/main/out/components/file-menu-open.png");
  });
  Emu::KeyPress(VK_ESCAPE);
  Emu::KeyPress(VK_ESCAPE);
  Emu::Pump();
  EXPECT_TRUE(open);

  // A child's menu merged in: its File and Edit replace the own groups 0.
  FMenu->Items()->Items(1)->SetGroupIndex(5);
  FMenu->Items()->Items(2)->SetGroupIndex(9);
  TForm* child = NewForm();
  auto* guest = new TZORMainMenu(child);
  Add(guest->Items(), "Child&File", 0);
  Add(guest->Items(), "Child&Edit", 1);
  FMenu->Merge(guest);
  Emu::Pump();
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_EQ(GetMenuItemID(bar, 0), guest->Items()->Items(0)->CommandId());
  EXPECT_EQ(GetMenuItemID(bar, 1), guest->Items()->Items(1)->CommandId());
  EXPECT_EQ(GetMenuItemID(bar, 2), FMenu->Items()->Items(1)->CommandId());
  EXPECT_EQ(GetMenuItemID(bar, 3), FMenu->Items()->Items(2)->CommandId());
  RECT first{}, last{};
  GetMenuItemRect(FForm->Handle(), bar, 0, &first);
  GetMenuItemRect(FForm->Handle(), bar, 3, &last);
  EXPECT_LT(first.right, last.left);
  Emu::SavePng("/work/main/out/components/merged-bar.png");
}

}  // namespace
