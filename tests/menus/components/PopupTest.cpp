// Popping menus up through the emulation's menu tracker: a popup menu, a
// main menu shown as a popup without disturbing its bar, the alignment and
// the failure to make the temporary popup.
#include <vector>

#include "ComponentFixtures.h"

namespace {

// Popup blocks while the menu is tracked, so the tests queue callbacks beforehand that run inside
// the menu loop and record which menus are open. After the call returns they compare that record
// with the menu's handles, its position and the form's bar. A main menu needs a temporary popup
// for this, so its tests also check that the bar and its submenus come through unharmed, even when
// the temporary popup cannot be made.
class Popup : public ComponentTest {
 protected:
  // Runs Show (which tracks a menu) and returns the open menus seen inside
  // the menu loop.
  template <class F>
  std::vector<Emu::OpenMenu> OpenMenusDuring(F Show) {
    std::vector<Emu::OpenMenu> seen;
    // Has to be queued before Show, which does not return until the menu loop has ended.
    Emu::Call([&] { seen = Emu::OpenMenus(); });
    Show();
    // Drops input that was left unused, so it cannot reach the next menu when a test calls this
    // helper several times.
    Emu::ClearInput();
    return seen;
  }
};

TEST_F(Popup, APopupMenuRaisesOnPopupOnceThenShowsItsRoot) {
  auto* menu = new TZORPopupMenu(FForm);
  menu->SetNewStyles(false);
  Add(menu->Items(), "Cut");
  Add(menu->Items(), "Paste");
  std::vector<TObject*> senders;
  menu->SetOnPopup(TNotifyEvent([&](TObject* s) {
    senders.push_back(s);
    // Runs inside the handler and shows that OnPopup is raised before tracking begins, while
    // entries can still be changed.
    EXPECT_FALSE(Emu::InMenuLoop());
  }));
  std::vector<Emu::OpenMenu> open = OpenMenusDuring([&] { menu->Popup(100, 120); });
  // Exactly one call, with the menu itself as sender; a click on the root item would pass the root
  // instead.
  EXPECT_EQ(senders, std::vector<TObject*>{menu});
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].menu, menu->Items()->CurrentHandle());
  EXPECT_FALSE(open[0].isBar);
  EXPECT_EQ(open[0].rect.left, 100);
  EXPECT_EQ(open[0].rect.top, 120);
  EXPECT_FALSE(Emu::InMenuLoop());
}

TEST_F(Popup, AlignmentPlacesThePopupAroundX) {
  struct Case {
    TPopupAlignment alignment;
    const char* what;
  } cases[] = {{paLeft, "left"}, {paRight, "right"}, {paCenter, "center"}};
  auto* menu = new TZORPopupMenu(FForm);
  menu->SetNewStyles(false);
  // The caption is long so that the popup is clearly wider than 20 pixels and the three alignments
  // give different rectangles.
  Add(menu->Items(), "A rather long entry");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu->SetPopupAlignment(c.alignment);
    std::vector<Emu::OpenMenu> open = OpenMenusDuring([&] { menu->Popup(300, 200); });
    ASSERT_EQ(open.size(), 1u);
    const RECT& r = open[0].rect;
    ASSERT_GT(r.right - r.left, 20);
    switch (c.alignment) {
      case paLeft: EXPECT_EQ(r.left, 300); break;
      case paRight: EXPECT_EQ(r.right, 300); break;
      // Halving an odd width loses half a pixel, hence the tolerance of 1.
      case paCenter: EXPECT_NEAR((r.left + r.right) / 2, 300, 1); break;
    }
  }
}

TEST_F(Popup, AMainMenuShowsItsBarAsAPopupAndKeepsTheBar) {
  auto* menu = new TZORMainMenu(FForm);
  menu->SetNewStyles(false);
  TZORMenuItem* file = Add(menu->Items(), "File");
  Add(file, "Open");
  Add(menu->Items(), "Help");
  HMENU bar = menu->GetHandle();
  HMENU fileMenu = file->GetHandle();
  ASSERT_EQ(GetMenu(FForm->Handle()), bar);
  HMENU during = nullptr;
  // Queued ahead of the helper's own callback, so both run in the same menu loop. It catches the
  // handle that the root holds for the duration of the popup.
  Emu::Call([&] { during = menu->Items()->CurrentHandle(); });
  std::vector<Emu::OpenMenu> open = OpenMenusDuring([&] { menu->Popup(50, 60); });
  ASSERT_EQ(open.size(), 1u);
  EXPECT_FALSE(open[0].isBar);
  EXPECT_EQ(open[0].menu, during);
  EXPECT_NE(during, bar);
  EXPECT_FALSE(IsMenu(during));  // the temporary popup is gone
  EXPECT_EQ(menu->Items()->CurrentHandle(), bar);
  EXPECT_EQ(GetMenu(FForm->Handle()), bar);
  EXPECT_EQ(EntryTexts(bar), "File|Help");
  // DestroyMenu also destroys attached submenus, so File's submenu survives just because it is
  // detached before the temporary popup goes.
  EXPECT_TRUE(IsMenu(fileMenu));
  EXPECT_EQ(GetSubMenu(bar, 0), fileMenu);
  EXPECT_EQ(EntryTexts(fileMenu), "Open\t");  // as SetOwnerDrawAll writes it
}

TEST_F(Popup, AMainMenuWithoutAPopupRaisesAndKeepsItsBar) {
  auto* menu = new TZORMainMenu(FForm);
  Add(menu->Items(), "File");
  HMENU bar = menu->GetHandle();
  // Switched on after the bar has been built, so the failure hits the temporary popup and not the
  // menu itself.
  Emu::SetMenuCreationFails(true);
  try {
    menu->Popup(10, 10);
    ADD_FAILURE() << "no error";
  } catch (const EZORMenuError& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  Emu::SetMenuCreationFails(false);
  // The root must point at its bar again after the exception, or later changes to the items would
  // miss the bar on the form.
  EXPECT_EQ(menu->Items()->CurrentHandle(), bar);
  EXPECT_EQ(GetMenuItemCount(bar), 1);
}

}  // namespace
