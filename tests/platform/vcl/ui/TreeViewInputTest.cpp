// The tree view driven by the emulated mouse and keyboard.
#include "TreeViewTestSupport.h"
#include "vcl/Menus.h"

namespace {

using TreeViewInput = TreeViewTest;

// Drives the tree with emulated clicks and keys and compares selection, expansion, editing and
// raised events with what each input should cause. Every test starts from the fixture's fresh,
// focused tree with all nodes collapsed. Click points are worked out from the current row layout,
// so they must be taken after any expanding or collapsing. The emulated clock decides whether two
// clicks pair into a double-click, so the tests advance it between clicks that must stay separate.
TEST_F(TreeViewInput, ClicksSelectAndButtonsToggle) {
  std::vector<std::string> log;
  Tree->SetOnMouseDown([&](TObject*, TMouseButton b, TShiftState, int32_t, int32_t) {
    log.push_back(std::string(b == mbLeft ? "left " : "right ") + (Tree->Selected() ? Tree->Selected()->Text() : "-"));
  });
  ClickAt(LabelPoint(EditNode));
  EXPECT_EQ(Tree->Selected(), EditNode);
  // With the default indent of 19, x = 9 lies in the middle of a top-level node's button column.
  ClickAt(RowPoint(File, 9));  // File's button
  EXPECT_TRUE(File->Expanded());
  EXPECT_EQ(Tree->Selected(), EditNode);  // the button does not select
  // Without this pause the next click on the same spot would count as a double-click.
  Emu::AdvanceTime(1000);
  ClickAt(RowPoint(File, 9));
  EXPECT_FALSE(File->Expanded());
  Emu::AdvanceTime(1000);
  ClickAt(RowPoint(Help, Tree->GetRowLayout(Help).LabelRight + 20));  // right of the text: nothing
  EXPECT_EQ(Tree->Selected(), EditNode);
  // OnMouseDown comes after the tree's own handling: it sees the new selection.
  EXPECT_EQ(log.front(), "left Edit");
  EXPECT_TRUE(Tree->Focused());
}

TEST_F(TreeViewInput, CollapsingMovesTheSelectionOutOfTheHiddenPart) {
  File->Expand(false);
  Recent->Expand(false);
  // Two is a grandchild of File, so its row vanishes when File collapses; the selection must climb
  // past the hidden Recent to File.
  Tree->SetSelected(Two);
  File->Collapse(false);
  EXPECT_EQ(Tree->Selected(), File);
}

TEST_F(TreeViewInput, DoubleClickTogglesAndRaisesOnDblClick) {
  int doubles = 0;
  Tree->SetOnDblClick([&](TObject*) { ++doubles; });
  ClickAt(LabelPoint(File));
  ClickAt(LabelPoint(File));  // within the double-click time: a double-click
  EXPECT_EQ(doubles, 1);
  EXPECT_TRUE(File->Expanded());
  Emu::AdvanceTime(600);
  ClickAt(LabelPoint(File));  // too late for another double-click
  EXPECT_EQ(doubles, 1);
  EXPECT_TRUE(File->Expanded());
}

TEST_F(TreeViewInput, AClickOnTheSelectedLabelStartsEditingAfterTheDoubleClickTime) {
  ClickAt(LabelPoint(Help));
  Emu::AdvanceTime(1000);
  ClickAt(LabelPoint(Help));
  // The edit has to wait, since a second click could still turn this one into a double-click.
  EXPECT_FALSE(Tree->IsEditing());
  Emu::AdvanceTime(GetDoubleClickTime());
  Pump();
  EXPECT_EQ(Tree->EditingNode(), Help);
  Tree->CancelEdit();
  // Not when the second click turns out to be a double-click.
  Emu::AdvanceTime(1000);
  // Help is still selected, so this click alone would start an edit; the one right after it must
  // call that off.
  ClickAt(LabelPoint(Help));
  ClickAt(LabelPoint(Help));
  Emu::AdvanceTime(GetDoubleClickTime());
  Pump();
  EXPECT_FALSE(Tree->IsEditing());
}

TEST_F(TreeViewInput, KeysMoveTheSelection) {
  Tree->SetSelected(File);
  // Each step starts from the state the previous one left, so the order matters. For example, the
  // first Right expands File and stays there, the second moves to its first child. Page Up and
  // Page Down reach the first and last rows because all rows fit in the window.
  struct Step {
    UINT Key;
    TTreeNode* Selected;
    bool FileExpanded;
  } steps[] = {
      {VK_RIGHT, File, true},   {VK_RIGHT, Open, true},      {VK_DOWN, Recent, true},  {VK_ADD, Recent, true},
      {VK_DOWN, One, true},     {VK_BACK, Recent, true},     {VK_SUBTRACT, Recent, true}, {VK_END, Help, true},
      {VK_PRIOR, File, true},   {VK_NEXT, Help, true},       {VK_HOME, File, true},    {VK_LEFT, File, false},
      {VK_DOWN, EditNode, false}, {VK_UP, File, false},      {VK_MULTIPLY, File, true},
  };
  for (const Step& s : steps) {
    Key(s.Key);
    EXPECT_EQ(Tree->Selected(), s.Selected) << "key " << s.Key;
    EXPECT_EQ(File->Expanded(), s.FileExpanded) << "key " << s.Key;
  }
  EXPECT_TRUE(Recent->Expanded());  // Multiply expanded the whole subtree
  Emu::Char('h');
  Pump();
  EXPECT_EQ(Tree->Selected(), Help);
  // Open stands before One in the rows, so a search that wraps round from Help meets it first.
  Emu::Char('O');
  Pump();
  EXPECT_EQ(Tree->Selected(), Open);
}

TEST_F(TreeViewInput, OnKeyDownSeesKeysFirstAndCanSwallowThem) {
  Tree->SetSelected(File);
  std::vector<Word> seen;
  Tree->SetOnKeyDown([&](TObject*, Word& key, TShiftState shift) {
    seen.push_back(key);
    // The key is passed by reference; setting it to 0 keeps the tree from acting on it.
    if (key == VK_DOWN && shift.Contains(ssShift)) key = 0;
  });
  Emu::KeyDown(VK_SHIFT);
  Key(VK_DOWN);
  Emu::KeyUp(VK_SHIFT);
  Pump();
  EXPECT_EQ(Tree->Selected(), File);
  Key(VK_DOWN);
  EXPECT_EQ(Tree->Selected(), EditNode);
  // The swallowed press is counted too, because the handler logs the key before clearing it. Other
  // logged keys do not matter here.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), Word(VK_DOWN)), 2);
}

TEST_F(TreeViewInput, RightClickShowsThePopupMenuAndSelectsOnlyWhenAsked) {
  auto* popup = new TPopupMenu(Form);
  int shown = 0;
  popup->SetOnPopup([&](TObject*) { ++shown; });
  Tree->SetPopupMenu(popup);
  Tree->SetSelected(File);
  ClickAt(LabelPoint(Help), Emu::RightButton);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Tree->Selected(), File);
  EXPECT_EQ(popup->PopupComponent(), Tree);
  Tree->SetRightClickSelect(true);
  ClickAt(LabelPoint(Help), Emu::RightButton);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Tree->Selected(), Help);
}

TEST_F(TreeViewInput, DeletingASubtreeMovesTheSelectionOnce) {
  File->Expand(true);
  Tree->SetSelected(Two);
  std::vector<std::string> changes, deleted;
  // Set after the selection of Two, so only changes caused by the deletion are logged.
  Tree->SetOnChange([&](TObject*, TTreeNode* n) { changes.push_back(n ? n->Text() : "-"); });
  Tree->SetOnDeletion([&](TObject*, TTreeNode* n) { deleted.push_back(n->Text()); });
  File->Delete();
  EXPECT_EQ(changes, std::vector<std::string>{"Edit"});
  // Nodes go in reverse row order, last child first, so a parent is reported after all of its
  // children.
  EXPECT_EQ(deleted, (std::vector<std::string>{"Save", "Two", "One", "Recent", "Open", "File"}));
  EXPECT_EQ(Tree->Items()->Count(), 3);
}

}  // namespace
