// The Menu Builder window: opening, building the tree, the designer's
// notifications, the initial selection, Test and closing.
#include "ZORMenuBuilder.h"

#include "ZORMenu.h"
#include "ZORMenuClass.h"
#include "ZORMenuConst.h"
#include "vcl/SysUtils.h"

// The one builder window, set by the constructor and cleared by the destructor.
TZORMenuBuilder* ZORMenuBuilder = nullptr;
// The menu being edited. Null marks the session as over: CanEdit then fails and the tree is no
// longer refreshed, even while the window itself still waits to be freed.
TComponent* MenuOwner = nullptr;
TZORMenuItem* INTopMenuItem = nullptr;

namespace {
constexpr int32_t kWindowWidth = 320;
constexpr int32_t kWindowHeight = 240;
constexpr int32_t kPanelHeight = 35;
constexpr int32_t kButtonTop = 4;
constexpr int32_t kButtonWidth = 75;
constexpr int32_t kButtonHeight = 25;
}  // namespace

// ---------------------------------------------------------------- opening

void ShowMenuBuilder(TZORMenuItem* TopItem, TComponent* Menu, TFormDesigner* Designer) {
  // A window that is already closing has a null MenuOwner, so it too is replaced here when a menu
  // is passed. For the menu already being edited the existing window just comes to the front, with
  // its tree as it is.
  if (Menu != MenuOwner && ZORMenuBuilder != nullptr) delete ZORMenuBuilder;  // clears ZORMenuBuilder
  if (ZORMenuBuilder != nullptr) {
    ZORMenuBuilder->BringToFront();
  } else {
    new TZORMenuBuilder(Application);  // becomes ZORMenuBuilder
    TZORMenuBuilder* builder = ZORMenuBuilder;
    builder->SetupMenuBuilder();
    // Must be set before BuildMenuStructure runs, because SetNodeImage does nothing while
    // MenuOwner is null.
    MenuOwner = Menu;
    INTopMenuItem = TopItem;
    TTreeView* tree = builder->ZORMenuTree();
    // The root node stands for the menu itself and carries no item. The other methods recognise it
    // by its missing data and missing parent.
    TTreeNode* root = tree->Items()->AddObject(nullptr, Menu != nullptr ? Menu->Name() : std::string(), nullptr);
    if (TopItem != nullptr) builder->BuildMenuStructure(TopItem, root);
    if (auto* menu = dynamic_cast<TZORMenu*>(Menu)) tree->SetFont(menu->MenuFont());
    root->Expand(false);
    root->SetImageIndex(-1);
    root->SetSelectedIndex(-1);
  }
  TZORMenuBuilder* builder = ZORMenuBuilder;
  // Done for a new and a reused window alike, and before Show, because Activated makes its initial
  // selection only when CanEdit finds a designer.
  builder->SetDesigner(Designer);
  builder->SetShowHint(false);
  builder->SetParentShowHint(false);
  builder->ZORMenuTree()->SetShowHint(false);
  builder->ZORMenuTree()->SetParentShowHint(false);
  builder->Show();
}

void CloseMenuBuilder() {
  MenuOwner = nullptr;
  delete ZORMenuBuilder;  // clears ZORMenuBuilder
}

// ---------------------------------------------------------------- life

TZORMenuBuilder::TZORMenuBuilder(TComponent* AOwner, TClass cls) : TZORMenuDsgnWnd(AOwner, cls) {
  // Only registers the window; the controls do not exist until SetupMenuBuilder has run, which is
  // why other methods test FZORMenuTree for null.
  ZORMenuBuilder = this;
}

TZORMenuBuilder::~TZORMenuBuilder() {
  // The window's controls go with it: their events must not reach the
  // handlers any more.
  if (FZORMenuTree != nullptr) {
    FZORMenuTree->SetOnGetSelectedIndex(nullptr);
    FZORMenuTree->SetOnEdited(nullptr);
    FZORMenuTree->SetOnDblClick(nullptr);
    FZORMenuTree->SetOnMouseDown(nullptr);
    FZORMenuTree->SetOnDragDrop(nullptr);
    FZORMenuTree->SetOnDragOver(nullptr);
    FZORMenuTree->SetOnKeyDown(nullptr);
  }
  SetOnActivate(nullptr);
  SetOnClose(nullptr);
  // The test keeps the destruction of one window from clearing the pointer to another.
  if (ZORMenuBuilder == this) ZORMenuBuilder = nullptr;
}

// Each caller here checks MenuOwner for null first, because it dereferences the result at once.
TZORMenu* TZORMenuBuilder::EditedMenu() { return As<TZORMenu>(MenuOwner); }

bool TZORMenuBuilder::CanEdit() const {
  return MenuOwner != nullptr && INTopMenuItem != nullptr && FZORMenuTree != nullptr && Designer() != nullptr;
}

// Uses Release instead of delete because ComponentDeleted and FormClosed still call their base
// methods on this object afterwards. Release lets the running handlers finish before the window is
// freed.
void TZORMenuBuilder::CloseBuilder() {
  MenuOwner = nullptr;
  if (!ComponentState().Contains(csDestroying)) Release();
}

// ---------------------------------------------------------------- the window's controls

void TZORMenuBuilder::SetupMenuBuilder() {
  if (FZORMenuTree != nullptr) return;  // built already
  SetBorderStyle(bsToolWindow);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetBounds(Left(), Top(), kWindowWidth, kWindowHeight);
  SetOnActivate(TNotifyEvent(this, &TZORMenuBuilder::FormActivate));
  SetOnClose(TCloseEvent(this, &TZORMenuBuilder::DoFormClose));

  FButtonPanel = new TPanel(this);
  FButtonPanel->SetParent(this);
  FButtonPanel->SetBounds(0, 0, kWindowWidth, kPanelHeight);
  FButtonPanel->SetAlign(alTop);
  FButtonPanel->SetBevelOuter(bvNone);

  struct TButtonSpec {
    TBitBtn** Button;
    int32_t Left;
    int32_t Caption;
    void (TZORMenuBuilder::*Click)(TObject*);
  };
  // The left edges are 76 apart, a button's width of 75 plus a gap of 1. The last button ends at
  // 232 + 75 = 307, inside the window width of 320.
  const TButtonSpec buttons[] = {
      {&FAddButton, 4, SZORAddCaption, &TZORMenuBuilder::AddButtonClick},
      {&FInsertButton, 80, SZORInsertCaption, &TZORMenuBuilder::InsertButtonClick},
      {&FDeleteButton, 156, SZORDeleteCaption, &TZORMenuBuilder::DeleteButtonClick},
      {&FTestButton, 232, SZORTestCaption, &TZORMenuBuilder::TestButtonClick},
  };
  for (const TButtonSpec& b : buttons) {
    auto* button = new TBitBtn(this);
    *b.Button = button;
    button->SetParent(FButtonPanel);
    button->SetBounds(b.Left, kButtonTop, kButtonWidth, kButtonHeight);
    button->SetCaption(LoadStr(b.Caption));
    button->SetOnClick(TNotifyEvent(this, b.Click));
  }

  FZORMenuTree = new TTreeView(this);
  FZORMenuTree->SetParent(this);
  FZORMenuTree->SetAlign(alClient);
  // Keeps the selected node marked while the focus is in another window, such as the designer.
  FZORMenuTree->SetHideSelection(false);
  // The tree shows the edited menu's own font, which ShowMenuBuilder and FormModified assign.
  FZORMenuTree->SetParentFont(false);
  FZORMenuTree->SetReadOnly(false);
  FZORMenuTree->SetOnGetSelectedIndex(TTVExpandedEvent(this, &TZORMenuBuilder::ZORMenuTreeGetSelectedIndex));
  FZORMenuTree->SetOnEdited(TTVEditedEvent(this, &TZORMenuBuilder::ZORMenuTreeEdited));
  FZORMenuTree->SetOnDblClick(TNotifyEvent(this, &TZORMenuBuilder::ZORMenuTreeDblClick));
  FZORMenuTree->SetOnMouseDown(TMouseEvent(this, &TZORMenuBuilder::ZORMenuTreeMouseDown));
  FZORMenuTree->SetOnDragDrop(TDragDropEvent(this, &TZORMenuBuilder::ZORMenuTreeDragDrop));
  FZORMenuTree->SetOnDragOver(TDragOverEvent(this, &TZORMenuBuilder::ZORMenuTreeDragOver));
  FZORMenuTree->SetOnKeyDown(TKeyEvent(this, &TZORMenuBuilder::DoKeyDown));

  FTreePopup = new TPopupMenu(this);
  struct TPopupSpec {
    std::string Caption;
    void (TZORMenuBuilder::*Click)(TObject*);
  };
  const TPopupSpec entries[] = {
      {LoadStr(SZORAddHint), &TZORMenuBuilder::AddButtonClick},
      {LoadStr(SZORInsertHint), &TZORMenuBuilder::InsertButtonClick},
      {LoadStr(SZORDeleteHint), &TZORMenuBuilder::DeleteButtonClick},
      {"-", nullptr},
      {LoadStr(SZORAboutMenus), &TZORMenuBuilder::DoAbout},
  };
  for (const TPopupSpec& e : entries) {
    auto* item = new TMenuItem(nullptr);
    item->SetCaption(e.Caption);
    // The separator "-" has no handler, hence the null test.
    if (e.Click != nullptr) item->SetOnClick(TNotifyEvent(this, e.Click));
    FTreePopup->Items()->Add(item);
  }
  FZORMenuTree->SetPopupMenu(FTreePopup);
}

// ---------------------------------------------------------------- the tree

TTreeNode* TZORMenuBuilder::RootNode() const {
  return FZORMenuTree != nullptr ? FZORMenuTree->Items()->GetFirstNode() : nullptr;
}

TZORMenuItem* TZORMenuBuilder::NodeItem(const TTreeNode* Node) {
  // Data comes back as an untyped pointer, so nodes must be given a TZORMenuItem pointer and no
  // other type. The result is null for the root node as well as for a null Node.
  return Node != nullptr ? static_cast<TZORMenuItem*>(Node->Data()) : nullptr;
}

// Walks the whole tree through GetNext and compares addresses only, so it can be asked about a
// component that is being destroyed.
TTreeNode* TZORMenuBuilder::FindNode(const TComponent* Item) const {
  if (FZORMenuTree == nullptr || Item == nullptr) return nullptr;
  for (TTreeNode* n = RootNode(); n != nullptr; n = n->GetNext())
    if (n->Data() != nullptr && static_cast<const TComponent*>(NodeItem(n)) == Item) return n;
  return nullptr;
}

// Goes depth first. A node gets its picture at the end of the call that has it as ParentNode, so a
// leaf gets one too, from a call whose loop does not run. For the root node SetNodeImage finds no
// item and returns.
void TZORMenuBuilder::BuildMenuStructure(TZORMenuItem* Item, TTreeNode* ParentNode) {
  for (int32_t i = 0; i < Item->Count(); ++i) {
    TZORMenuItem* child = Item->Items(i);
    TTreeNode* node = FZORMenuTree->Items()->AddChildObject(ParentNode, child->Caption(), child);
    BuildMenuStructure(child, node);
  }
  SetNodeImage(ParentNode);
}

// A disabled picture wins over a checked one. For a disabled, checked item with ImageIndex 2,
// DisabledImageIndex 5 and CheckedIndex 7 the node shows 5; with DisabledImageIndex -1 it shows 7,
// and with both at -1 it shows 2. A menu without an image list leaves the node unchanged.
void TZORMenuBuilder::SetNodeImage(TTreeNode* Node) {
  TZORMenuItem* item = NodeItem(Node);
  if (item == nullptr || MenuOwner == nullptr) return;
  TZORMenu* menu = EditedMenu();
  if (menu->Images() == nullptr) return;
  FZORMenuTree->SetImages(menu->Images());
  int32_t index = item->ImageIndex();
  if (!item->Enabled() && item->DisabledImageIndex() != -1)
    index = item->DisabledImageIndex();
  else if (item->Checked() && item->CheckedIndex() != -1)
    index = item->CheckedIndex();
  Node->SetImageIndex(index);
  // Without this the node would change its picture on being selected.
  Node->SetSelectedIndex(Node->ImageIndex());
}

// ---------------------------------------------------------------- notifications

void TZORMenuBuilder::ComponentDeleted(TComponent* Component) {
  // Once the menu itself goes, its items go with it, so the whole window closes instead of single
  // nodes being removed.
  if (Component != nullptr && Component == MenuOwner) {
    CloseBuilder();
  } else if (TTreeNode* node = FindNode(Component)) {
    // An item that went by other means: its node and those below it go.
    node->Delete();
  }
  TZORMenuDsgnWnd::ComponentDeleted(Component);
}

void TZORMenuBuilder::FormClosed(TCustomForm* Form) {
  CloseBuilder();
  TZORMenuDsgnWnd::FormClosed(Form);
}

// Refreshes captions, pictures and the font of the nodes already there. It neither adds, removes
// nor reorders nodes.
void TZORMenuBuilder::FormModified() {
  if (MenuOwner != nullptr && FZORMenuTree != nullptr) {
    for (TTreeNode* n = RootNode(); n != nullptr; n = n->GetNext()) {
      if (n->Parent() == nullptr) continue;  // the root node keeps its text
      if (TZORMenuItem* item = NodeItem(n)) {
        n->SetText(item->Caption());
        SetNodeImage(n);
      }
    }
    FZORMenuTree->SetFont(EditedMenu()->MenuFont());
  }
  TZORMenuDsgnWnd::FormModified();
}

void TZORMenuBuilder::Activated() {
  TZORMenuDsgnWnd::Activated();
  // A selection that already exists is kept, so coming back to the window does not throw the user
  // to the first item.
  if (!CanEdit() || FZORMenuTree->Selected() != nullptr) return;
  if (INTopMenuItem->Count() > 0) {
    Designer()->SelectComponent(INTopMenuItem->Items(0));
    TTreeNode* top = FZORMenuTree->TopItem();
    if (top != nullptr && top->GetFirstChild() != nullptr) FZORMenuTree->SetSelected(top->GetFirstChild());
  } else {
    Designer()->SelectComponent(MenuOwner);
    FZORMenuTree->SetSelected(RootNode());
  }
}

// Passes the tree's selection on to the designer. It reads Selected() and ignores the node it is
// handed. A node with an item selects that item, and the root node selects the menu.
void TZORMenuBuilder::ZORMenuTreeGetSelectedIndex(TObject*, TTreeNode*) {
  if (!CanEdit()) return;
  TTreeNode* selected = FZORMenuTree->Selected();
  if (selected == nullptr) return;
  TComponentList list;
  TZORMenuItem* item = NodeItem(selected);
  if (item != nullptr)
    list.Add(item);
  else if (selected->Parent() == nullptr)
    list.Add(MenuOwner);
  else
    return;  // a node whose item is gone
  Designer()->SetSelections(&list);
}

// ---------------------------------------------------------------- test, about, the window

void TZORMenuBuilder::TestButtonClick(TObject*) {
  if (MenuOwner == nullptr || FTestButton == nullptr) return;
  // Popup expects screen coordinates. The point (0, height) is the button's lower left corner, so
  // the menu opens just below it.
  const TPoint at = FTestButton->ClientToScreen(TPoint(0, FTestButton->Height()));
  EditedMenu()->Popup(at.x, at.y);
}

void TZORMenuBuilder::DoAbout(TObject*) { ShowMenusAbout(); }

void TZORMenuBuilder::FormActivate(TObject*) {
  // This window belongs to Application as well, so it must not bear that name itself, or it would
  // close on activation.
  TComponent* other = Application->FindComponent("MenuBuilder");
  if (other == nullptr) return;
  As<TCustomForm>(other)->Close();
}

void TZORMenuBuilder::DoFormClose(TObject*, TCloseAction& Action) {
  // Cleared before the window is freed, so that ShowMenuBuilder, called again for the same menu,
  // does not take the closing window for a usable one.
  MenuOwner = nullptr;
  Action = caFree;
}
