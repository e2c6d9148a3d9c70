// Dragging nodes with the mouse: the threshold, the drag-over states, the
// drop target and drops onto the zones of a row.
#include "TreeViewTestSupport.h"

namespace {

// SetUp wires the tree as a drag source and target in one, and the handlers record what happened
// in States, Drops, Ends and EndedOn for the tests to check.
class TreeViewDrag : public TreeViewTest {
 protected:
  void SetUp() override {
    TreeViewTest::SetUp();
    // Some tests call TearDown and SetUp again for each table row on the same fixture object, so
    // the records must be cleared here and not just by their initialisers.
    States.clear();
    Drops = Ends = 0;
    UseImages();
    // One and Two lie under Recent, which lies under File. Both parents must be open for those
    // rows to exist on screen.
    File->Expand(false);
    Recent->Expand(false);
    Pump();
    // As a tool that moves nodes does: a press on a node begins a drag that
    // waits for the threshold; a drop on a label (or right of the tree)
    // makes the node a child, elsewhere on a row puts it before.
    Tree->SetOnMouseDown([this](TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) {
      if (b == mbLeft && Tree->GetNodeAt(x, y) != nullptr) Tree->BeginDrag(false);
    });
    Tree->SetOnDragOver([this](TObject*, TObject* source, int32_t, int32_t, TDragState state, bool& accept) {
      States += state == dsDragEnter ? "enter " : state == dsDragMove ? "move " : "leave ";
      accept = source == Tree;
    });
    Tree->SetOnDragDrop([this](TObject*, TObject*, int32_t x, int32_t y) {
      TTreeNode* dragged = Tree->Selected();
      TTreeNode* target = Tree->GetNodeAt(x, y);
      // Moving a node onto itself or below one of its own descendants throws EInvalidOperation, so
      // such drops are ignored before MoveTo is reached.
      if (dragged == nullptr || target == nullptr || target == dragged || target->HasAsParent(dragged)) return;
      // The zone is taken before the move, while the row under the mouse is still the one that was
      // dropped on.
      THitTests hit = Tree->GetHitTestInfoAt(x, y);
      Tree->Items()->BeginUpdate();
      dragged->MoveTo(target, hit.Contains(htOnLabel) || hit.Contains(htToRight) ? naAddChild : naInsert);
      Tree->Items()->EndUpdate();
      ++Drops;
    });
    Tree->SetOnEndDrag([this](TObject*, TObject* target, int32_t, int32_t) { EndedOn = target; ++Ends; });
  }
  // Presses on one client point, moves to the other in steps, releases.
  void Drag(TPoint from, TPoint to) {
    TPoint a = At(from.x, from.y), b = At(to.x, to.y);
    Emu::MouseMove(a.x, a.y);
    Emu::MouseDown();
    for (int i = 1; i <= 4; ++i) Emu::MouseMove(a.x + (b.x - a.x) * i / 4, a.y + (b.y - a.y) * i / 4);
    Emu::MouseUp();
    Pump();
  }
  // Finds the first node with this text in tree order, or nullptr. Looking nodes up by text keeps
  // a table row valid after the tree has been rebuilt.
  TTreeNode* Node(const std::string& text) {
    for (int i = 0; i < Tree->Items()->Count(); ++i)
      if (Tree->Items()->Item(i)->Text() == text) return Tree->Items()->Item(i);
    return nullptr;
  }
  // Lists direct children only, joined by commas; grandchildren are left out.
  std::string Children(TTreeNode* n) {
    std::string s;
    for (int i = 0; i < n->Count(); ++i) s += (i ? "," : "") + n->Item(i)->Text();
    return s;
  }
  std::string States;
  int Drops = 0, Ends = 0;
  // Starts as a non-null dummy that is never dereferenced, so a later nullptr proves that
  // OnEndDrag ran and reported no target.
  TObject* EndedOn = reinterpret_cast<TObject*>(1);
};

TEST_F(TreeViewDrag, DropsOntoEveryZoneOfARow) {
  // The values index the xs array below, so both must keep the same order.
  enum { Label, Icon, Indent, Button, RightOfText, RightOfClient };
  struct Case {
    const char* Title;
    const char* Dragged;
    const char* Target;
    int Zone;
    const char* Parent;
    const char* Children;
  } cases[] = {
      {"level 2 onto a level 1 label", "One", "Save", Label, "Save", "One"},
      {"level 2 onto a level 1 icon", "One", "Save", Icon, "File", "Open,Recent,One,Save"},
      {"down within one parent", "Open", "Save", Icon, "File", "Recent,Open,Save"},
      {"level 0 onto an indent", "Help", "Recent", Indent, "File", "Open,Help,Recent,Save"},
      {"onto a button", "Two", "Recent", Button, "File", "Open,Two,Recent,Save"},
      {"right of the text", "Help", "Open", RightOfText, "File", "Help,Open,Recent,Save"},
      {"right of the client area", "Help", "File", RightOfClient, "File", "Open,Recent,Save,Help"},
      {"level 0 onto a level 2 label", "Edit", "One", Label, "One", "Edit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title);
    // A drop changes the tree, so each case starts from a new one. Node pointers from the previous
    // round are dead after this, which is why they are looked up again.
    TearDown();
    SetUp();
    TTreeNode* dragged = Node(c.Dragged);
    TTreeNode* target = Node(c.Target);
    TTreeRowLayout r = Tree->GetRowLayout(target);
    // One x for each zone of the target row. The last lies just beyond the client area, where the
    // drop handler still makes the dragged node a child: Help ends up last under File.
    const int xs[] = {(r.LabelLeft + r.LabelRight) / 2, r.IconLeft + 8, r.ButtonLeft / 2, r.ButtonLeft + 9,
                      r.LabelRight + 10, Tree->ClientWidth() + 1};
    Emu::AdvanceTime(1000);
    Drag(LabelPoint(dragged), RowPoint(target, xs[c.Zone]));
    EXPECT_EQ(Drops, 1);
    // For an icon, indent or button, the new parent is the target's own parent, since the node
    // goes in before the target. Open dropped on Save's icon gives "Recent,Open,Save".
    EXPECT_EQ(dragged->Parent(), Node(c.Parent));
    EXPECT_EQ(Children(Node(c.Parent)), c.Children);
    EXPECT_EQ(EndedOn, Tree);
  }
}

TEST_F(TreeViewDrag, DraggingWaitsForTheThreshold) {
  const TPoint start = At(LabelPoint(One).x, LabelPoint(One).y);
  Emu::MouseMove(start.x, start.y);
  Emu::MouseDown();
  // One pixel short of the threshold must report nothing; the move to exactly DragThreshold()
  // below starts the drag.
  Emu::MouseMove(start.x + DragThreshold() - 1, start.y);
  Emu::Call([&] {
    EXPECT_FALSE(Tree->Dragging() && !States.empty());
    EXPECT_EQ(States, "");
  });
  Emu::MouseMove(start.x + DragThreshold(), start.y);
  Emu::Call([&] {
    EXPECT_EQ(States, "enter ");
    EXPECT_EQ(Tree->DropTarget(), One);
  });
  const TPoint save = At(LabelPoint(Save).x, LabelPoint(Save).y);
  Emu::MouseMove(save.x, save.y);
  Emu::Call([&] {
    EXPECT_EQ(Tree->DropTarget(), Save);
    // The drop target is kept apart from the selection. The drop handler depends on this, as it
    // takes the dragged node from Selected().
    EXPECT_EQ(Tree->Selected(), One);
  });
  Emu::MouseUp();
  Pump();
  // A completed drop sends no final "leave", unlike a drag cancelled with Escape, which gives
  // "enter leave ".
  EXPECT_EQ(States, "enter move ");
  EXPECT_EQ(Drops, 1);
  EXPECT_EQ(Tree->DropTarget(), nullptr);
  EXPECT_FALSE(Tree->Dragging());
}

TEST_F(TreeViewDrag, AReleaseBeforeTheThresholdIsAPlainClick) {
  const TPoint p = At(LabelPoint(Save).x, LabelPoint(Save).y);
  Emu::MouseMove(p.x, p.y);
  Emu::MouseDown();
  // Two pixels each way stay below the threshold, so the pending drag never becomes a real one.
  Emu::MouseMove(p.x + 2, p.y + 2);
  Emu::MouseUp();
  Pump();
  EXPECT_EQ(Tree->Selected(), Save);
  EXPECT_EQ(States, "");
  EXPECT_EQ(Drops, 0);
  // The press had already called BeginDrag, so OnEndDrag still fires once, with nullptr as its
  // target.
  EXPECT_EQ(Ends, 1);
  EXPECT_EQ(EndedOn, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TreeViewDrag, EscapeEndsTheDragWithoutADrop) {
  const TPoint a = At(LabelPoint(One).x, LabelPoint(One).y), b = At(LabelPoint(Help).x, LabelPoint(Help).y);
  Emu::MouseMove(a.x, a.y);
  Emu::MouseDown();
  Emu::MouseMove(b.x, b.y);
  // The button is still down here. Escape has already ended the drag, so the release that follows
  // must not cause a drop.
  Emu::KeyPress(VK_ESCAPE);
  Emu::MouseUp();
  Pump();
  EXPECT_EQ(States, "enter leave ");
  EXPECT_EQ(Drops, 0);
  EXPECT_EQ(EndedOn, nullptr);
  EXPECT_EQ(One->Parent(), Recent);
  EXPECT_EQ(Tree->DropTarget(), nullptr);
}

TEST_F(TreeViewDrag, ARefusingTargetGetsNoDrop) {
  // Replaces the handler from SetUp, so this drag is refused everywhere and leaves States
  // untouched.
  Tree->SetOnDragOver([this](TObject*, TObject*, int32_t, int32_t, TDragState, bool& accept) { accept = false; });
  Drag(LabelPoint(One), LabelPoint(Help));
  EXPECT_EQ(Drops, 0);
  EXPECT_EQ(EndedOn, nullptr);
}

TEST_F(TreeViewDrag, MoveToAttachModes) {
  struct Case {
    TNodeAttachMode Mode;
    const char* FileChildren;
    const char* Roots;
  } cases[] = {
      {naAdd, "Open,Recent,Save,Help", "File,Edit"},
      {naAddFirst, "Help,Open,Recent,Save", "File,Edit"},
      {naInsert, "Open,Help,Recent,Save", "File,Edit"},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // Recent is a child of File, so these modes make Help a sibling of Recent: last, first or
    // directly before it. Help thereby leaves the roots.
    Help->MoveTo(Recent, c.Mode);
    EXPECT_EQ(Children(File), c.FileChildren) << c.Mode;
    std::string roots;
    for (TTreeNode* n = Tree->Items()->GetFirstNode(); n; n = n->GetNextSibling()) roots += (roots.empty() ? "" : ",") + n->Text();
    EXPECT_EQ(roots, c.Roots) << c.Mode;
  }
  // Continues on the tree of the last table row.
  EditNode->MoveTo(Recent, naAddChildFirst);
  EXPECT_EQ(Children(Recent), "Edit,One,Two");
  // One is a grandchild of File, so the check must look at all ancestors and not just the direct
  // parent. A node is also refused as its own target.
  EXPECT_THROW(File->MoveTo(One, naAddChild), EInvalidOperation);
  EXPECT_THROW(File->MoveTo(File, naInsert), EInvalidOperation);
}

}  // namespace
