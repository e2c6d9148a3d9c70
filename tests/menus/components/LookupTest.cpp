// Finding items by command, submenu handle and shortcut in the merged order,
// dispatching commands and submenu openings, and inherited help contexts.
#include <stdexcept>
#include <string>

#include "ComponentFixtures.h"

namespace {

// The tests fill one main menu with items and ask it to find them by command id, submenu handle or
// shortcut, to dispatch a command or submenu opening, and to report help contexts. All of these
// search the item tree as it currently stands merged, so a merge changes what can be found without
// changing the items. A numeric key is a command id or a handle index, and the second argument of
// the call says which.
class Lookup : public ComponentTest {
 protected:
  TZORMainMenu* FMenu = new TZORMainMenu(FForm);
};

TEST_F(Lookup, MergedGroupsHideTheHostsSameGroup) {
  TZORMenuItem* own1 = Add(FMenu->Items(), "Own1", 1);
  TZORMenuItem* own1Child = Add(own1, "Own1 child");
  TZORMenuItem* own2 = Add(FMenu->Items(), "Own2", 2);
  TZORMenuItem* own255 = Add(FMenu->Items(), "Last", 255);
  // The guest sits on a form of its own because a form accepts just one TZORMainMenu.
  auto* guest = new TZORMainMenu(NewForm());
  TZORMenuItem* guest1 = Add(guest->Items(), "Guest1", 1);
  TZORMenuItem* guest1Child = Add(guest1, "Guest1 child");
  struct Case {
    const char* what;
    TZORMenuItem* item;
    // Says whether the item can be found while the guest is merged in. A hidden item still exists,
    // so its command id can be read and the lookup has to return null for it.
    bool found;
  } cases[] = {{"own group 1", own1, false},        {"below own group 1", own1Child, false},
               {"own group 2", own2, true},         {"own group 255", own255, true},
               {"merged group 1", guest1, true},    {"below merged group 1", guest1Child, true}};
  FMenu->Merge(guest);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FMenu->FindItem(c.item->CommandId(), fkCommand), c.found ? c.item : nullptr);
  }
  // For fkHandle the key is the HandleIndex of a submenu handle, which is why both groups 1 were
  // given a child.
  EXPECT_EQ(FMenu->FindItem(static_cast<int32_t>(HandleIndex(guest1->GetHandle())), fkHandle), guest1);
  EXPECT_EQ(FMenu->FindItem(static_cast<int32_t>(HandleIndex(own1->GetHandle())), fkHandle), nullptr);
  FMenu->Merge(nullptr);
  // Taking the guest out makes the hidden group reachable again without rebuilding any item by
  // hand.
  for (TZORMenuItem* item : {own1, own1Child, own2, own255})
    EXPECT_EQ(FMenu->FindItem(item->CommandId(), fkCommand), item) << item->Caption();
  EXPECT_EQ(FMenu->FindItem(guest1->CommandId(), fkCommand), nullptr);
}

TEST_F(Lookup, TheFirstOfTwoEqualShortcutsInWalkOrder) {
  TZORMenuItem* file = Add(FMenu->Items(), "File", 0);
  // Deep lies two levels below File but is still met before the top-level Later, so the walk
  // finishes one branch before it goes on to the next.
  TZORMenuItem* deep = Add(Add(file, "Sub"), "Deep", 0, scCtrl | 'N');
  Add(FMenu->Items(), "Later", 0, scCtrl | 'N');
  EXPECT_EQ(FMenu->FindItem(scCtrl | 'N', fkShortCut), deep);
  EXPECT_EQ(FMenu->FindItem(scCtrl | 'Q', fkShortCut), nullptr);
}

TEST_F(Lookup, DispatchRunsTheClicks) {
  TZORMenuItem* file = Add(FMenu->Items(), "File");
  TZORMenuItem* open = Add(file, "Open");
  std::vector<TObject*> clicked;
  // Both handlers write to one list, so its content proves the sender and the order of the clicks
  // as well as their number.
  for (TZORMenuItem* item : {file, open}) item->SetOnClick(TNotifyEvent([&](TObject* s) { clicked.push_back(s); }));
  EXPECT_TRUE(FMenu->DispatchCommand(open->CommandId()));
  // Opening a submenu counts as a click on the item that owns it, here File.
  EXPECT_TRUE(FMenu->DispatchPopup(file->GetHandle()));
  EXPECT_EQ(clicked, (std::vector<TObject*>{open, file}));
  EXPECT_FALSE(FMenu->DispatchCommand(0xEEEE));
  // A valid menu handle that belongs to no item, so the false result comes from the search and not
  // from a dead handle.
  HMENU stranger = CreatePopupMenu();
  EXPECT_FALSE(FMenu->DispatchPopup(stranger));
  DestroyMenu(stranger);
  EXPECT_EQ(clicked.size(), 2u);
  // A click's exception reaches the caller.
  open->SetOnClick(TNotifyEvent([](TObject*) { throw std::runtime_error("click failed"); }));
  EXPECT_THROW(FMenu->DispatchCommand(open->CommandId()), std::runtime_error);
}

TEST_F(Lookup, HelpContextsAreInheritedFromTheNearestAncestor) {
  TZORMenuItem* file = Add(FMenu->Items(), "File");
  TZORMenuItem* sub = Add(file, "Sub");
  TZORMenuItem* open = Add(sub, "Open");
  TZORMenuItem* own = Add(sub, "Own");
  file->SetHelpContext(200);
  own->SetHelpContext(7);
  // Open and Sub have no context of their own, so the search climbs Open, Sub, File and stops at
  // 200. Own stops at once with its 7.
  EXPECT_EQ(FMenu->GetHelpContext(open->CommandId(), true), 200);
  EXPECT_EQ(FMenu->GetHelpContext(own->CommandId(), true), 7);
  EXPECT_EQ(FMenu->GetHelpContext(static_cast<int32_t>(HandleIndex(sub->GetHandle())), false), 200);
  EXPECT_EQ(FMenu->GetHelpContext(0xEEEE, true), 0);
  // With File back at 0 no ancestor has a context, and 0 is the answer for "none".
  file->SetHelpContext(0);
  EXPECT_EQ(FMenu->GetHelpContext(open->CommandId(), true), 0);
}

TEST_F(Lookup, APopupMenusOwnHandleGivesItsHelpContext) {
  auto* popup = new TZORPopupMenu(FForm);
  TZORMenuItem* cut = Add(popup->Items(), "Cut");
  // The menu's help context is kept on its root item, which is how entries such as Cut inherit it.
  popup->SetHelpContext(50);
  EXPECT_EQ(popup->Items()->HelpContext(), 50);
  EXPECT_EQ(popup->GetHelpContext(static_cast<int32_t>(HandleIndex(popup->GetHandle())), false), 50);
  EXPECT_EQ(popup->GetHelpContext(cut->CommandId(), true), 50);  // inherited through the root
  // A main menu's own handle is no such case.
  FMenu->Items()->SetHelpContext(60);
  Add(FMenu->Items(), "File");
  // The root does carry 60, yet the lookup by the bar's own handle still answers 0.
  EXPECT_EQ(FMenu->GetHelpContext(static_cast<int32_t>(HandleIndex(FMenu->GetHandle())), false), 0);
}

}  // namespace
