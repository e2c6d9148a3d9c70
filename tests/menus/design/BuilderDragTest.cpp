// Moving items by dragging their nodes in the Menu Builder: onto a label
// (last child) or beside it (icon, indent, right part: just before), at
// every level, the drops that change nothing, and the group-index rule.
#include "DesignFixtures.h"

namespace design_test {
namespace {

// Drags nodes with the emulated mouse and checks that the item moves with its node, or that
// neither does. A drop on a label makes the item the target's last child; a drop elsewhere in the
// row puts it just before the target. The tables name items by caption, which ItemNamed turns into
// the fixture's items, and the expected result is the whole tree as text. TreeText and MenuText
// are compared separately, since each is read from its own side.
class BuilderDragTest : public DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    // Gives the menu images for the cases that aim at a node's icon.
    GiveMenuImages(Menu);
    BuildThreeLevels();
    OpenBuilder();
    // A node below a collapsed parent has no row, so it could be neither picked up nor dropped on.
    Tree()->FullExpand();
    Emu::Pump();
    Designer->ClearModified();
  }
  TZORMenuItem* ItemNamed(const std::string& Caption) {
    for (TZORMenuItem* i : {File, Open, Recent, One, Two, Save, Edit, Cut, Help})
      if (i->Caption() == Caption) return i;
    // A misspelt caption in a table ends here, and the callers pass the null straight on to
    // NodeOf.
    return nullptr;
  }
};

// zLabel puts the item inside the target; the other three all put it before the target.
enum TZone { zLabel, zIcon, zIndent, zRight };

struct DragCase {
  const char* Name;
  const char* Dragged;
  const char* Target;
  TZone Zone;
  // The whole tree expected after the drop, for the nodes and the items alike.
  const char* Tree;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.Name; }

class BuilderDropTest : public BuilderDragTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(BuilderDropTest, ItemAndNodeMoveTogether) {
  const DragCase& c = GetParam();
  // The target's row is measured before the drag, while the layout is still the one the pointer
  // will meet.
  TTreeNode* target = NodeOf(ItemNamed(c.Target));
  TPoint to;
  switch (c.Zone) {
    case zLabel: to = LabelPoint(target); break;
    case zIcon: to = IconPoint(target); break;
    case zIndent: to = IndentPoint(target); break;
    case zRight: to = RightPoint(target); break;
  }
  Drag(NodeOf(ItemNamed(c.Dragged)), to);
  EXPECT_EQ(TreeText(), c.Tree);
  EXPECT_EQ(MenuText(), c.Tree);
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  // The node is looked up again after the drop, so the check holds whether the old node was moved
  // or a new one was made.
  EXPECT_EQ(Tree()->Selected(), NodeOf(ItemNamed(c.Dragged)));
  // Every BeginUpdate must have had its EndUpdate; a count left above zero would keep the tree
  // from repainting.
  EXPECT_EQ(Tree()->Items()->UpdateCount(), 0);
  EXPECT_GE(Designer->ModifiedCount(), 1);
}

// The first two cases differ only in the zone: Help dropped on File's label becomes File's last
// child after Save, while on File's icon it lands before File at the top level.
INSTANTIATE_TEST_SUITE_P(
    Drops, BuilderDropTest,
    ::testing::Values(
        DragCase{"TopOntoTopLabel", "Help", "File", zLabel,
                 "ZORMainMenu1(File(Open,Recent(One,Two),Save,Help),Edit(Cut))"},
        DragCase{"TopOntoTopIcon", "Help", "File", zIcon, "ZORMainMenu1(Help,File(Open,Recent(One,Two),Save),Edit(Cut))"},
        DragCase{"OntoSecondLevelLabel", "Cut", "Open", zLabel,
                 "ZORMainMenu1(File(Open(Cut),Recent(One,Two),Save),Edit,Help)"},
        DragCase{"OntoSecondLevelIcon", "Cut", "Open", zIcon,
                 "ZORMainMenu1(File(Cut,Open,Recent(One,Two),Save),Edit,Help)"},
        DragCase{"OntoThirdLevelLabel", "Help", "One", zLabel,
                 "ZORMainMenu1(File(Open,Recent(One(Help),Two),Save),Edit(Cut))"},
        DragCase{"OntoThirdLevelIcon", "Help", "Two", zIcon,
                 "ZORMainMenu1(File(Open,Recent(One,Help,Two),Save),Edit(Cut))"},
        DragCase{"ThirdLevelOutToTheTop", "One", "Edit", zIcon,
                 "ZORMainMenu1(File(Open,Recent(Two),Save),One,Edit(Cut),Help)"},
        DragCase{"DownWithinOneParent", "Open", "Save", zIcon, "ZORMainMenu1(File(Recent(One,Two),Open,Save),Edit(Cut),Help)"},
        DragCase{"UpWithinOneParent", "Save", "Open", zIcon, "ZORMainMenu1(File(Save,Open,Recent(One,Two)),Edit(Cut),Help)"},
        DragCase{"OntoTheIndent", "Cut", "Save", zIndent, "ZORMainMenu1(File(Open,Recent(One,Two),Cut,Save),Edit,Help)"},
        DragCase{"OntoTheRightOfTheText", "Cut", "Help", zRight, "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit,Cut,Help)"},
        DragCase{"ASubtreeMovesWhole", "Recent", "Cut", zLabel, "ZORMainMenu1(File(Open,Save),Edit(Cut(Recent(One,Two))),Help)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuilderDragTest, IndexZeroOntoTheIconOfIndexTwoGivesIndexOne) {
  Drag(NodeOf(Open), IconPoint(NodeOf(Save)));
  // Taking Open out moves Save from 2 to 1; inserting before Save then gives Open 1 and pushes
  // Save back to 2. Using Save's old index of 2 would put Open behind it.
  EXPECT_EQ(Open->MenuIndex(), 1);
  EXPECT_EQ(NodeOf(Open)->Index(), 1);
  EXPECT_EQ(Save->MenuIndex(), 2);
}

struct NoDropCase {
  const char* Name;
  const char* Dragged;
  const char* Target;  // "" for the root node, "-" for the empty space below the rows
};

void PrintTo(const NoDropCase& c, std::ostream* os) { *os << c.Name; }

class BuilderNoDropTest : public BuilderDragTest, public ::testing::WithParamInterface<NoDropCase> {};

TEST_P(BuilderNoDropTest, ChangesNothing) {
  const NoDropCase& c = GetParam();
  const std::string before = TreeText();
  TPoint to;
  // Tested first, because "-" is no caption and ItemNamed would return null for it.
  if (std::string(c.Target) == "-") {
    // Everything is expanded and Help is the last top-level item without children, so its row is
    // the lowest one and 30 pixels below it there is no node.
    const TTreeRowLayout last = Tree()->GetRowLayout(NodeOf(Help));
    to = TPoint(40, last.Bottom + 30);
  } else {
    // The first character of an empty string is the terminating zero, so "" chooses the root.
    to = LabelPoint(*c.Target ? NodeOf(ItemNamed(c.Target)) : Root());
  }
  Drag(NodeOf(ItemNamed(c.Dragged)), to);
  EXPECT_EQ(TreeText(), before);
  EXPECT_EQ(MenuText(), before);
  // An exact zero, since even a drop that puts an item back in its place would count as a change.
  EXPECT_EQ(Designer->ModifiedCount(), 0);
}

// File dropped on Recent or on Two would become a descendant of itself, cutting the whole branch
// off from the menu.
INSTANTIATE_TEST_SUITE_P(NoDrops, BuilderNoDropTest,
                         ::testing::Values(NoDropCase{"OntoTheRoot", "Help", ""},
                                           NoDropCase{"OntoItself", "Edit", "Edit"},
                                           NoDropCase{"OntoAChild", "File", "Recent"},
                                           NoDropCase{"OntoAGrandchild", "File", "Two"},
                                           NoDropCase{"OntoEmptySpace", "Open", "-"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BuilderDragTest, PressingOnTheRootStartsNoDrag) {
  ClickNode(Root());
  const TPoint start = TreePoint(LabelPoint(Root()));
  Emu::AdvanceTime(1000);
  Emu::MouseMove(start.x, start.y);
  Emu::MouseDown();
  // Has to be read while the button is down, because after the release it would be false even if a
  // drag had started.
  Emu::Call([&] { EXPECT_FALSE(Tree()->Dragging()); });
  Emu::MouseMove(start.x + 20, start.y + 40);
  Emu::Call([&] { EXPECT_FALSE(Tree()->Dragging()); });
  Emu::MouseUp();
  Emu::Pump();
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help)");
}

TEST_F(BuilderDragTest, OnlyTheNodeUnderThePointerIsDragged) {
  // A press beside Edit's text does not select it: no drag of File starts.
  ClickNode(NodeOf(File));
  const TPoint start = TreePoint(RightPoint(NodeOf(Edit)));
  const TPoint end = TreePoint(LabelPoint(NodeOf(Help)));
  Emu::AdvanceTime(1000);
  Emu::MouseMove(start.x, start.y);
  Emu::MouseDown();
  // A short first move gives a drag the chance to start before the pointer jumps to Help. Had the
  // selected File been dragged, it would have become Help's child.
  Emu::MouseMove(start.x + 12, start.y);
  Emu::MouseMove(end.x, end.y);
  Emu::MouseUp();
  Emu::Pump();
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit(Cut),Help)");
}

// ---------------------------------------------------------------- group indexes

TEST_F(BuilderDragTest, AMovedItemTakesTheGroupIndexOfItsPredecessor) {
  Edit->SetGroupIndex(2);
  Help->SetGroupIndex(2);
  Drag(NodeOf(Cut), IconPoint(NodeOf(Help)));
  EXPECT_EQ(TreeText(), "ZORMainMenu1(File(Open,Recent(One,Two),Save),Edit,Cut,Help)");
  // Cut starts with 0 and lands between Edit and Help, both 2. Keeping 0 would break the rule that
  // group indexes never fall from one sibling to the next.
  EXPECT_EQ(Cut->GroupIndex(), 2);
}

TEST_F(BuilderDragTest, AMovedItemRaisesTheSiblingsAfterIt) {
  Edit->SetGroupIndex(1);
  Help->SetGroupIndex(1);
  Cut->SetGroupIndex(3);
  Drag(NodeOf(Cut), IconPoint(NodeOf(File)));
  EXPECT_EQ(TreeText(), "ZORMainMenu1(Cut,File(Open,Recent(One,Two),Save),Edit,Help)");
  // Cut comes first with 3 and has no predecessor to take a value from. File with 0 and Edit and
  // Help with 1 would now be lower than Cut, so all three are raised to 3.
  for (TZORMenuItem* i : {Cut, File, Edit, Help}) EXPECT_EQ(i->GroupIndex(), 3) << i->Caption();
}

TEST_F(BuilderDragTest, ARefusedMoveLeavesTheItemWhereItWas) {
  // File's children out of order (assigned directly): 3, 1, 1.
  Open->SetGroupIndex(3);
  Recent->SetGroupIndex(1);
  Save->SetGroupIndex(1);
  const std::string before = TreeText();
  // Help would be appended after Save, but the values already fall from 3 to 1 between Open and
  // Recent, so the move ends in an exception.
  Drag(NodeOf(Help), LabelPoint(NodeOf(File)));
  ASSERT_EQ(Application->ExceptionMessages().size(), 1u);
  EXPECT_EQ(Application->ExceptionMessages()[0], "GroupIndex cannot be less than a previous menu item's GroupIndex");
  EXPECT_EQ(TreeText(), before);
  EXPECT_EQ(MenuText(), before);
  EXPECT_TRUE(NodesMatchItems(Root(), Menu->Items()));
  EXPECT_EQ(Help->Parent(), Menu->Items());
  // Help must be back at its old place behind File and Edit, with its own group index and not one
  // taken over from Save.
  EXPECT_EQ(Help->MenuIndex(), 2);
  EXPECT_EQ(Help->GroupIndex(), 0);
  // The update bracket has to be closed on the way out through the exception too.
  EXPECT_EQ(Tree()->Items()->UpdateCount(), 0);
  EXPECT_EQ(Designer->ModifiedCount(), 0);
}

}  // namespace
}  // namespace design_test
