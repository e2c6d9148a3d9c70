// The tree view's row layout and GetHitTestInfoAt at every zone.
#include "TreeViewTestSupport.h"

namespace {

// Checks the geometry of the rows and how client points map back to nodes and zones. The set-up
// opens File and Recent but leaves Edit closed, which gives eight rows: File, Open, Recent, One,
// Two, Save, Edit, Help. Expected columns follow from the level and the indent, and hit tests then
// probe the first and last pixels of the zones that GetRowLayout reports. Tests that change
// images, indent or scrolling fetch the layout again, since an earlier copy does not follow the
// change.
class TreeViewLayout : public TreeViewTest {
 protected:
  // The base set-up must run first, because it creates the nodes expanded here.
  void SetUp() override {
    TreeViewTest::SetUp();
    File->Expand(false);
    Recent->Expand(false);
    Pump();
  }
};

TEST_F(TreeViewLayout, RowsFollowTheLevels) {
  const int h = Tree->RowHeight();
  // Measures text with the tree's own font on a separate canvas, so the expected label width does
  // not come from the layout under test.
  TBitmap measure;
  measure.Canvas()->Font()->Assign(Tree->Font());
  struct Row {
    TTreeNode* Node;
    // The row number counts visible rows only: Two (4) and Edit (6) are left out of the table,
    // hence the gaps. The columns step by the indent of 19, so One at level 2 has its button
    // column at 2 * 19 = 38 and its icon at 57.
    int Index;
    int ButtonLeft, IconLeft;
    bool HasButton;
  } rows[] = {{File, 0, 0, 19, true}, {Open, 1, 19, 38, false}, {Recent, 2, 19, 38, true},
              {One, 3, 38, 57, false}, {Save, 5, 19, 38, false}, {Help, 7, 0, 19, false}};
  for (const Row& r : rows) {
    TTreeRowLayout l = Tree->GetRowLayout(r.Node);
    EXPECT_EQ(l.Node, r.Node);
    EXPECT_EQ(l.Top, r.Index * h) << r.Node->Text();
    EXPECT_EQ(l.Bottom, (r.Index + 1) * h);
    EXPECT_EQ(l.ButtonLeft, r.ButtonLeft);
    EXPECT_EQ(l.IconLeft, r.IconLeft);
    EXPECT_EQ(l.LabelLeft, r.IconLeft);  // no image list: no icon
    EXPECT_EQ(l.HasButton, r.HasButton) << r.Node->Text();
    // The label is the text plus 4 pixels of padding.
    EXPECT_EQ(l.LabelRight - l.LabelLeft, measure.Canvas()->TextWidth(r.Node->Text()) + 4);
    // x = 3 is left of every icon, which shows that GetNodeAt goes by the row alone.
    EXPECT_EQ(Tree->GetNodeAt(3, l.Top + 1), r.Node);
    EXPECT_EQ(r.Node->DisplayRect(true), TRect(l.LabelLeft, l.Top, l.LabelRight, l.Bottom));
  }
  // A null Node in the layout marks a node that has no row at the moment.
  EXPECT_EQ(Tree->GetRowLayout(Cut).Node, nullptr);  // inside collapsed Edit
  EXPECT_EQ(Cut->DisplayRect(false), TRect());
}

TEST_F(TreeViewLayout, HitTestsAtEveryZone) {
  UseImages();
  const int w = Tree->ClientWidth(), ch = Tree->ClientHeight();
  TTreeRowLayout file = Tree->GetRowLayout(File), recent = Tree->GetRowLayout(Recent),
                 one = Tree->GetRowLayout(One);
  // The middle of a row, so that only x decides the zone.
  auto y = [](const TTreeRowLayout& l) { return (l.Top + l.Bottom) / 2; };
  struct Case {
    const char* Where;
    int X, Y;
    THitTests Expected;
  } cases[] = {
      {"button of a top-level node", 9, y(file), {htOnButton}},
      {"icon of a top-level node", file.IconLeft + 3, y(file), {htOnItem, htOnIcon}},
      {"label of a top-level node", file.LabelLeft + 2, y(file), {htOnItem, htOnLabel}},
      {"right of a top-level label", file.LabelRight, y(file), {htOnRight}},
      {"indent of a second-level node", 5, y(recent), {htOnIndent}},
      {"button of a second-level node", recent.ButtonLeft + 9, y(recent), {htOnButton}},
      {"last pixel of the button column", recent.IconLeft - 1, y(recent), {htOnButton}},
      {"first pixel of the icon", recent.IconLeft, y(recent), {htOnItem, htOnIcon}},
      {"last pixel of the icon", recent.LabelLeft - 1, y(recent), {htOnItem, htOnIcon}},
      {"first pixel of the label", recent.LabelLeft, y(recent), {htOnItem, htOnLabel}},
      {"last pixel of the label", recent.LabelRight - 1, y(recent), {htOnItem, htOnLabel}},
      {"button column without children", one.ButtonLeft + 9, y(one), {htOnIndent}},
      {"label of a third-level node", one.LabelLeft + 5, y(one), {htOnItem, htOnLabel}},
      {"below the last row", 30, 9 * file.Bottom + 2, {htNowhere}},
      {"left of the client area", -1, y(one), {htToLeft}},
      {"right of the client area", w, y(one), {htToRight}},
      {"above", 5, -1, {htAbove}},
      {"below", 5, ch, {htBelow}},
      {"below and right", w + 3, ch + 3, {htToRight, htBelow}},
  };
  // Whole sets are compared, so an extra flag fails as well as a missing one. Zones include their
  // left edge and exclude their right one: LabelRight itself is already htOnRight. File is the top
  // row, so its Bottom equals the row height, and 9 times that lies below the eight rows.
  for (const Case& c : cases) EXPECT_EQ(Tree->GetHitTestInfoAt(c.X, c.Y), c.Expected) << c.Where;
  // The row's node is found left and right of the client area too.
  EXPECT_EQ(Tree->GetNodeAt(w + 5, y(one)), One);
  EXPECT_EQ(Tree->GetNodeAt(-5, y(one)), One);
  EXPECT_EQ(Tree->GetNodeAt(5, -1), nullptr);
  EXPECT_EQ(Tree->GetNodeAt(5, 9 * file.Bottom + 2), nullptr);
  // The icon zone is the 16-pixel image plus one pixel of gap.
  EXPECT_EQ(one.LabelLeft, one.IconLeft + 17);
}

TEST_F(TreeViewLayout, WithoutRootLinesTopLevelNodesHaveNoButtonColumn) {
  // Dropping the root column moves every level one indent to the left.
  Tree->SetShowRoot(false);
  TTreeRowLayout file = Tree->GetRowLayout(File), recent = Tree->GetRowLayout(Recent);
  EXPECT_EQ(file.IconLeft, 0);
  EXPECT_FALSE(file.HasButton);
  EXPECT_EQ(recent.ButtonLeft, 0);
  EXPECT_EQ(recent.IconLeft, 19);
  EXPECT_EQ(Tree->GetHitTestInfoAt(2, (file.Top + file.Bottom) / 2), (THitTests{htOnItem, htOnLabel}));
  Tree->SetIndent(25);
  // One is at level 2, so its icon starts at 2 * 25 = 50 now that the root column is gone.
  EXPECT_EQ(Tree->GetRowLayout(One).IconLeft, 50);
}

TEST_F(TreeViewLayout, ScrollingKeepsTheSelectionInView) {
  // Cut has no children yet, so this does not expand it; selecting the last new child has to do
  // that.
  Tree->FullExpand();
  for (int i = 0; i < 20; ++i) Tree->Items()->AddChild(Cut, "Extra" + std::to_string(i));
  Pump();
  TTreeNode* last = Cut->GetLastChild();
  Tree->SetSelected(last);  // expands Cut and scrolls down
  EXPECT_TRUE(Cut->Expanded());
  const int rows = Tree->VisibleRowCount();
  TTreeRowLayout l = Tree->GetRowLayout(last);
  // The tree scrolls only as far as needed, which leaves the node in the last fully visible row.
  EXPECT_EQ(l.Top, (rows - 1) * Tree->RowHeight());
  EXPECT_NE(Tree->TopItem(), File);
  EXPECT_EQ(Tree->GetRowLayout(File).Node, nullptr);  // scrolled out
  Tree->SetSelected(File);
  EXPECT_EQ(Tree->TopItem(), File);
  // Collapsing what holds the top row brings the rows back.
  Tree->SetTopItem(Tree->Items()->Item(12));
  // Item 12 is Extra4, inside Cut. Collapsing Cut leaves nine rows, which all fit, so the tree
  // goes back to the top instead of showing blank space below.
  Cut->Collapse(false);
  EXPECT_EQ(Tree->TopItem(), File);
}

}  // namespace
