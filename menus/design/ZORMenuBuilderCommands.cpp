// The Menu Builder's editing commands: add, insert, delete, the Delete and
// Insert keys, renaming by label editing, the item's component editor on
// a double-click, and moving items by dragging their nodes.
#include "ZORMenu.h"
#include "ZORMenuBuilder.h"
#include "ZORMenuConst.h"
#include "vcl/SysUtils.h"

namespace {
// Keys other than these two are ignored by DoKeyDown.
constexpr Word kDeleteKey = 46;  // VK_DELETE
constexpr Word kInsertKey = 45;  // VK_INSERT

// Ends the tree's suspended repainting however the block is left.
class TTreeUpdate {
 public:
  explicit TTreeUpdate(TTreeNodes* Nodes) : FNodes(Nodes) { FNodes->BeginUpdate(); }
  ~TTreeUpdate() { FNodes->EndUpdate(); }
  // A copy would call EndUpdate a second time for one BeginUpdate.
  TTreeUpdate(const TTreeUpdate&) = delete;
  TTreeUpdate& operator=(const TTreeUpdate&) = delete;

 private:
  TTreeNodes* FNodes;
};
}  // namespace

// ---------------------------------------------------------------- new items

TZORMenuItem* TZORMenuBuilder::NewItem(TZORMenuItem* Parent) {
  // Parent goes to the designer as the place for the new component. The callers still have to put
  // the item into a menu themselves, with Add or Insert.
  TComponent* component = Designer()->CreateComponent(__classid(TZORMenuItem), Parent, 0, 0, 0, 0);
  if (component == nullptr) throw EInvalidCast(LoadStr(SInvalidCast));
  return As<TZORMenuItem>(component);
}

// Call this only from inside a catch block: the closing throw passes on the error being handled
// there. An error from the item's destructor is swallowed so that it can't take the place of the
// first one.
void TZORMenuBuilder::DiscardNewItem(TZORMenuItem* Item) {
  try {
    delete Item;
  } catch (...) {
  }
  throw;
}

// The caption must be set before this call, because the node copies it as its text. InsertObject
// puts the node in front of Node as a sibling, AddChildObject as its last child, which matches
// where the callers put the item. Label editing starts at once, so the user can type the real
// caption over the provisional one.
TTreeNode* TZORMenuBuilder::ShowNewItem(TTreeNode* Node, TZORMenuItem* Item, bool AsChild) {
  TTreeNodes* nodes = FZORMenuTree->Items();
  TTreeNode* node = AsChild ? nodes->AddChildObject(Node, Item->Caption(), Item)
                            : nodes->InsertObject(Node, Item->Caption(), Item);
  FZORMenuTree->SetSelected(node);
  node->SetImageIndex(-1);
  node->SetSelectedIndex(node->ImageIndex());
  node->EditText();
  return node;
}

void TZORMenuBuilder::AddButtonClick(TObject*) {
  if (!CanEdit()) return;
  TTreeNode* selected = FZORMenuTree->Selected();
  if (selected == nullptr) return;
  // The root node carries no data, so the menu's root item stands in for it.
  TZORMenuItem* parent = selected->Parent() == nullptr ? INTopMenuItem : NodeItem(selected);
  if (parent == nullptr) return;
  TZORMenuItem* item = NewItem(parent);
  try {
    parent->Add(item);
  } catch (...) {
    // This rethrows, so the steps below run only for an item that found its place.
    DiscardNewItem(item);
  }
  if (auto* form = dynamic_cast<TControl*>(item->Owner())) form->Refresh();
  item->SetCaption(item->Name());
  Designer()->Modified();
  ShowNewItem(selected, item, true);
}

void TZORMenuBuilder::InsertButtonClick(TObject*) {
  if (!CanEdit()) return;
  TTreeNode* selected = FZORMenuTree->Selected();
  if (selected == nullptr) return;
  const bool onRoot = selected->Parent() == nullptr;
  TZORMenuItem* reference = onRoot ? INTopMenuItem : NodeItem(selected);
  if (reference == nullptr) return;
  TZORMenuItem* item = NewItem(reference);
  try {
    if (onRoot) {
      // Nothing can stand beside the root node, so here Insert works like Add and appends a
      // top-level item.
      INTopMenuItem->Add(item);
    } else {
      TZORMenuItem* parent = reference->Parent();
      // Thrown inside the try block so that the new item is freed on this path too.
      if (parent == nullptr) throw EZORMenuError(LoadStr(SZORMenuNotFound));
      // Nodes and items keep the same order, so the node's index is also the item's. With the
      // third child selected (index 2), the new item takes index 2 and the selected one moves to
      // 3, just as InsertObject then does with the nodes.
      parent->Insert(selected->Index(), item);
    }
  } catch (...) {
    DiscardNewItem(item);
  }
  item->SetCaption(item->Name());
  Designer()->Modified();
  ShowNewItem(selected, item, onRoot);
}

void TZORMenuBuilder::DeleteButtonClick(TObject*) {
  if (FZORMenuTree == nullptr) return;
  if (FZORMenuTree->CanFocus()) FZORMenuTree->SetFocus();
  if (!CanEdit()) return;
  TTreeNode* selected = FZORMenuTree->Selected();
  if (selected == nullptr || selected->Parent() == nullptr) return;
  // GetNext walks the tree depth first, so the nodes below the selected one follow it directly and
  // the loop can stop at the first node outside that branch.
  if (TZORMenuItem* item = NodeItem(selected)) {
    // The nodes that go with this one are no longer looked up while the
    // item and its sub-items are destroyed (ComponentDeleted).
    for (TTreeNode* n = selected; n != nullptr && (n == selected || n->HasAsParent(selected)); n = n->GetNext())
      n->SetData(nullptr);
    // Since the data is cleared, ComponentDeleted finds no node for the item and selected stays
    // valid for the steps below.
    delete item;
  }
  // The selection moves to the parent, in the tree and in the designer, before the node is
  // deleted. For the root node the menu component is selected, as that node has no item.
  TTreeNode* parent = selected->Parent();
  if (parent->Parent() == nullptr) {
    FZORMenuTree->SetSelected(parent);
    Designer()->SelectComponent(MenuOwner);
  } else {
    FZORMenuTree->SetSelected(parent);
    Designer()->SelectComponent(NodeItem(parent));
  }
  selected->Delete();
  Designer()->Modified();
}

// ---------------------------------------------------------------- keys, renaming, double-click

void TZORMenuBuilder::DoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key == kDeleteKey)
    DeleteButtonClick(Sender);
  else if (Key == kInsertKey)
    InsertButtonClick(Sender);
}

// S is both input and output: it brings the typed text and, on refusal, takes the node's old text
// back before the exception leaves. Whatever error SetCaption raises, the user sees the one
// message about an invalid name.
void TZORMenuBuilder::ZORMenuTreeEdited(TObject* Sender, TTreeNode* Node, std::string& S) {
  if (Node == nullptr) return;
  TZORMenuItem* item = NodeItem(Node);
  bool refused = item == nullptr || MenuOwner == nullptr;
  if (!refused) {
    try {
      item->SetCaption(S);
    } catch (...) {
      refused = true;
    }
  }
  if (refused) {
    S = Node->Text();
    throw Exception(LoadStr(SZORInvalidNewName));
  }
  ZORMenuTreeGetSelectedIndex(Sender, Node);
  if (Designer() != nullptr) Designer()->Modified();
}

void TZORMenuBuilder::ZORMenuTreeDblClick(TObject*) {
  if (!CanEdit()) return;
  TZORMenuItem* item = NodeItem(FZORMenuTree->Selected());
  if (item == nullptr) return;
  // The editor is freed by hand on both ways out, after a normal Edit and after one that raises.
  TComponentEditor* editor = GetComponentEditor(item, Designer());
  try {
    editor->Edit();
  } catch (...) {
    delete editor;
    throw;
  }
  delete editor;
}

// ---------------------------------------------------------------- dragging

void TZORMenuBuilder::ZORMenuTreeMouseDown(TObject*, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
  if (Button != mbLeft || FZORMenuTree == nullptr) return;
  TTreeNode* node = FZORMenuTree->GetNodeAt(X, Y);
  // The root node can't be dragged. The node must also be the selected one, because
  // ZORMenuTreeDragDrop takes the selection as the dragged node.
  if (node == nullptr || node->Parent() == nullptr || node != FZORMenuTree->Selected()) return;
  // With false the drag begins only after the mouse has moved a little, so plain clicks and
  // double-clicks still work.
  FZORMenuTree->BeginDrag(false);
}

void TZORMenuBuilder::ZORMenuTreeDragOver(TObject*, TObject*, int32_t, int32_t, TDragState, bool& Accept) {
  // Every position is accepted here; ZORMenuTreeDragDrop ignores the drops that make no sense.
  Accept = true;
}

void TZORMenuBuilder::ZORMenuTreeDragDrop(TObject*, TObject*, int32_t X, int32_t Y) {
  if (!CanEdit()) return;
  TTreeNode* dragged = FZORMenuTree->Selected();
  TTreeNode* target = FZORMenuTree->GetNodeAt(X, Y);
  // A node dropped into its own branch would become its own ancestor, and the root node has no
  // item to move to. Such drops change nothing and the designer isn't told.
  if (dragged == nullptr || target == nullptr || target == dragged || target->HasAsParent(dragged) ||
      target->Parent() == nullptr || NodeItem(dragged) == nullptr || NodeItem(target) == nullptr)
    return;
  const THitTests hits = FZORMenuTree->GetHitTestInfoAt(X, Y);
  // A drop on the label or to the right of it makes the item the target's last child; anywhere
  // else on the row, such as on the image, puts it in front of the target.
  MoveItem(dragged, target, hits.Contains(htOnLabel) || hits.Contains(htToRight));
  Designer()->Modified();
}

void TZORMenuBuilder::MoveItem(TTreeNode* Dragged, TTreeNode* Target, bool AsChild) {
  TTreeUpdate update(FZORMenuTree->Items());
  TZORMenuItem* item = NodeItem(Dragged);
  TZORMenuItem* targetItem = NodeItem(Target);
  TZORMenuItem* oldParent = item->Parent();
  // Place and group index are read before Remove, since they are needed to undo the move.
  const int32_t oldIndex = item->MenuIndex();
  const Byte oldGroupIndex = item->GroupIndex();
  // The item must leave its old parent first, because a menu refuses an item that already has one.
  if (oldParent != nullptr) oldParent->Remove(item);
  try {
    if (AsChild) {
      targetItem->Insert(targetItem->Count(), item);
    } else {
      TZORMenuItem* newParent = targetItem->Parent();
      if (newParent == nullptr) throw EZORMenuError(LoadStr(SZORMenuNotFound));
      // The target's index is read after the removal, which may have shifted it. With A, B, C at
      // 0, 1, 2 and A dropped in front of C, C is now at 1, so A goes in at 1 and the order is B,
      // A, C.
      newParent->Insert(targetItem->MenuIndex(), item);
    }
  } catch (...) {
    // Refused: the item goes back to where it came from, its node stays.
    if (item->Parent() == nullptr && oldParent != nullptr) {
      // The qualified name calls TMenuItem's own setter, past any override, while the item has no
      // parent.
      item->TMenuItem::SetGroupIndex(oldGroupIndex);
      // An error while putting the item back is swallowed, so the caller gets the refusal that
      // started it.
      try {
        oldParent->Insert(oldIndex, item);
      } catch (...) {
      }
    }
    throw;
  }
  // The node follows only after the item has moved; naInsert places it in front of the target, as
  // Insert did with the item.
  Dragged->MoveTo(Target, AsChild ? naAddChild : naInsert);
}
