// The basics of the tree view that the form designer's tools build on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {

class TreeViewBasics : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = new TForm(Application);
    Tree = new TTreeView(Form);
    Tree->SetParent(Form);
  }
  void TearDown() override { delete Form; }
  // Joins the node texts by absolute index, parents before their children, so one-letter texts
  // make the whole tree order comparable as one string.
  std::string Order() {
    std::string s;
    for (int i = 0; i < Tree->Items()->Count(); ++i) s += Tree->Items()->Item(i)->Text();
    return s;
  }
  TForm* Form = nullptr;
  TTreeView* Tree = nullptr;
};

TEST_F(TreeViewBasics, NodesKeepTreeOrder) {
  TTreeNodes* items = Tree->Items();
  TTreeNode* a = items->Add(nullptr, "a");
  // Add makes a sibling of the given node, not a child. With the calls below the roots become a, x
  // and c, with b under a and d under c.
  TTreeNode* c = items->Add(a, "c");
  items->AddChild(a, "b");
  items->Insert(c, "x");
  items->AddChildFirst(c, "d");
  EXPECT_EQ(Order(), "abxcd");
  EXPECT_EQ(items->Count(), 5);
  EXPECT_EQ(c->Item(0)->Level(), 1);
  EXPECT_EQ(c->Item(0)->Parent(), c);
  // Index counts among siblings (a, x, c), AbsoluteIndex over the whole tree (a, b, x, c).
  EXPECT_EQ(c->Index(), 2);
  EXPECT_EQ(c->AbsoluteIndex(), 3);
  // The node takes its subtree along: c and d now come before b under a, which leaves x as the
  // other root.
  c->MoveTo(a, naAddChildFirst);
  EXPECT_EQ(Order(), "acdbx");
  // A node cannot move below itself; c is a child of a by now.
  EXPECT_THROW(a->MoveTo(c, naAddChild), EInvalidOperation);
  // Deleting c removes its child d as well.
  c->Delete();
  EXPECT_EQ(Order(), "abx");
  items->Clear();
  EXPECT_EQ(items->Count(), 0);
}

TEST_F(TreeViewBasics, SelectionAsksAndTells) {
  TTreeNode* a = Tree->Items()->Add(nullptr, "a");
  TTreeNode* b = Tree->Items()->AddChild(a, "b");
  TTreeNode* c = Tree->Items()->AddChild(a, "c");
  std::vector<std::string> log;
  Tree->SetOnChanging([&](TObject*, TTreeNode* n, bool& allow) {
    // The refusal is logged like any other question, so "changing c" appears in the log although b
    // stays selected.
    allow = n == nullptr || n->Text() != "c";
    log.push_back("changing " + (n ? n->Text() : "-"));
  });
  Tree->SetOnChange([&](TObject*, TTreeNode* n) { log.push_back("change " + (n ? n->Text() : "-")); });
  b->SetSelected(true);
  EXPECT_TRUE(a->Expanded());  // a selected node is made visible
  c->SetSelected(true);        // refused
  EXPECT_EQ(Tree->Selected(), b);
  // Deletion moves the selection to c without asking OnChanging, which would have refused it. The
  // log therefore ends with "change c" and has no second "changing c".
  b->Delete();  // the selection moves on
  EXPECT_EQ(Tree->Selected(), c);
  EXPECT_EQ(log, (std::vector<std::string>{"changing b", "change b", "changing c", "change c"}));
}

TEST_F(TreeViewBasics, ClicksAndKeysSelectRows) {
  Form->Show();
  Tree->SetBounds(0, 0, 150, 120);
  TTreeNode* a = Tree->Items()->Add(nullptr, "alpha");
  Tree->Items()->AddChild(a, "beta");
  TTreeNode* g = Tree->Items()->Add(nullptr, "gamma");
  const int h = Tree->RowHeight();
  // Rows are h pixels high, so h + 1 lies in the second visible row.
  EXPECT_EQ(Tree->GetNodeAt(40, h + 1), g);  // beta is hidden: a is collapsed
  SendMessageA(Tree->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, h + 2));
  SendMessageA(Tree->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(40, h + 2));
  EXPECT_EQ(Tree->Selected(), g);
  // Up from gamma skips the hidden beta and lands on alpha. Once Right has expanded alpha, Down
  // reaches beta.
  SendMessageA(Tree->Handle(), WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(Tree->Selected(), a);
  SendMessageA(Tree->Handle(), WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_TRUE(a->Expanded());
  SendMessageA(Tree->Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(Tree->Selected()->Text(), "beta");
}

TEST_F(TreeViewBasics, EditingGoesThroughOnEdited) {
  TTreeNode* a = Tree->Items()->Add(nullptr, "old");
  // The handler gets the new text by reference before it is stored, so what it leaves in s becomes
  // the label: "new" turns into "new!".
  Tree->SetOnEdited([](TObject*, TTreeNode*, std::string& s) { s += "!"; });
  ASSERT_TRUE(Tree->BeginEdit(a));
  EXPECT_TRUE(Tree->IsEditing());
  Tree->EndEdit("new");
  EXPECT_EQ(a->Text(), "new!");
  Tree->SetReadOnly(true);
  EXPECT_FALSE(Tree->BeginEdit(a));
}

}  // namespace
