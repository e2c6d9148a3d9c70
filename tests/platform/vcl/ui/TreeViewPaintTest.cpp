// The tree view's painting, checked through pixels of the emulated screen.
#include "TreeViewTestSupport.h"

namespace {

// Checks what the tree draws by reading single pixels of the emulated screen. A test changes some
// state, pumps messages so that the tree repaints, then takes a pixel position from GetRowLayout
// and compares its colour with a system colour or a known image fill. Reading before the pump
// would show the old picture, which one test uses on purpose. File and Recent are expanded
// beforehand, so the three levels are on the screen.
class TreeViewPaint : public TreeViewTest {
 protected:
  void SetUp() override {
    TreeViewTest::SetUp();
    File->Expand(false);
    Recent->Expand(false);
    Pump();
  }
  // A pixel inside a node's label that no glyph and no focus dot covers.
  COLORREF LabelBackground(TTreeNode* n) {
    TTreeRowLayout r = Tree->GetRowLayout(n);
    return Pixel(r.LabelLeft + 1, r.Top + 1);
  }
  COLORREF Sys(int index) { return GetSysColor(index); }
};

TEST_F(TreeViewPaint, TheSelectionLooksAsTheFocusAndHideSelectionSay) {
  Tree->SetSelected(Recent);
  Pump();
  EXPECT_EQ(LabelBackground(Recent), Sys(COLOR_HIGHLIGHT));
  EXPECT_EQ(LabelBackground(Open), Sys(COLOR_WINDOW));
  // The focus frame inverts every other pixel of the label's border.
  TTreeRowLayout r = Tree->GetRowLayout(Recent);
  // The dots of the frame sit where x + y is even. If LabelLeft + Top is odd, this steps one pixel
  // to the right: 38 + 33 = 71 gives x = 39, and 39 + 33 is even.
  const int x = r.LabelLeft + ((r.LabelLeft + r.Top) & 1);
  EXPECT_EQ(Pixel(x, r.Top), Sys(COLOR_HIGHLIGHT) ^ 0xFFFFFF);
  auto* other = new TForm(Application);
  // Far enough away not to cover the tree, whose pixels are still read after this form takes the
  // focus.
  other->SetBounds(500, 500, 100, 100);
  other->Show();
  Pump();
  EXPECT_EQ(LabelBackground(Recent), Sys(COLOR_BTNFACE));  // HideSelection is off
  Tree->SetHideSelection(true);
  Pump();
  EXPECT_EQ(LabelBackground(Recent), Sys(COLOR_WINDOW));
  // The application owns this form and TearDown deletes only Form, so the test removes it itself.
  delete other;
}

TEST_F(TreeViewPaint, LinesAreDottedAndButtonsBoxed) {
  TTreeRowLayout open = Tree->GetRowLayout(Open), edit = Tree->GetRowLayout(EditNode),
                 file = Tree->GetRowLayout(File);
  const int column = open.ButtonLeft + Tree->Indent() / 2;  // Open's own line
  // For a column of 28, a top of 16 gives an even sum and y stays 16, while a top of 17 gives 45
  // and y becomes 18.
  const int y = open.Top + ((column + open.Top) & 1);       // a pixel with x + y even
  EXPECT_EQ(Pixel(column, y), RGB(128, 128, 128));
  EXPECT_EQ(Pixel(column, y + 1), Sys(COLOR_WINDOW));
  // Edit is collapsed: a plus; File is expanded: a minus.
  const int cx = Tree->Indent() / 2, editMid = (edit.Top + edit.Bottom) / 2, fileMid = (file.Top + file.Bottom) / 2;
  EXPECT_EQ(Pixel(cx - 4, editMid), RGB(128, 128, 128));  // the box's frame
  // The horizontal stroke is part of both signs; only the vertical one tells plus from minus.
  EXPECT_EQ(Pixel(cx + 2, editMid), Sys(COLOR_WINDOWTEXT));
  EXPECT_EQ(Pixel(cx, editMid - 2), Sys(COLOR_WINDOWTEXT));
  EXPECT_EQ(Pixel(cx, fileMid - 2), Sys(COLOR_WINDOW));
  // Inside the frame but off both strokes of the plus.
  EXPECT_EQ(Pixel(cx - 3, editMid - 3), Sys(COLOR_WINDOW));  // the box is filled
  Tree->SetShowLines(false);
  Tree->SetShowButtons(false);
  Pump();
  EXPECT_EQ(Pixel(column, y), Sys(COLOR_WINDOW));
  EXPECT_EQ(Pixel(cx, editMid - 2), Sys(COLOR_WINDOW));
}

TEST_F(TreeViewPaint, TheSelectedNodeShowsItsSelectedImage) {
  UseImages();
  // Each node gets red as its normal image and blue as its selected one, so the colour alone tells
  // which was used.
  for (TTreeNode* n : {File, Open, Recent, One, Two, Save, EditNode, Cut, Help}) {
    n->SetImageIndex(0);
    n->SetSelectedIndex(1);
  }
  std::vector<std::string> asked;
  Tree->SetOnGetSelectedIndex([&](TObject*, TTreeNode* n) { asked.push_back("selected " + n->Text()); });
  Tree->SetOnGetImageIndex([&](TObject*, TTreeNode* n) {
    if (n == Save) asked.push_back("image " + n->Text());
  });
  Tree->SetSelected(Open);
  Pump();
  auto icon = [&](TTreeNode* n) {
    TTreeRowLayout r = Tree->GetRowLayout(n);
    // The middle of the 16-pixel image, well inside its coloured fill.
    return Pixel(r.IconLeft + 8, (r.Top + r.Bottom) / 2);
  };
  EXPECT_EQ(icon(Open), RGB(0, 0, 255));
  EXPECT_EQ(icon(Save), RGB(255, 0, 0));
  EXPECT_NE(std::find(asked.begin(), asked.end(), "selected Open"), asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "image Save"), asked.end());
  // Equal counts mean that no node other than Open was asked for a selected image.
  EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const std::string& s) { return s.rfind("selected", 0) == 0; }),
            std::count(asked.begin(), asked.end(), "selected Open"));
  Help->SetImageIndex(-1);  // no image
  Pump();
  EXPECT_EQ(icon(Help), Sys(COLOR_WINDOW));
  // Without an image list the tree still asks when it paints the selection.
  Tree->SetImages(nullptr);
  // Cleared so that the check below can be met only by the repaint that follows.
  asked.clear();
  Tree->Invalidate();
  Pump();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "selected Open"), asked.end());
}

TEST_F(TreeViewPaint, TheDropTargetTakesTheHighlightWhileDragging) {
  Tree->SetOnDragOver([](TObject*, TObject*, int32_t, int32_t, TDragState, bool& accept) { accept = true; });
  Tree->SetSelected(One);
  Pump();
  // Both points are taken before the drag starts, in screen coordinates as the emulated mouse
  // needs them.
  const TPoint a = At(LabelPoint(One).x, LabelPoint(One).y), b = At(LabelPoint(Help).x, LabelPoint(Help).y);
  Emu::MouseMove(a.x, a.y);
  Emu::MouseDown();
  // Emu::Call runs this in its turn with the mouse input, so the drag begins after the press and
  // before the move to Help.
  Emu::Call([&] { Tree->BeginDrag(true); });
  Emu::MouseMove(b.x, b.y);
  COLORREF help = 0, one = 0;
  Emu::Call([&] {
    // Paints at once; otherwise the pixels could be read before the pending repaint. The colours
    // are kept in variables because the drop changes them again.
    UpdateWindow(Tree->Handle());
    help = LabelBackground(Help);
    one = LabelBackground(One);
  });
  Emu::MouseUp();
  Pump();
  EXPECT_EQ(help, Sys(COLOR_HIGHLIGHT));
  EXPECT_EQ(one, Sys(COLOR_WINDOW));
  EXPECT_EQ(LabelBackground(One), Sys(COLOR_HIGHLIGHT));  // back after the drop
}

TEST_F(TreeViewPaint, NothingIsPaintedWhileTheNodesAreBeingUpdated) {
  Tree->SetSelected(Help);
  Pump();
  Tree->Items()->BeginUpdate();
  // Updates nest: painting resumes only when the second EndUpdate matches the first BeginUpdate.
  Tree->Items()->BeginUpdate();
  Help->Delete();
  Tree->Items()->Add(nullptr, "Later");
  Pump();
  Tree->Items()->EndUpdate();
  Pump();
  // Later is now the last node and has taken the row where Help was drawn highlighted. The same
  // pixel therefore shows whether the old picture is still there.
  TTreeRowLayout later = Tree->GetRowLayout(Tree->Items()->Item(Tree->Items()->Count() - 1));
  EXPECT_EQ(Pixel(later.LabelLeft + 1, later.Top + 1), Sys(COLOR_HIGHLIGHT));  // still the old picture
  Tree->Items()->EndUpdate();
  Pump();
  EXPECT_EQ(Pixel(later.LabelLeft + 1, later.Top + 1), Sys(COLOR_WINDOW));
  // Holding back the painting must not leave the window hidden.
  EXPECT_TRUE(IsWindowVisible(Tree->Handle()));
}

TEST_F(TreeViewPaint, TheLabelEditorIsAFramedBox) {
  Help->EditText();
  Pump();
  TTreeRowLayout r = Tree->GetRowLayout(Help);
  EXPECT_EQ(Pixel(r.LabelLeft, r.Top + 3), Sys(COLOR_WINDOWFRAME));
  EXPECT_EQ(Pixel(r.LabelLeft + 1, r.Top + 1), Sys(COLOR_WINDOW));
  // Editing starts with the whole text selected, so the highlight begins right inside the frame
  // and its margin.
  EXPECT_EQ(Pixel(r.LabelLeft + 2, r.Top + 2), Sys(COLOR_HIGHLIGHT));  // the selected text
}

TEST_F(TreeViewPaint, AThreeLevelTreeWithImages) {
  UseImages();
  // Runs parallel to the node array below, so both must keep the same order and length. Nodes with
  // children get image 2, the leaves 0 or 1.
  const int images[] = {2, 0, 2, 1, 1, 0, 2, 0, 0};
  TTreeNode* nodes[] = {File, Open, Recent, One, Two, Save, EditNode, Cut, Help};
  for (int i = 0; i < 9; ++i) {
    nodes[i]->SetImageIndex(images[i]);
    // Same index as the normal image, so selecting One does not change its picture.
    nodes[i]->SetSelectedIndex(images[i]);
  }
  EditNode->Expand(false);
  Tree->SetSelected(One);
  Pump();
  Emu::SavePng(ZOR_SOURCE_DIR "/out/ide/tree-three-levels-screen.png");
  SaveScreenPart(Form->BoundsRect(), 3, ZOR_SOURCE_DIR "/out/ide/tree-three-levels.png");
  TTreeRowLayout one = Tree->GetRowLayout(One);
  // One is at level 2, and the root column adds one more indent.
  EXPECT_EQ(one.IconLeft, 3 * Tree->Indent());
  EXPECT_EQ(Pixel(one.IconLeft + 8, one.Top + 8), RGB(0, 0, 255));
}

}  // namespace
