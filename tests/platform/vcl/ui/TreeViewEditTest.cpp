// Editing a node's label in place.
#include "TreeViewTestSupport.h"

namespace {

class TreeViewEdit : public TreeViewTest {
 protected:
  void SetUp() override {
    TreeViewTest::SetUp();
    // While this runs the node still has its old label and s holds the new text, so an entry reads
    // "Help->xb". The entry is added before the throw, so refused edits are recorded too.
    Tree->SetOnEdited([this](TObject*, TTreeNode* n, std::string& s) {
      Edited.push_back(n->Text() + "->" + s);
      if (s == "bad") throw Exception("refused");
      if (s == "lower") s = "LOWER";
    });
  }
  void Type(const std::string& text) {
    for (char c : text) Emu::Char(c);
    Pump();
  }
  std::vector<std::string> Edited;
};

TEST_F(TreeViewEdit, TypedTextEndsUpInTheLabelThroughOnEdited) {
  ASSERT_TRUE(Help->EditText());
  EXPECT_EQ(Tree->Selected(), Help);
  EXPECT_EQ(Tree->EditText(), "Help");
  // The text goes from "Abc" to "Ab" with Backspace, then to "Axb" once the caret has moved left
  // and x is typed. Home and Delete remove the A, which leaves "xb".
  Type("Abc");  // the whole text is selected at first: typing replaces it
  Key(VK_BACK);
  Key(VK_LEFT);
  Type("x");
  Key(VK_HOME);
  Key(VK_DELETE);
  EXPECT_EQ(Tree->EditText(), "xb");
  Key(VK_RETURN);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(Help->Text(), "xb");
  EXPECT_EQ(Edited, std::vector<std::string>{"Help->xb"});
}

TEST_F(TreeViewEdit, OnEditedMayChangeTheText) {
  Help->EditText();
  Type("lower");
  Key(VK_RETURN);
  EXPECT_EQ(Help->Text(), "LOWER");
}

TEST_F(TreeViewEdit, EscapeCancelsWithoutOnEdited) {
  Help->EditText();
  Type("gone");
  Key(VK_ESCAPE);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(Help->Text(), "Help");
  EXPECT_TRUE(Edited.empty());
}

TEST_F(TreeViewEdit, ARefusedEditKeepsTheOldLabelAndReportsTheError) {
  Help->EditText();
  Type("bad");
  // The exception from OnEdited does not reach the test. It ends up in the application's message
  // list, while the editor closes and the label stays.
  Key(VK_RETURN);
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(Help->Text(), "Help");
  // A fatal check, because the next line reads element 0.
  ASSERT_EQ(Application->ExceptionMessages().size(), 1u);
  EXPECT_EQ(Application->ExceptionMessages()[0], "refused");
}

TEST_F(TreeViewEdit, KeysBelongToTheEditorNotToOnKeyDownOrThePreview) {
  // With the preview on, the form would normally see a key before the focused control, so a zero
  // count shows that the editor took the keys first.
  Form->SetKeyPreview(true);
  int formKeys = 0, treeKeys = 0;
  Form->SetOnKeyDown([&](TObject*, Word&, TShiftState) { ++formKeys; });
  Tree->SetOnKeyDown([&](TObject*, Word&, TShiftState) { ++treeKeys; });
  Help->EditText();
  // The whole text is selected when editing starts, so a single Delete empties the editor.
  Key(VK_DELETE);
  Key(VK_END);
  EXPECT_EQ(formKeys, 0);
  EXPECT_EQ(treeKeys, 0);
  EXPECT_EQ(Tree->EditText(), "");
  Key(VK_RETURN);
  Key(VK_DELETE);  // no longer editing: the tree and the form see it
  EXPECT_EQ(formKeys, 1);
  EXPECT_EQ(treeKeys, 1);
}

TEST_F(TreeViewEdit, LosingTheFocusOrClickingElsewhereEndsTheEdit) {
  Help->EditText();
  Type("Moved");
  // The click does two things: it stores the typed text in Help and then selects File as usual.
  ClickAt(LabelPoint(File));
  EXPECT_EQ(Help->Text(), "Moved");
  EXPECT_EQ(Tree->Selected(), File);
  Emu::AdvanceTime(1000);
  File->EditText();
  Type("Kept");
  // Showing a second form takes the focus from the tree, which stores the text just as Return
  // does.
  auto* other = new TForm(Application);
  other->Show();
  Pump();
  EXPECT_FALSE(Tree->IsEditing());
  EXPECT_EQ(File->Text(), "Kept");
  delete other;
}

TEST_F(TreeViewEdit, OnEditingAndReadOnlyRefuseToStart) {
  Tree->SetOnEditing([](TObject*, TTreeNode* n, bool& allow) { allow = n->Text() != "File"; });
  EXPECT_FALSE(File->EditText());
  EXPECT_TRUE(Help->EditText());
  // Passing true drops the edit: OnEdited is not called, as the empty list at the end confirms.
  Help->EndEdit(true);
  Tree->SetReadOnly(true);
  EXPECT_FALSE(Help->EditText());
  EXPECT_TRUE(Edited.empty());
}

TEST_F(TreeViewEdit, DeletingTheEditedNodeEndsTheEditSilently) {
  Help->EditText();
  Help->Delete();
  EXPECT_FALSE(Tree->IsEditing());
  // With the node gone, Return must find no open editor, or OnEdited would be called for a deleted
  // node.
  Key(VK_RETURN);
  EXPECT_TRUE(Edited.empty());
}

}  // namespace
