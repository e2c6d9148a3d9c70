// Shared parts of the design-time tests: the package loaded into the
// development environment, a designed form with a main menu, items made
// through the designer, the Menu Builder opened through the component
// editor, and mouse and key input on the builder's controls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZORMenu.h"
#include "ZORTMenusDsgn.h"
#include "ide/DsgnIntf.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace design_test {

// "Root(A(B,C),D)": a node's text and its children's.
inline std::string NodeText(TTreeNode* Node) {
  std::string s = Node->Text();
  if (Node->Count() == 0) return s;
  s += "(";
  for (int32_t i = 0; i < Node->Count(); ++i) s += (i ? "," : "") + NodeText(Node->Item(i));
  return s + ")";
}

// The same for an item's children, led by Name.
inline std::string ItemText(TZORMenuItem* Item, const std::string& Name) {
  std::string s = Name;
  if (Item->Count() == 0) return s;
  s += "(";
  for (int32_t i = 0; i < Item->Count(); ++i)
    s += (i ? "," : "") + ItemText(Item->Items(i), Item->Items(i)->Caption());
  return s + ")";
}

// True when every node's data is its item and the children agree in order.
inline bool NodesMatchItems(TTreeNode* Node, TZORMenuItem* Item) {
  if (Node->Count() != Item->Count()) return false;
  for (int32_t i = 0; i < Node->Count(); ++i) {
    TTreeNode* child = Node->Item(i);
    if (child->Data() != Item->Items(i) || child->Text() != Item->Items(i)->Caption()) return false;
    if (!NodesMatchItems(child, Item->Items(i))) return false;
  }
  return true;
}

class DesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesignEnvironment().Reset();
    DesignEnvironment().LoadPackage("ZORMenusC30", Register);
    Form = new TForm(Application);
    Form->SetName("Form1");
    Form->SetCaption("Form1");
    Form->SetBounds(600, 40, 300, 200);
    Designer = new TFormDesigner(Form);
    Menu = static_cast<TZORMainMenu*>(
        Designer->CreateComponent(__classid(TZORMainMenu), nullptr, 0, 0, 0, 0));
    Form->Show();
    Emu::Pump();
  }
  void TearDown() override {
    CloseMenuBuilder();
    Emu::Pump();
    delete Designer;
    Designer = nullptr;
    delete Form;
    Form = nullptr;
    Emu::Pump();
    Application->ClearExceptionMessages();
    DesignEnvironment().Reset();
  }

  // A new item made by the designer, appended to Parent.
  TZORMenuItem* AddItem(TZORMenuItem* Parent, const std::string& Caption) {
    auto* item = As<TZORMenuItem>(Designer->CreateComponent(__classid(TZORMenuItem), Parent, 0, 0, 0, 0));
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
  }
  // File(Open, Recent(One, Two), Save), Edit(Cut), Help.
  void BuildThreeLevels() {
    File = AddItem(Menu->Items(), "File");
    Open = AddItem(File, "Open");
    Recent = AddItem(File, "Recent");
    One = AddItem(Recent, "One");
    Two = AddItem(Recent, "Two");
    Save = AddItem(File, "Save");
    Edit = AddItem(Menu->Items(), "Edit");
    Cut = AddItem(Edit, "Cut");
    Help = AddItem(Menu->Items(), "Help");
  }
  // 16 x 16 images (red, blue, green, yellow) for the menu.
  TImageList* GiveMenuImages(TZORMenu* M) {
    auto* images = new TImageList(Form);
    images->SetWidth(16);
    images->SetHeight(16);
    for (TColor c : {clRed, clBlue, clLime, clYellow}) {
      TBitmap bmp;
      bmp.SetWidth(16);
      bmp.SetHeight(16);
      bmp.Canvas()->Brush()->SetColor(c);
      bmp.Canvas()->FillRect(TRect(0, 0, 16, 16));
      images->Add(&bmp, nullptr);
    }
    M->SetImages(images);
    return images;
  }

  // Opens the Menu Builder through the menu's component editor.
  void OpenBuilder(TZORMenu* M) {
    TComponentEditor* editor = GetComponentEditor(M, Designer);
    editor->ExecuteVerb(0);
    delete editor;
    Emu::Pump();
  }
  void OpenBuilder() { OpenBuilder(Menu); }

  TZORMenuBuilder* Builder() const { return ZORMenuBuilder; }
  TTreeView* Tree() const { return ZORMenuBuilder->ZORMenuTree(); }
  TTreeNode* Root() const { return ZORMenuBuilder->RootNode(); }
  TTreeNode* NodeOf(TZORMenuItem* Item) const { return ZORMenuBuilder->FindNode(Item); }
  std::string TreeText() const { return NodeText(Root()); }
  std::string MenuText() const { return ItemText(Menu->Items(), Menu->Name()); }
  std::vector<TComponent*> Selection() const { return Designer->Selection(); }

  // ---- input
  // Screen point of a client point of the tree.
  TPoint TreePoint(TPoint Client) { return Tree()->ClientToScreen(Client); }
  TPoint LabelPoint(TTreeNode* N) {
    const TTreeRowLayout r = Tree()->GetRowLayout(N);
    return TPoint((r.LabelLeft + r.LabelRight) / 2, (r.Top + r.Bottom) / 2);
  }
  TPoint IconPoint(TTreeNode* N) {
    const TTreeRowLayout r = Tree()->GetRowLayout(N);
    return TPoint((r.IconLeft + r.LabelLeft) / 2, (r.Top + r.Bottom) / 2);
  }
  TPoint IndentPoint(TTreeNode* N) {
    const TTreeRowLayout r = Tree()->GetRowLayout(N);
    return TPoint(r.ButtonLeft / 2, (r.Top + r.Bottom) / 2);
  }
  TPoint RightPoint(TTreeNode* N) {
    const TTreeRowLayout r = Tree()->GetRowLayout(N);
    return TPoint(r.LabelRight + 8, (r.Top + r.Bottom) / 2);
  }
  // A separate click (no double-click with the one before) at a screen point.
  void ClickAt(TPoint Screen, int Button = Emu::LeftButton) {
    Emu::AdvanceTime(1000);
    Emu::Click(Screen.x, Screen.y, Button);
    Emu::Pump();
  }
  void ClickControl(TControl* C) { ClickAt(C->ClientToScreen(TPoint(C->Width() / 2, C->Height() / 2))); }
  void ClickNode(TTreeNode* N) { ClickAt(TreePoint(LabelPoint(N))); }
  // Presses on From's label, moves past the drag threshold and releases at
  // a client point of the tree.
  void Drag(TTreeNode* From, TPoint ToClient) {
    ClickNode(From);
    Emu::AdvanceTime(1000);
    const TPoint start = TreePoint(LabelPoint(From));
    const TPoint end = TreePoint(ToClient);
    Emu::MouseMove(start.x, start.y);
    Emu::MouseDown();
    Emu::MouseMove(start.x + 12, start.y + 3);
    Emu::MouseMove((start.x + end.x) / 2, (start.y + end.y) / 2);
    Emu::MouseMove(end.x, end.y);
    Emu::MouseUp();
    Emu::Pump();
  }
  void Key(UINT Vk, bool Shift = false, bool Ctrl = false) {
    if (Shift) Emu::KeyDown(VK_SHIFT);
    if (Ctrl) Emu::KeyDown(VK_CONTROL);
    Emu::KeyPress(Vk);
    if (Ctrl) Emu::KeyUp(VK_CONTROL);
    if (Shift) Emu::KeyUp(VK_SHIFT);
    Emu::Pump();
  }
  // Types Text into the label editor and ends the edit with Enter.
  void TypeLabel(const std::string& Text) {
    for (char c : Text) Emu::Char(c);
    Key(VK_RETURN);
  }

  TForm* Form = nullptr;
  TFormDesigner* Designer = nullptr;
  TZORMainMenu* Menu = nullptr;
  TZORMenuItem *File = nullptr, *Open = nullptr, *Recent = nullptr, *One = nullptr, *Two = nullptr, *Save = nullptr,
               *Edit = nullptr, *Cut = nullptr, *Help = nullptr;
};

}  // namespace design_test
