// The Menu Builder's commands: add, insert and delete by buttons, keys and
// the context menu, renaming by label editing, the item's component editor
// on a double-click, and Test.
#include "DesignFixtures.h"
#include "ZORMenuClass.h"
#include "ZORMenuConst.h"

namespace design_test {
namespace {

// Drives the Menu Builder through its buttons, keys, context menu and label editor, and checks
// that the tree, the menu items and the designer agree afterwards. SetUp starts each test from
// File(Open,Recent(One,Two),Save), Edit(Cut) and Help. TreeText gives the nodes as nested text,
// NodesMatchItems compares them with the real items, and ModifiedCount tells whether the designer
// was notified. Commands act on the selected node, so a test selects one first. Most input is
// emulated; some tests call the handlers directly.
class BuilderCommandsTest : public DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    BuildThreeLevels();
    OpenBuilder();
    // Comes last, so that the tests count only their own changes and nothing reported while the
    // menu was built or the builder opened.
    Designer->ClearModified();
  }
  // The item of the selected node.
  TZORMenuItem* SelectedItem() { return TZORMenuBuilder::NodeItem(Tree()->Selected()); }
};

TEST_F(BuilderCommandsTest, AddOnTheRootAppendsATopLevelItemAndEditsItsLabel) {
  ClickNode(Root());
  ClickControl(Builder()->AddButton());
  TZORMenuItem* item = SelectedItem();
  ASSERT_NE(item, nullptr);
  // The fixture's nine items are named ZORMenuItem1 to ZORMenuItem9, so the next free number is
  // 10. The caption starts as a copy of the name.
  EXPECT_EQ(item->Name(), "ZORMenuItem10");
  EXPECT_EQ(item->Caption(), "ZORMenuItem10");
  EXPECT_EQ(item->Owner(), Form);
  EXPECT_EQ(item->Parent(), Menu->Items());
  // File, Edit and Help have the indexes 0 to 2, so an appended item gets 3, and its node must
  // have the same index.
  EXPECT_EQ(item->MenuIndex(), 3);
  EXPECT_EQ(Tree()->Selected()->Parent(), Root());
  EXPECT_EQ(Tree()->Selected()->Index(), 3);
  EXPECT_EQ(Tree()->Selected()->ImageIndex(), -1);
  EXPECT_EQ(Tree()->EditingNode(), Tree()->Selected());
  EXPECT_GE(Designer->ModifiedCount(), 1);
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  // The label editor takes the caption at once.
  TypeLabel("&Window");
  EXPECT_EQ(item->Caption(), "&Window");
  EXPECT_EQ(item->Name(), "ZORMenuItem10");
  EXPECT_EQ(Tree()->Selected()->Text(), "&Window");
}

TEST_F(BuilderCommandsTest, AddOnAnItemGivesItASubmenu) {
  ClickNode(NodeOf(Help));
  ClickControl(Builder()->AddButton());
  // Add leaves the label editor open. Return closes it with the text unchanged, so the generated
  // name stays as the caption.
  Key(VK_RETURN);
  EXPECT_EQ(Help->Count(), 1);
  EXPECT_EQ(SelectedItem(), Help->Items(0));
  EXPECT_EQ(Tree()->Selected()->Parent(), NodeOf(Help));
  EXPECT_TRUE(NodeOf(Help)->Expanded());
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help(ZORMenuItem10))");
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
}

TEST_F(BuilderCommandsTest, InsertOnTheRootAppendsAsAddDoes) {
  ClickNode(Root());
  // The root has no siblings to insert before, so the new item goes to the end of the top level.
  ClickControl(Builder()->InsertButton());
  Key(VK_RETURN);
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help,ZORMenuItem10)");
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  EXPECT_EQ(SelectedItem()->Parent(), Menu->Items());
}

TEST_F(BuilderCommandsTest, InsertOnAnItemPutsTheNewItemBeforeIt) {
  // Opens File only, not the levels below it: Recent gets a row that can be clicked while One and
  // Two stay hidden.
  NodeOf(File)->Expand(false);
  ClickNode(NodeOf(Recent));
  ClickControl(Builder()->InsertButton());
  TZORMenuItem* item = SelectedItem();
  Key(VK_RETURN);
  EXPECT_EQ(item->Parent(), File);
  // Recent was at index 1. The new item takes that place and Recent moves to 2.
  EXPECT_EQ(item->MenuIndex(), 1);
  EXPECT_EQ(Recent->MenuIndex(), 2);
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,ZORMenuItem10,Recent(One,Two),Save),Edit(Cut),Help)");
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
}

TEST_F(BuilderCommandsTest, AddRepaintsTheDesignedFormAndInsertDoesNot) {
  int paints = 0;
  Form->SetOnPaint(TNotifyEvent([&](TObject*) { ++paints; }));
  Tree()->SetSelected(NodeOf(Edit));
  Builder()->AddButtonClick(nullptr);
  // No messages are pumped in this test, so a count of 1 means that the form was painted before
  // AddButtonClick returned.
  EXPECT_EQ(paints, 1);
  // Add moved the selection to its new node, so Edit has to be selected again; otherwise the
  // insert would land beside the new item inside Edit.
  Tree()->SetSelected(NodeOf(Edit));
  Builder()->InsertButtonClick(nullptr);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),ZORMenuItem11,Edit(Cut,ZORMenuItem10),Help)");
  // Add, insert, and the first label edit ending when the second starts.
  EXPECT_EQ(Designer->ModifiedCount(), 3);
  // The handler refers to the local counter and the form outlives this function, so a later paint
  // would write to a variable that is gone.
  Form->SetOnPaint(nullptr);
}

TEST_F(BuilderCommandsTest, DeleteOnATopLevelItemSelectsTheRootAndTheMenu) {
  ClickNode(NodeOf(File));
  ClickControl(Builder()->DeleteButton());
  EXPECT_EQ(TreeText(), "ZORMainMenu1(Edit(Cut),Help)");
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  EXPECT_EQ(Tree()->Selected(), Root());
  // The root node stands for the menu, so the designer selects the menu component and not its root
  // item.
  EXPECT_EQ(Selection(), std::vector<TComponent*>{Menu});
  EXPECT_GE(Designer->ModifiedCount(), 1);
  // The item went with its sub-items.
  for (const char* name : {"ZORMenuItem1", "ZORMenuItem2", "ZORMenuItem3", "ZORMenuItem4", "ZORMenuItem5",
                           "ZORMenuItem6"})
    EXPECT_EQ(Form->FindComponent(name), nullptr) << name;
  // The click went to the button, but the focus is back on the tree, where the Delete and Insert
  // keys are handled.
  EXPECT_TRUE(Tree()->Focused());
}

TEST_F(BuilderCommandsTest, DeleteOnANestedItemSelectsItsParent) {
  NodeOf(File)->Expand(false);
  ClickNode(NodeOf(Recent));
  ClickControl(Builder()->DeleteButton());
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Save),Edit(Cut),Help)");
  // The selection goes up to the parent, not to a neighbour such as Save. One and Two disappear
  // along with Recent.
  EXPECT_EQ(Tree()->Selected(), NodeOf(File));
  EXPECT_EQ(Selection(), std::vector<TComponent*>{File});
}

TEST_F(BuilderCommandsTest, DeleteOnTheRootDoesNothing) {
  ClickNode(Root());
  ClickControl(Builder()->DeleteButton());
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help)");
  // Exactly zero: a refused delete must not mark the form as changed.
  EXPECT_EQ(Designer->ModifiedCount(), 0);
}

TEST_F(BuilderCommandsTest, WithNothingSelectedTheCommandsDoNothing) {
  // With no selected node there is neither a parent nor a position to work with, so each handler
  // has to return without making or deleting an item.
  Tree()->SetSelected(nullptr);
  Builder()->AddButtonClick(nullptr);
  Builder()->InsertButtonClick(nullptr);
  Builder()->DeleteButtonClick(nullptr);
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help)");
  EXPECT_EQ(Designer->ModifiedCount(), 0);
}

// ---------------------------------------------------------------- keys

struct KeyCase {
  const char* Name;
  UINT Key;
  // Held down while Key is pressed. The table expects the same tree with or without them.
  bool Shift, Ctrl;
  const char* Tree;
};

// googletest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class BuilderKeyTest : public BuilderCommandsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(BuilderKeyTest, DeleteAndInsertKeysActAsTheButtons) {
  const KeyCase& c = GetParam();
  ClickNode(NodeOf(Edit));
  Key(c.Key, c.Shift, c.Ctrl);
  // Insert opens the label editor and Return closes it. Delete opens none, so no stray Return is
  // sent.
  if (Tree()->IsEditing()) Key(VK_RETURN);
  EXPECT_EQ(TreeText(), c.Tree);
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
}

constexpr const char* kDeleted = "ZORMainMenu1(File(Open,Recent(One,Two),Save),Help)";
constexpr const char* kInserted = "ZORMainMenu1(File(Open,Recent(One,Two),Save),ZORMenuItem10,Edit(Cut),Help)";
// The last argument makes each case's Name the suffix of its test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, BuilderKeyTest,
                         ::testing::Values(KeyCase{"Delete", VK_DELETE, false, false, kDeleted},
                                           KeyCase{"ShiftDelete", VK_DELETE, true, false, kDeleted},
                                           KeyCase{"CtrlDelete", VK_DELETE, false, true, kDeleted},
                                           KeyCase{"Insert", VK_INSERT, false, false, kInserted},
                                           KeyCase{"ShiftInsert", VK_INSERT, true, false, kInserted},
                                           KeyCase{"CtrlInsert", VK_INSERT, false, true, kInserted}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuilderCommandsTest, TheTreeStillSeesTheKeys) {
  Word key = VK_DELETE;
  ClickNode(NodeOf(Help));
  Builder()->DoKeyDown(Tree(), key, TShiftState());
  // The key is passed by reference, and a handler swallows it by setting it to 0. It is unchanged
  // although Help was deleted, so the tree's own key handling still gets it.
  EXPECT_EQ(key, VK_DELETE);
  key = 'A';
  Builder()->DoKeyDown(Tree(), key, TShiftState());
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut))");
}

// ---------------------------------------------------------------- the context menu

TEST_F(BuilderCommandsTest, TheContextMenuRunsTheCommands) {
  ClickNode(NodeOf(Help));
  // Right-click the tree, then choose "&Delete selected item" (the third entry).
  const TPoint at = TreePoint(LabelPoint(NodeOf(Help)));
  Emu::AdvanceTime(1000);
  Emu::MouseMove(at.x, at.y);
  Emu::MouseDown(Emu::RightButton);
  Emu::MouseUp(Emu::RightButton);
  // The popup opens with no entry highlighted: the first Down goes to the first entry, and the
  // third to the one wanted.
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_DOWN);
  Emu::KeyPress(VK_RETURN);
  Emu::Pump();
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut))");
}

TEST_F(BuilderCommandsTest, TheContextMenuShowsTheAboutBox) {
  std::string shown;
  const TPoint at = TreePoint(LabelPoint(NodeOf(Help)));
  Emu::AdvanceTime(1000);
  Emu::MouseMove(at.x, at.y);
  Emu::MouseDown(Emu::RightButton);
  Emu::MouseUp(Emu::RightButton);
  Emu::KeyPress(VK_UP);  // the last entry, "A&bout the Menus"
  Emu::KeyPress(VK_RETURN);
  // Runs between the Return that opens the box and the Escape that closes it. The caption is
  // copied out because the box is no longer on show after the pump.
  Emu::Call([&] {
    // The command creates the box itself and the test holds no pointer to it, so it is looked up
    // among the screen's forms by class.
    for (TCustomForm* f : Screen->FormList())
      if (f->Is<TZORAboutMenusDlgForm>() && f->Visible()) shown = f->Caption();
  });
  Emu::KeyPress(VK_ESCAPE);
  Emu::Pump();
  EXPECT_EQ(shown, "About ZOR Menus");
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help)");
}

// ---------------------------------------------------------------- renaming

TEST_F(BuilderCommandsTest, ALabelEditSetsTheCaptionNotTheName) {
  ClickNode(NodeOf(Save));
  ASSERT_TRUE(NodeOf(Save)->EditText());
  TypeLabel("Save &as...");
  EXPECT_EQ(Save->Caption(), "Save &as...");
  // A component name must be an identifier and could not hold the spaces, the ampersand or the
  // dots of this caption.
  EXPECT_EQ(Save->Name(), "ZORMenuItem6");
  EXPECT_EQ(NodeOf(Save)->Text(), "Save &as...");
  EXPECT_EQ(Selection(), std::vector<TComponent*>{Save});
  EXPECT_GE(Designer->ModifiedCount(), 1);
}

TEST_F(BuilderCommandsTest, RenamingTheRootIsRefused) {
  ClickNode(Root());
  // The editor opens on the root as on any node; the refusal comes only when the edit ends.
  ASSERT_TRUE(Root()->EditText());
  TypeLabel("Other");
  EXPECT_EQ(Root()->Text(), "ZORMainMenu1");
  EXPECT_EQ(Menu->Name(), "ZORMainMenu1");
  // The exception doesn't reach the test, because the application catches and records it. The size
  // is asserted first so that reading entry 0 is valid.
  ASSERT_EQ(Application->ExceptionMessages().size(), 1u);
  EXPECT_EQ(Application->ExceptionMessages()[0], "This MenuItem can not have the new Name");
  EXPECT_EQ(Designer->ModifiedCount(), 0);
}

TEST_F(BuilderCommandsTest, TheRefusalGivesBackTheOldTextDirectly) {
  std::string s = "Other";
  // The text goes in by reference as "Other" and must be put back before the throw, since that
  // string is the only way to return the old label. Called directly, the handler throws straight
  // into the test.
  EXPECT_THROW(Builder()->ZORMenuTreeEdited(Tree(), Root(), s), Exception);
  EXPECT_EQ(s, "ZORMainMenu1");
}

// ---------------------------------------------------------------- double-click

TEST_F(BuilderCommandsTest, DoubleClickingAnItemRunsItsComponentEditor) {
  ClickNode(NodeOf(Help));
  const TPoint at = TreePoint(LabelPoint(NodeOf(Help)));
  // Moves the clock on so that the click made by ClickNode cannot pair with the first of the two
  // clicks below and count as the double-click.
  Emu::AdvanceTime(1000);
  Emu::Click(at.x, at.y);
  Emu::Click(at.x, at.y);
  Emu::Pump();
  // The designer's default editor makes the item's OnClick handler.
  EXPECT_EQ(Designer->Methods(), std::vector<std::string>{"ZORMenuItem9Click"});
  EXPECT_EQ(Designer->ShownMethods(), std::vector<std::string>{"ZORMenuItem9Click"});
}

TEST_F(BuilderCommandsTest, DoubleClickingTheRootDoesNothing) {
  ClickNode(Root());
  const TPoint at = TreePoint(LabelPoint(Root()));
  Emu::AdvanceTime(1000);
  Emu::Click(at.x, at.y);
  Emu::Click(at.x, at.y);
  Emu::Pump();
  // The root node has no item whose editor could run, so no handler is created.
  EXPECT_TRUE(Designer->Methods().empty());
  EXPECT_EQ(Designer->ModifiedCount(), 0);
}

// ---------------------------------------------------------------- test

TEST_F(BuilderCommandsTest, TestPopsTheMenuUpAtTheTestButtonsLowerLeftCorner) {
  TBitBtn* test = Builder()->TestButton();
  // Client coordinates (0, Height) are the button's lower left corner; in screen coordinates this
  // is where the popup's own corner must lie.
  const TPoint corner = test->ClientToScreen(TPoint(0, test->Height()));
  std::vector<Emu::OpenMenu> open;
  int entries = 0;
  const TPoint at = test->ClientToScreen(TPoint(test->Width() / 2, test->Height() / 2));
  Emu::AdvanceTime(1000);
  Emu::Click(at.x, at.y);
  // The popup runs its own modal loop, so its state has to be collected from a call made while it
  // is open. By the time Pump returns the loop has ended, as the check below confirms.
  Emu::Call([&] {
    open = Emu::OpenMenus();
    // Counted here and not after the pump, because the handle need not be valid once the menu is
    // closed.
    if (!open.empty()) entries = GetMenuItemCount(open[0].menu);
  });
  Emu::Pump();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_FALSE(open[0].isBar);
  EXPECT_EQ(open[0].rect.left, corner.x);
  EXPECT_EQ(open[0].rect.top, corner.y);
  EXPECT_EQ(entries, 3);  // the menu's top-level items
  EXPECT_FALSE(Emu::InMenuLoop());
  // The menu bar keeps its own handle.
  EXPECT_EQ(GetMenu(Form->Handle()), Menu->Items()->Handle());
}

}  // namespace
}  // namespace design_test
