// The item tree: insertion with the group-index rule, its errors and the
// state they leave, moving, detaching, the streaming links and the Rebuild
// flag of the change notification.
#include "ItemFixtures.h"
#include "ZORMenu.h"

namespace {

// The groups of the siblings before and after an item with the given group goes in at index; after
// includes the new item. The values are cast to Byte, so they must lie between 0 and 255.
struct GroupCase {
  std::vector<int> before;
  int index;
  int group;
  std::vector<int> after;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << "insert group " << c.group << " at " << c.index;
}

class GroupIndexRule : public ItemTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupIndexRule, InsertKeepsGroupsInOrder) {
  const GroupCase& c = GetParam();
  TZORMenuItem* parent = NewItem();
  // Add applies the group rule too, so before has to be in ascending order; a smaller group behind
  // a larger one would not survive the setup.
  for (int g : c.before) parent->Add(NewItem(static_cast<Byte>(g)));
  TZORMenuItem* item = NewItem(static_cast<Byte>(c.group));
  parent->Insert(c.index, item);
  EXPECT_EQ(GroupsOf(parent), c.after);
  EXPECT_EQ(item->MenuIndex(), c.index);
}

// In the first case the item stands behind a 2, so its own group rises from 1 to 2. In the second,
// group 7 is above its neighbour's 0 and stays, and the later 2, 2 and 5 are raised to 7. With no
// sibling, or at index 0 before a larger group, nothing changes.
INSTANTIATE_TEST_SUITE_P(Examples, GroupIndexRule,
                         ::testing::Values(GroupCase{{0, 2, 2, 5}, 3, 1, {0, 2, 2, 2, 5}},
                                           GroupCase{{0, 2, 2, 5}, 1, 7, {0, 7, 7, 7, 7}},
                                           GroupCase{{}, 0, 4, {4}},
                                           GroupCase{{3}, 0, 1, {1, 3}}));

TEST_F(ItemTest, GroupIndexBelowEarlierSiblingRaisesAndLeavesItemDetached) {
  // Starts from equal groups and reassigns them afterwards, because inserting 3 and then 1 could
  // not produce this descending order.
  TZORMenuItem* parent = ParentWithGroups({0, 0});
  parent->Items(0)->SetGroupIndex(3);  // direct assignment is not verified
  parent->Items(1)->SetGroupIndex(1);
  TZORMenuItem* item = NewItem(2);
  try {
    // The direct neighbour has group 1, so the item's 2 needs no raising, but the first sibling's
    // 3 is above it. All earlier siblings count, not just the nearest one.
    parent->Insert(2, item);
    FAIL() << "no error";
  } catch (const EZORMenuError& e) {
    EXPECT_EQ(e.Message(), "GroupIndex cannot be less than a previous menu item's GroupIndex");
  }
  EXPECT_EQ(item->GroupIndex(), 2);
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(GroupsOf(parent), (std::vector<int>{3, 1}));
}

TEST_F(ItemTest, InsertBeyondEndRaisesGroupErrorOrListError) {
  TZORMenuItem* parent = ParentWithGroups({0, 2});
  // Index 5 has no direct neighbour whose group the item could take over, so its 1 stays below the
  // sibling's 2 and the group check fails before the list sees the index.
  EXPECT_THROW(parent->Insert(5, NewItem(1)), EZORMenuError);
  TZORMenuItem* item = NewItem(4);
  // Group 4 passes the group check, so this time the list itself refuses the index. The item must
  // not be linked to the parent by then.
  EXPECT_THROW(parent->Insert(5, item), EListError);
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(parent->Count(), 2);
}

TEST_F(ItemTest, InsertingAnItemThatHasAParentRaisesAndChangesNothing) {
  TZORMenuItem* first = ParentWithGroups({0});
  TZORMenuItem* second = ParentWithGroups({0, 0});
  TZORMenuItem* child = first->Items(0);
  try {
    // An item has to be removed from its old parent first; Insert does not move it. The checks
    // below show that both lists and the item's link stay as they were.
    second->Insert(0, child);
    FAIL() << "no error";
  } catch (const EZORMenuError& e) {
    EXPECT_EQ(e.Message(), "Menu inserted twice");
  }
  EXPECT_EQ(child->Parent(), first);
  EXPECT_EQ(first->Count(), 1);
  EXPECT_EQ(second->Count(), 2);
  EXPECT_EQ(second->IndexOf(child), -1);
}

TEST_F(ItemTest, InsertingAnAncestorBelowItselfIsRefused) {
  TZORMenuItem* top = NewItem();
  TZORMenuItem* middle = NewItem();
  top->Add(middle);
  top->Add(NewItem());
  // The top item has no parent, so the check for a second insertion cannot catch this. A ring
  // would leave the tree without a root and make walks up or down endless.
  EXPECT_THROW(top->Items(1)->Add(top), EZORMenuError);
  EXPECT_THROW(middle->Add(middle), EZORMenuError);
  EXPECT_EQ(top->Parent(), nullptr);
  EXPECT_EQ(middle->Count(), 0);
}

TEST_F(ItemTest, IndexErrors) {
  TZORMenuItem* parent = ParentWithGroups({0, 0});
  // Has no children at any time. GetItem then raises the menu's own error, while a parent with
  // children lets the list raise EListError for a bad index, as checked after the loop.
  TZORMenuItem* never = NewItem();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {"Delete(-1)", [&] { parent->Delete(-1); }, "Menu index out of range"},
      {"Delete(Count)", [&] { parent->Delete(2); }, "Menu index out of range"},
      {"Delete on childless", [&] { never->Delete(0); }, "Menu index out of range"},
      {"GetItem on childless", [&] { never->GetItem(0); }, "Menu index out of range"},
      {"Remove of a stranger", [&] { parent->Remove(never); }, "Sub-menu is not in menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const EZORMenuError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(parent->GetItem(2), EListError);
  EXPECT_EQ(parent->Count(), 2);
}

TEST_F(ItemTest, DeleteAndRemoveDetachWithoutFreeing) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  TZORMenuItem* first = parent->Items(0);
  TZORMenuItem* last = parent->Items(2);
  parent->Delete(0);
  // Remove looks the item up by pointer, so it does not matter that the deletion before it moved
  // this item from index 2 to 1.
  parent->Remove(last);
  EXPECT_EQ(parent->Count(), 1);
  for (TZORMenuItem* gone : {first, last}) {
    EXPECT_EQ(gone->Parent(), nullptr);
    // A detached item must lose its handler too, or later changes to it would still be reported to
    // the former parent.
    EXPECT_FALSE(gone->OnChange());
    EXPECT_EQ(gone->MenuIndex(), -1);
  }
  parent->Add(first);  // free to join again
  EXPECT_EQ(first->MenuIndex(), 1);
}

struct MoveCase {
  int from;
  int to;
  int expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class SetMenuIndexClamps : public ItemTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SetMenuIndexClamps, MovesWithinParent) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  TZORMenuItem* item = parent->Items(GetParam().from);
  item->SetMenuIndex(GetParam().to);
  EXPECT_EQ(item->MenuIndex(), GetParam().expected);
  // A move takes the item out and inserts it again, so the count shows that it was neither lost
  // nor doubled.
  EXPECT_EQ(parent->Count(), 3);
}

// With three items the target is limited to 0 through 2: 100 becomes 2 and -5 becomes 0. The index
// counts in the finished list, so moving item 0 to 2 makes it the last one.
INSTANTIATE_TEST_SUITE_P(Cases, SetMenuIndexClamps,
                         ::testing::Values(MoveCase{0, 100, 2}, MoveCase{2, -5, 0}, MoveCase{2, 1, 1},
                                           MoveCase{0, 2, 2}));

TEST_F(ItemTest, SetMenuIndexToCurrentIndexOrWithoutParentDoesNothing) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  ChangeLog& log = NewLog();
  // Attached after the children have joined, so the log holds only what SetMenuIndex itself
  // causes.
  parent->SetOnChange(log.Handler());
  parent->Items(1)->SetMenuIndex(1);
  EXPECT_TRUE(log.Calls.empty());
  TZORMenuItem* loose = NewItem();
  loose->SetMenuIndex(3);
  EXPECT_EQ(loose->MenuIndex(), -1);
}

TEST_F(ItemTest, SetMenuIndexIntoAListOutOfOrderLeavesItemDetached) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  parent->Items(1)->SetGroupIndex(3);  // 0, 3, 1 by direct assignment
  parent->Items(2)->SetGroupIndex(1);
  TZORMenuItem* item = parent->Items(0);
  // The item is already out when the insertion fails. Behind the 1 its group rises from 0 to 1,
  // which is still below the first sibling's 3, and the error leaves it without a parent instead
  // of putting it back.
  EXPECT_THROW(item->SetMenuIndex(2), EZORMenuError);
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(GroupsOf(parent), (std::vector<int>{3, 1}));
}

TEST_F(ItemTest, RebuildFlagOfFirstSecondAndLastChild) {
  TZORMenuItem* parent = NewItem();
  ChangeLog& log = NewLog();
  parent->SetOnChange(log.Handler());
  TZORMenuItem* a = NewItem();
  TZORMenuItem* b = NewItem();
  // Uses Insert and Delete directly, since Add and Remove send a further notification of their own
  // and would blur the flags.
  parent->Insert(0, a);
  parent->Insert(1, b);
  // Rebuild is set when the list goes from empty to one child and not for the second. Deletion
  // mirrors this: going from two to one gives false, from one to none gives true.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{true, false}));
  log.Clear();
  parent->Delete(1);
  parent->Delete(0);
  EXPECT_EQ(log.Flags(), (std::vector<bool>{false, true}));
  for (const auto& call : log.Calls) EXPECT_EQ(call.Sender, parent);
}

TEST_F(ItemTest, AddAndRemoveNotifyAgainAndAddReportsTheSubmenuSettings) {
  TZORMenuItem* parent = NewItem();
  ChangeLog& log = NewLog();
  parent->SetOnChange(log.Handler());
  TZORMenuItem* child = NewItem();
  parent->Add(child);
  // Insert (first child), Add, then the settings object's report.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{true, true, true}));
  log.Clear();
  parent->Remove(child);
  // Delete reports true because the last child leaves, then Remove adds its own report.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{true, true}));
}

TEST_F(ItemTest, AddAndRemoveWhileLoadingNotifyWithoutRebuild) {
  TZORMenuItem* parent = NewItem();
  parent->IncludeState(csLoading);
  ChangeLog& log = NewLog();
  parent->SetOnChange(log.Handler());
  TZORMenuItem* first = NewItem();
  parent->Add(first);
  parent->Add(NewItem());
  // No report of the settings object while loading.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{true, false, false, false}));
  log.Clear();
  parent->Remove(first);
  // One child is left after the removal, so the inner Delete has no reason for a rebuild either.
  EXPECT_EQ(log.Flags(), (std::vector<bool>{false, false}));
}

TEST_F(ItemTest, ChangeTravelsToTheRootAndOnlyTheParentRebuilds) {
  TZORMenuItem* root = NewItem();
  TZORMenuItem* middle = NewItem();
  TZORMenuItem* leaf = NewItem();
  root->Add(middle);
  middle->Add(leaf);
  ChangeLog& log = NewLog();
  root->SetOnChange(log.Handler());
  leaf->SetCaption("Open");
  // The root's own handler is not called for a change below it.
  EXPECT_TRUE(log.Calls.empty());
  // The leaf does have a handler, given to it on joining its parent, so the silent log is not due
  // to a missing link.
  EXPECT_TRUE(leaf->OnChange());
}

TEST_F(ItemTest, FreeingParentFreesChildrenAndChildLeavesParent) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  TZORMenuItem* grandParent = NewItem();
  grandParent->Add(parent);
  int32_t before = FOwner.ComponentCount();
  delete parent->Items(1);
  EXPECT_EQ(parent->Count(), 2);
  delete parent;
  EXPECT_EQ(grandParent->Count(), 0);
  // Of the five items, one child was freed by hand and the parent took the other two with it,
  // which makes four; the grandparent stays.
  EXPECT_EQ(FOwner.ComponentCount(), before - 4);
}

TEST_F(ItemTest, GetChildrenListsChildrenInOrderAndSetChildOrderMoves) {
  TZORMenuItem* parent = ParentWithGroups({0, 0, 0});
  std::vector<TComponent*> seen;
  parent->GetChildren(TGetChildProc([&](TComponent* c) { seen.push_back(c); }), nullptr);
  ASSERT_EQ(seen.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seen[i], parent->Items(i));
  TZORMenuItem* last = parent->Items(2);
  parent->SetChildOrder(last, 0);
  EXPECT_EQ(last->MenuIndex(), 0);
  // Lives on the stack without an owner and is not a menu item, so SetChildOrder has to reject it
  // by type before looking for it among the children.
  TComponent stranger(nullptr);
  EXPECT_THROW(parent->SetChildOrder(&stranger, 0), EInvalidCast);
}

TEST_F(ItemTest, ParentComponentLinks) {
  auto* menu = new TZORPopupMenu(&FOwner);
  TZORMenuItem* top = NewItem();
  TZORMenuItem* deeper = NewItem();
  top->SetParentComponent(menu);
  deeper->SetParentComponent(top);
  EXPECT_EQ(top->Parent(), menu->Items());
  // The menu stands in for its root item as parent component, although Parent returns the root.
  // The root itself reports no parent component.
  EXPECT_EQ(top->GetParentComponent(), menu);
  EXPECT_EQ(deeper->GetParentComponent(), top);
  EXPECT_EQ(menu->Items()->GetParentComponent(), nullptr);
  EXPECT_TRUE(top->HasParent());
  // Another parent: leaves the old one first; a plain component detaches.
  deeper->SetParentComponent(menu);
  EXPECT_EQ(top->Count(), 0);
  EXPECT_EQ(menu->Items()->Count(), 2);
  // The form of the call is the same, but the argument is neither an item nor a menu, so the item
  // leaves its parent and joins nothing.
  deeper->SetParentComponent(&FOwner);
  EXPECT_EQ(deeper->Parent(), nullptr);
  EXPECT_EQ(menu->Items()->Count(), 1);
}

TEST_F(ItemTest, RootItemBelongsToItsMenu) {
  auto* menu = new TZORMainMenu(&FOwner);
  TZORMenuItem* root = menu->Items();
  // The owner is the menu and not FOwner, which is why deleting the menu is enough to free the
  // whole tree.
  EXPECT_EQ(root->Owner(), menu);
  EXPECT_EQ(root->OwnerMenu(), menu);
  EXPECT_TRUE(root->OnChange());
  EXPECT_EQ(root->GetZORMenu(), nullptr);
  delete menu;  // frees the root and its tree
}

}  // namespace
