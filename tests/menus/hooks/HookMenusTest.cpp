// The hooks of the menu components themselves: a main menu and a form menu
// sharing their form's window, popup menus of two forms sharing the
// application's window, and a main menu's bar coming back after its form
// re-creates its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HookFixtures.h"
#include "win32/Emulation.h"

namespace {

// The tests put hooks of real menu components on a shared window, remove one owner or menu, and
// check that the remaining hook still gets messages. Form menus are probed through the fixture,
// while popup menus hook the application's window and are sent the message directly. The reload
// test has no probe: it recreates the form's window, pumps the queue and inspects the new window.
typedef std::vector<std::string> Names;

// The parameter chooses who leaves first: true removes the hook created first, false the one
// created second.
class HookMenus : public HookTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HookMenus, MainAndFormMenuOnOneFormLeaveInEitherOrder) {
  const bool mainFirst = GetParam();
  Hooked main = LogThrough(new TZORMainMenu(FForm), "main");
  Hooked form = LogThrough(new TZORFormMenu(FForm), "form");
  EXPECT_EQ(GetMenu(FWindow), main.Menu->GetHandle());
  ASSERT_EQ(Probe(), (Names{"form", "main", "own", "main'", "form'"}));

  delete (mainFirst ? main : form).Menu;
  const std::string left = mainFirst ? "form" : "main";
  LRESULT result = 0;
  EXPECT_EQ(Probe(&result), (Names{left, "own", left + "'"}));
  EXPECT_EQ(result, ProbeAnswer);
  // The remaining hook must link straight to OwnProc. When main leaves first, this means that
  // form's link, which pointed at main, has been changed.
  EXPECT_EQ((mainFirst ? form : main).Hook->PrevWndProc(), &OwnProc);

  delete (mainFirst ? form : main).Menu;
  EXPECT_EQ(Probe(&result), Names{"own"});
  EXPECT_EQ(result, ProbeAnswer);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(FWindow, GWL_WNDPROC)), &OwnProc);
}

TEST_P(HookMenus, PopupMenusOfTwoFormsShareTheApplicationWindow) {
  const bool olderFirst = GetParam();
  auto* secondForm = new TForm(Application);
  Hooked older = LogThrough(new TZORPopupMenu(FForm), "older");
  Hooked newer = LogThrough(new TZORPopupMenu(secondForm), "newer");
  HWND app = Application->Handle();
  EXPECT_EQ(older.Hook->HookedWindow(), app);
  EXPECT_EQ(newer.Hook->HookedWindow(), app);
  Application->SetTitle("Hooks");  // the application's own procedure answers its text length

  // Probe sends to the form's window, so the log is cleared and the message sent by hand here.
  // OwnProc is not on the application's window, hence no "own" in the path and an answer of 0.
  Log().clear();
  EXPECT_EQ(SendMessageA(app, WM_PROBE, 0, 0), 0);
  EXPECT_EQ(Log(), (Names{"newer", "older", "older'", "newer'"}));

  if (olderFirst) {
    delete FForm;
    // The fixture's destructor deletes FForm; with null that does nothing.
    FForm = nullptr;
  } else {
    delete secondForm;
  }
  const std::string left = olderFirst ? "newer" : "older";
  Log().clear();
  SendMessageA(app, WM_PROBE, 0, 0);
  EXPECT_EQ(Log(), (Names{left, left + "'"}));
  // "Hooks" has 5 characters, so this answer shows that messages still get through to the
  // application's own procedure.
  EXPECT_EQ(SendMessageA(app, WM_GETTEXTLENGTH, 0, 0), 5);
  if (olderFirst) delete secondForm;
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, HookMenus, ::testing::Bool());

class HookMenuReload : public HookTest {};

TEST_F(HookMenuReload, MainMenuBarComesBackAfterTheFormRecreatesItsWindow) {
  auto* menu = new TZORMainMenu(FForm);
  for (const char* caption : {"File", "Edit"}) {
    auto* item = new TZORMenuItem(FForm);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  TZORMenuHookClass* hook = HookOf(menu);
  ASSERT_EQ(GetMenu(FWindow), menu->GetHandle());

  FForm->RecreateWnd();
  EXPECT_FALSE(hook->Installed());
  Emu::Pump();
  // Read again because FWindow still holds the handle from before the window was recreated. The
  // hook is back only after the pump has delivered the posted re-install.
  HWND window = FForm->Handle();
  EXPECT_TRUE(hook->Installed());
  EXPECT_EQ(hook->HookedWindow(), window);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(window, GWL_WNDPROC)), hook->HookProcInstance());
  HMENU bar = GetMenu(window);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar, menu->GetHandle());
  EXPECT_EQ(GetMenuItemCount(bar), 2);
}

}  // namespace
