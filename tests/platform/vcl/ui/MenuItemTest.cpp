// The base menu classes: the item tree, group indexes, native menus,
// look-up and dispatch, merging and streaming links.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace {

// The tests build item trees in code and check three things against each other: the parent and
// child links, the native menu that mirrors them, and the look-ups that lead from a command,
// handle or shortcut back to an item. The fixture's form is never shown and serves as the owner
// that frees the menus and items. Native entries are read by position, so hidden items shift the
// numbers. The two popup tests at the end use the emulated desktop and queue their work with
// Emu::Call before Popup, because the menu loop runs inside that call.
std::string MenuText(HMENU menu, int pos) {
  char text[128] = {};
  GetMenuStringA(menu, pos, text, sizeof(text), MF_BYPOSITION);
  return text;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { Form = new TForm(Application); }
  void TearDown() override { delete Form; }

  // Without a parent the item stays detached, yet the form still owns and frees it.
  TMenuItem* Item(const char* caption, TMenuItem* parent = nullptr) {
    auto* item = new TMenuItem(Form);
    item->SetCaption(caption);
    if (parent != nullptr) parent->Add(item);
    return item;
  }

  TForm* Form = nullptr;
};

TEST_F(MenuTest, ChildListOperations) {
  TMenuItem* root = Item("root");
  TMenuItem* a = Item("a", root);
  TMenuItem* b = Item("b", root);
  TMenuItem* c = Item("c");
  // The order is now a, c, b.
  root->Insert(1, c);
  EXPECT_EQ(root->Count(), 3);
  EXPECT_EQ(root->Items(1), c);
  EXPECT_EQ(c->Parent(), root);
  EXPECT_EQ(c->MenuIndex(), 1);
  c->SetMenuIndex(5);  // clamped to the end
  EXPECT_EQ(root->IndexOf(c), 2);
  // Delete takes a out of the list but does not destroy it, so it can still be asked for its
  // parent here and for its index at the end.
  root->Delete(0);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(root->Count(), 2);
  root->Remove(b);
  EXPECT_EQ(root->Count(), 1);
  delete c;  // leaves its parent
  EXPECT_EQ(root->Count(), 0);
  // An item without a parent has no position, which is reported as -1.
  EXPECT_EQ(a->MenuIndex(), -1);
}

TEST_F(MenuTest, ChildListErrors) {
  struct Case {
    // One case captures the fixture to call Item, which a plain function pointer could not hold.
    std::function<void(TMenuItem*, TMenuItem*)> Act;
    const char* Message;
  };
  const Case cases[] = {
      {[](TMenuItem* root, TMenuItem* child) { root->Add(child); }, "Menu inserted twice"},
      {[](TMenuItem* root, TMenuItem*) { root->Delete(3); }, "Menu index out of range"},
      {[](TMenuItem* root, TMenuItem*) { root->Items(-1); }, "Menu index out of range"},
      {[&](TMenuItem* root, TMenuItem*) { root->Remove(Item("stray")); }, "Sub-menu is not in menu"},
  };
  for (const Case& c : cases) {
    // Fresh items in each round keep one failed operation from affecting the next case.
    TMenuItem* root = Item("root");
    TMenuItem* child = Item("child", root);
    try {
      c.Act(root, child);
      // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would leave the
      // test.
      ADD_FAILURE() << "no exception for " << c.Message;
    } catch (const EMenuError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST_F(MenuTest, GroupIndexesStayInOrder) {
  TMenuItem* root = Item("root");
  TMenuItem* a = Item("a", root);
  TMenuItem* b = Item("b", root);
  // Indexes may not fall from one sibling to the next, so b is pulled up to 3.
  a->SetGroupIndex(3);  // later siblings are raised with it
  EXPECT_EQ(b->GroupIndex(), 3);
  TMenuItem* c = Item("c", root);  // takes its predecessor's index
  EXPECT_EQ(c->GroupIndex(), 3);
  try {
    // 1 is below the 3 of a, which comes before b. The value is refused before anything changes,
    // so b keeps its 3.
    b->SetGroupIndex(1);
    FAIL() << "no exception";
  } catch (const EMenuError& e) {
    EXPECT_EQ(e.Message(), "GroupIndex cannot be less than a previous menu item's GroupIndex");
  }
  EXPECT_EQ(b->GroupIndex(), 3);
  // A detached item takes any value.
  TMenuItem* free = Item("free");
  free->SetGroupIndex(9);
  EXPECT_EQ(free->GroupIndex(), 9);
}

TEST_F(MenuTest, RadioItemsOfAGroupExcludeEachOther) {
  TMenuItem* root = Item("root");
  TMenuItem* a = Item("a", root);
  TMenuItem* b = Item("b", root);
  // Neither item is given a group index, so both are in the same group and checking b clears a.
  for (TMenuItem* i : {a, b}) i->SetRadioItem(true);
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
}

TEST_F(MenuTest, NativeMenuShowsTheEntries) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* open = Item("&Open");
  open->SetShortCut(TextToShortCut("Ctrl+O"));
  menu->Items()->Add(open);
  TMenuItem* line = Item("-", menu->Items());
  TMenuItem* recent = Item("Recent", menu->Items());
  TMenuItem* one = Item("one.txt", recent);
  TMenuItem* hidden = Item("Hidden", menu->Items());
  hidden->SetVisible(false);
  TMenuItem* off = Item("Off", menu->Items());
  off->SetEnabled(false);
  off->SetChecked(true);

  HMENU h = menu->Handle();
  ASSERT_TRUE(IsMenu(h));
  // Five items were added, but the hidden one has no native entry: Open 0, separator 1, Recent 2,
  // Off 3.
  ASSERT_EQ(GetMenuItemCount(h), 4);
  // The tab separates the caption from the shortcut text, which Windows sets in its own column.
  EXPECT_EQ(MenuText(h, 0), "&Open\tCtrl+O");
  EXPECT_NE(GetMenuState(h, 1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
  EXPECT_EQ(MenuText(h, 2), "Recent");
  EXPECT_EQ(GetSubMenu(h, 2), recent->Handle());
  EXPECT_EQ(MenuText(recent->Handle(), 0), "one.txt");
  // The native ID is the item's Command, the number by which a chosen entry is traced back to its
  // item.
  EXPECT_EQ(GetMenuItemID(h, 0), open->Command());
  UINT state = GetMenuState(h, 3, MF_BYPOSITION);
  EXPECT_NE(state & MF_GRAYED, 0u);
  EXPECT_NE(state & MF_CHECKED, 0u);
  (void)line;
  (void)one;

  // Changes rebuild the native menu.
  hidden->SetVisible(true);
  // The handle taken earlier still serves, so the rebuild refills the menu in place.
  EXPECT_EQ(GetMenuItemCount(h), 5);
  open->SetCaption("&Open...");
  EXPECT_EQ(MenuText(h, 0), "&Open...\tCtrl+O");
  delete one;  // Recent is a plain entry again
  EXPECT_EQ(GetSubMenu(h, 2), nullptr);
}

TEST_F(MenuTest, LookUpAndDispatch) {
  auto* menu = new TMainMenu(Form);
  TMenuItem* file = Item("&File", menu->Items());
  TMenuItem* save = Item("&Save", file);
  save->SetShortCut(scCtrl | 'S');
  // 0 means no help context, so the search goes up to File and finds 40.
  save->SetHelpContext(0);
  file->SetHelpContext(40);
  int clicks = 0, popups = 0;
  save->SetOnClick([&](TObject* sender) {
    EXPECT_EQ(sender, save);
    ++clicks;
  });
  file->SetOnClick([&](TObject*) { ++popups; });
  // Called for its effect, not its result: the native menu is there before the look-ups start.
  menu->Handle();

  EXPECT_EQ(menu->FindItem(save->Command(), TFindItemKind::fkCommand), save);
  // FindItem takes a 32-bit number, so the handle is passed as its index.
  EXPECT_EQ(menu->FindItem(static_cast<int32_t>(HandleIndex(file->Handle())), TFindItemKind::fkHandle), file);
  EXPECT_EQ(menu->FindItem(scCtrl | 'S', TFindItemKind::fkShortCut), save);
  // No item here has this command, so the look-up gives null, and DispatchCommand below returns
  // false.
  EXPECT_EQ(menu->FindItem(0xFFF0, TFindItemKind::fkCommand), nullptr);

  EXPECT_TRUE(menu->DispatchCommand(save->Command()));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(menu->DispatchCommand(0xFFF0));
  EXPECT_TRUE(menu->DispatchPopup(file->Handle()));
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(menu->GetHelpContext(save->Command(), true), 40);  // from the parent

  save->SetEnabled(false);
  // The result says that the item was found, not that it clicked: it stays true while clicks
  // remains 1.
  EXPECT_TRUE(menu->DispatchCommand(save->Command()));
  EXPECT_EQ(clicks, 1);  // a disabled item does not click
}

TEST_F(MenuTest, ShortCutKeyClicksTheItem) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* item = Item("Find", menu->Items());
  item->SetShortCut(TextToShortCut("F3"));
  int clicks = 0;
  item->SetOnClick([&](TObject*) { ++clicks; });
  TWMKey key{};
  key.Msg = WM_KEYDOWN;
  key.CharCode = VK_F3;
  // IsShortCut does more than test: a match also clicks the item, so one match in three calls
  // gives one click.
  EXPECT_TRUE(menu->IsShortCut(key));
  key.CharCode = VK_F4;
  EXPECT_FALSE(menu->IsShortCut(key));
  key.CharCode = VK_F3;
  // Bit 29 of the key data is set while Alt is down, so the key reads as Alt+F3 and no longer
  // matches F3.
  key.KeyData = 0x20000000;  // with Alt: another shortcut
  EXPECT_FALSE(menu->IsShortCut(key));
  EXPECT_EQ(clicks, 1);
}

TEST_F(MenuTest, MergeShowsTheOtherMenusGroups) {
  auto* main = new TMainMenu(Form);
  TMenuItem* file = Item("File", main->Items());
  TMenuItem* edit = Item("Edit", main->Items());
  edit->SetGroupIndex(1);
  TMenuItem* help = Item("Help", main->Items());
  help->SetGroupIndex(9);
  auto* child = new TMainMenu(Form);
  TMenuItem* table = Item("Table", child->Items());
  table->SetGroupIndex(1);  // replaces Edit
  TMenuItem* window = Item("Window", child->Items());
  window->SetGroupIndex(5);  // goes before Help
  HMENU bar = main->Handle();
  // Groups are put in rising order and a group found in both menus is taken from the child: File,
  // Table (1), Window (5), Help (9).
  main->Merge(child);
  ASSERT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_EQ(MenuText(bar, 0), "File");
  EXPECT_EQ(MenuText(bar, 1), "Table");
  EXPECT_EQ(MenuText(bar, 2), "Window");
  EXPECT_EQ(MenuText(bar, 3), "Help");
  // While merged, the main menu also finds the child's items, so a command chosen from the shared
  // bar reaches its item.
  EXPECT_EQ(main->FindItem(window->Command(), TFindItemKind::fkCommand), window);
  main->Unmerge(child);
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  // Edit was only covered by Table, not removed from its menu, so it comes back.
  EXPECT_EQ(MenuText(bar, 1), "Edit");
  (void)file;
}

TEST_F(MenuTest, StreamingLinks) {
  auto* menu = new TPopupMenu(Form);
  auto* item = new TMenuItem(Form);
  // A menu is not an item itself, so the item goes under the menu's root item. GetParentComponent
  // turns this round and names the menu, not that root.
  item->SetParentComponent(menu);
  EXPECT_EQ(item->Parent(), menu->Items());
  EXPECT_EQ(item->GetParentComponent(), menu);
  EXPECT_TRUE(item->HasParent());
  auto* sub = new TMenuItem(Form);
  sub->SetParentComponent(item);
  EXPECT_EQ(sub->GetParentComponent(), item);
  std::vector<TComponent*> children;
  // Just the direct children are listed: sub is missing because it belongs to item.
  menu->GetChildren([&](TComponent* c) { children.push_back(c); }, Form);
  EXPECT_EQ(children, std::vector<TComponent*>{item});
  EXPECT_EQ(GetClass("TMenuItem"), __classid(TMenuItem));
  EXPECT_EQ(GetClass("TPopupMenu"), __classid(TPopupMenu));
  EXPECT_EQ(GetClass("TMainMenu"), __classid(TMainMenu));
  ASSERT_NE(GetPropInfo(__classid(TMenuItem), "GroupIndex"), nullptr);
  EXPECT_EQ(GetPropInfo(__classid(TMenuItem), "GroupIndex")->TypeName, "Byte");
  // Ordinal defaults are stored as numbers, so 1 stands for True.
  EXPECT_EQ(GetPropInfo(__classid(TMenuItem), "Enabled")->Default, 1);
  EXPECT_EQ(GetPropInfo(__classid(TPopupMenu), "AutoPopup")->Default, 1);
}

TEST_F(MenuTest, PopupRaisesOnPopupAndDispatchesTheChoice) {
  auto* menu = new TPopupMenu(Form);
  TMenuItem* first = Item("First", menu->Items());
  TMenuItem* second = Item("Second", menu->Items());
  int popups = 0;
  TObject* clicked = nullptr;
  menu->SetOnPopup([&](TObject* sender) {
    EXPECT_EQ(sender, menu);
    ++popups;
  });
  first->SetOnClick([&](TObject* s) { clicked = s; });
  second->SetOnClick([&](TObject* s) { clicked = s; });
  // Inside the menu loop: choose the second entry.
  Emu::Call([&] {
    RECT r{};
    // Position 1 is Second. A failed ASSERT here leaves the lambda, not the whole test.
    ASSERT_TRUE(Emu::MenuItemScreenRect(menu->Items()->Handle(), 1, r));
    Emu::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  });
  menu->Popup(200, 150);
  EXPECT_EQ(popups, 1);
  // The choice arrives as a message after Popup has returned, so clicked is checked only once
  // messages have run.
  Application->ProcessMessages();
  EXPECT_EQ(clicked, second);
}

TEST_F(MenuTest, PopupAlignmentPlacesTheMenuAtX) {
  auto* menu = new TPopupMenu(Form);
  Item("A wide entry for the test", menu->Items());
  const int32_t x = 500;
  for (TPopupAlignment alignment : {paLeft, paRight, paCenter}) {
    menu->SetAlignment(alignment);
    RECT r{};
    // The rectangle exists only while the menu is open, so it is copied out from within the loop.
    Emu::Call([&] {
      auto open = Emu::OpenMenus();
      if (!open.empty()) r = open[0].rect;
    });
    menu->Popup(x, 200);
    // Indexed by the alignment's value, so the entries must keep the order left, right, centre.
    const int32_t expected[] = {r.left, r.right, (r.left + r.right) / 2};
    // One pixel of slack covers the halving: edges 425 and 576 give 1001 / 2 = 500.
    EXPECT_NEAR(expected[alignment], x, 1) << "alignment " << alignment;
    EXPECT_EQ(r.top, 200);
  }
}

}  // namespace
