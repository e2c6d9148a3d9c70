// The part of the menu components the item tree relies on: the root item,
// the window a menu serves, the forgotten image list and the main menu's
// repaint request when an item below it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ZORMenu.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/Messages.h"
#include "win32/WinUser.h"

namespace {

class MenuBase : public ::testing::Test {
 protected:
  ~MenuBase() override { delete FForm; }
  TForm* FForm = new TForm(Application);
};

TEST_F(MenuBase, WindowOfEachKind) {
  struct Case {
    const char* kind;
    TZORMenu* menu;
    HWND window;
  } cases[] = {
      {"main menu", new TZORMainMenu(FForm), FForm->Handle()},
      {"form menu", new TZORFormMenu(FForm), FForm->Handle()},
      {"popup menu", new TZORPopupMenu(FForm), Application->Handle()},
      {"application menu", new TZORApplicationMenu(FForm), Application->Handle()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(c.menu->GetWindowHandle(), c.window);
    EXPECT_EQ(c.menu->WindowHandle(), c.window);
  }
  auto* loose = new TZORPopupMenu(nullptr);
  EXPECT_EQ(loose->GetWindowHandle(), nullptr);
  delete loose;
}

TEST_F(MenuBase, RootItemAndDefaults) {
  auto* menu = new TZORPopupMenu(FForm);
  ASSERT_NE(menu->Items(), nullptr);
  EXPECT_EQ(menu->Items()->Owner(), menu);
  EXPECT_EQ(menu->Items()->OwnerMenu(), menu);
  EXPECT_TRUE(menu->NewStyles());
  EXPECT_EQ(menu->Images(), nullptr);
}

TEST_F(MenuBase, ForgetsAnImageListOfAnotherOwnerThatIsFreed) {
  auto* menu = new TZORPopupMenu(FForm);
  auto* images = new TImageList(nullptr);
  menu->SetImages(images);
  delete images;
  EXPECT_EQ(menu->Images(), nullptr);
  auto* kept = new TImageList(nullptr);
  menu->SetImages(kept);
  delete menu;  // the list no longer refers to the menu
  delete kept;
}

std::vector<UINT> messages;
WNDPROC previousProc = nullptr;
LRESULT CALLBACK Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  messages.push_back(msg);
  return CallWindowProcA(previousProc, hwnd, msg, wParam, lParam);
}

TEST_F(MenuBase, ChangeBelowAMainMenuAsksItsWindowToRepaint) {
  auto* menu = new TZORMainMenu(FForm);
  auto* file = new TZORMenuItem(FForm);
  auto* open = new TZORMenuItem(FForm);
  menu->Items()->Add(file);
  file->Add(open);
  HWND window = menu->GetWindowHandle();
  previousProc = reinterpret_cast<WNDPROC>(SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Record)));
  messages.clear();
  open->SetCaption("Open");
  SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
  // The submenu's rebuild reports too, so the request may come twice.
  EXPECT_GE(std::count(messages.begin(), messages.end(), UINT(CM_MENUCHANGED)), 1);
}

}  // namespace
