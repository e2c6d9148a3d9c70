// TTreeNode and TTreeNodes: the nodes of a tree view.
#include <algorithm>

#include "vcl/ComCtrls.h"

// ---------------------------------------------------------------- TTreeNode

TTreeNode::TTreeNode(TTreeNodes* AOwner) : TPersistent(StaticClass()), FOwner(AOwner) {}

// Descendants are destroyed before the node itself, so OnDeletion reaches children ahead of their
// parent, and the node is still linked to its own parent when its handler runs.
TTreeNode::~TTreeNode() {
  TCustomTreeView* view = TreeView();
  // The view lets go of the subtree first (selection, editing, drag), once.
  if (view != nullptr) view->NodeDeleting(this);
  while (!FChildren.empty()) delete FChildren.back();  // each child detaches itself
  if (view != nullptr && view->FOnDeletion && !view->ComponentState().Contains(csDestroying))
    view->FOnDeletion(view, this);
  // FParent has to stay valid up to this call. Detach leaves FOwner in place, so the change can
  // still be reported afterwards.
  Detach();
  if (FOwner != nullptr) FOwner->Changed();
}

// Gives null once ~TTreeNodes has cleared its owner, so callers test the result before they use
// the view.
TCustomTreeView* TTreeNode::TreeView() const { return FOwner != nullptr ? FOwner->FOwner : nullptr; }

void TTreeNode::SetText(const std::string& Value) {
  if (FText == Value) return;
  FText = Value;
  FOwner->Changed();
}

void TTreeNode::SetImageIndex(int32_t Value) {
  if (FImageIndex == Value) return;
  FImageIndex = Value;
  FOwner->Changed();
}

void TTreeNode::SetSelectedIndex(int32_t Value) {
  if (FSelectedIndex == Value) return;
  FSelectedIndex = Value;
  FOwner->Changed();
}

void TTreeNode::SetStateIndex(int32_t Value) {
  if (FStateIndex == Value) return;
  FStateIndex = Value;
  FOwner->Changed();
}

void TTreeNode::SetHasChildren(bool Value) {
  if (FHasChildren == Value) return;
  FHasChildren = Value;
  FOwner->Changed();
}

TTreeNode* TTreeNode::Item(int32_t Index) const {
  // The range test comes before the cast, because -1 converted to size_t would become a huge
  // index.
  if (Index < 0 || Index >= Count()) throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  return FChildren[static_cast<size_t>(Index)];
}

// The position is searched in the parent's list on each call and not stored, so inserts, moves and
// deletions leave nothing to renumber. The result is -1 when the node is not found there.
int32_t TTreeNode::Index() const {
  const auto& siblings = FOwner->SiblingsOf(FParent);
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int32_t>(it - siblings.begin());
}

int32_t TTreeNode::IndexOf(const TTreeNode* Value) const {
  auto it = std::find(FChildren.begin(), FChildren.end(), Value);
  return it == FChildren.end() ? -1 : static_cast<int32_t>(it - FChildren.begin());
}

// Counts ancestors: a root gives 0, its child 1, its grandchild 2.
int32_t TTreeNode::Level() const {
  int32_t level = 0;
  for (TTreeNode* p = FParent; p != nullptr; p = p->FParent) ++level;
  return level;
}

// Counts in GetNext order, collapsed branches included. With roots A and C, and B under A, the
// indexes are A 0, B 1 and C 2, the same numbering that TTreeNodes::Item uses.
int32_t TTreeNode::AbsoluteIndex() const {
  int32_t index = 0;
  for (TTreeNode* n = FOwner->GetFirstNode(); n != nullptr; n = n->GetNext(), ++index)
    if (n == this) return index;
  return -1;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  const auto& siblings = FOwner->SiblingsOf(FParent);
  const int32_t i = Index();
  // A node that is not found has index -1 and gets no neighbour; without the first test, -1 + 1
  // would return the first sibling.
  return i >= 0 && i + 1 < static_cast<int32_t>(siblings.size()) ? siblings[static_cast<size_t>(i + 1)] : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  const auto& siblings = FOwner->SiblingsOf(FParent);
  const int32_t i = Index();
  return i > 0 ? siblings[static_cast<size_t>(i - 1)] : nullptr;
}

TTreeNode* TTreeNode::GetNextChild(const TTreeNode* Value) const {
  // Value must be a direct child of this node; a deeper descendant or null ends the walk with
  // null.
  return Value != nullptr && Value->FParent == this ? Value->GetNextSibling() : nullptr;
}

TTreeNode* TTreeNode::GetPrevChild(const TTreeNode* Value) const {
  return Value != nullptr && Value->FParent == this ? Value->GetPrevSibling() : nullptr;
}

TTreeNode* TTreeNode::GetNext() const {
  if (!FChildren.empty()) return FChildren.front();
  // The climb starts at the node itself, so its own next sibling is tried before those of its
  // ancestors. From the last child of A it finds no sibling, moves up to A and returns the root
  // after A.
  for (const TTreeNode* n = this; n != nullptr; n = n->FParent)
    if (TTreeNode* next = n->GetNextSibling()) return next;
  return nullptr;
}

// Reverses GetNext: the node before this one is the last, deepest descendant of the previous
// sibling, or the parent when there is no previous sibling.
TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* prev = GetPrevSibling();
  if (prev == nullptr) return FParent;
  while (!prev->FChildren.empty()) prev = prev->FChildren.back();
  return prev;
}

// Like GetNext, but it does not enter a collapsed node. Start from a visible node: the siblings of
// a hidden one are hidden too.
TTreeNode* TTreeNode::GetNextVisible() const {
  if (FExpanded && !FChildren.empty()) return FChildren.front();
  for (const TTreeNode* n = this; n != nullptr; n = n->FParent)
    if (TTreeNode* next = n->GetNextSibling()) return next;
  return nullptr;
}

TTreeNode* TTreeNode::GetPrevVisible() const {
  TTreeNode* prev = GetPrevSibling();
  if (prev == nullptr) return FParent;
  while (prev->FExpanded && !prev->FChildren.empty()) prev = prev->FChildren.back();
  return prev;
}

// Looks at the ancestors' expansion and not at the node's own, nor at scrolling. A root therefore
// gives true, and so does a row far below the window.
bool TTreeNode::IsVisible() const {
  for (TTreeNode* p = FParent; p != nullptr; p = p->FParent)
    if (!p->FExpanded) return false;
  return true;
}

// Matches an ancestor at any depth. The node does not count as its own parent, so NodeDeleting
// tests for equality separately.
bool TTreeNode::HasAsParent(const TTreeNode* Value) const {
  for (TTreeNode* p = FParent; p != nullptr; p = p->FParent)
    if (p == Value) return true;
  return false;
}

void TTreeNode::SetExpanded(bool Value) {
  if (FExpanded == Value) return;
  TCustomTreeView* view = TreeView();
  // The view's handler is asked before the flag changes, so a refusal leaves the node as it was
  // and fires no completion event. Without a view the flag changes silently.
  if (view != nullptr && !(Value ? view->CanExpand(this) : view->CanCollapse(this))) return;
  FExpanded = Value;
  if (view != nullptr) view->NodeExpandedChanged(this);
}

void TTreeNode::Expand(bool Recurse) {
  if (HasChildren()) SetExpanded(true);
  // The children are read after this node's own expansion, so nodes added by an OnExpanding
  // handler are included. The loop runs over a copy, since such handlers may grow FChildren and
  // invalidate its iterators. A refused expansion does not stop the recursion.
  if (Recurse)
    for (TTreeNode* c : std::vector<TTreeNode*>(FChildren)) c->Expand(true);
}

// With Recurse the descendants lose their expanded state too, so expanding this node later shows
// one level and not the old shape.
void TTreeNode::Collapse(bool Recurse) {
  SetExpanded(false);
  if (Recurse)
    for (TTreeNode* c : std::vector<TTreeNode*>(FChildren)) c->Collapse(true);
}

bool TTreeNode::Selected() const { return TreeView() != nullptr && TreeView()->Selected() == this; }

void TTreeNode::SetSelected(bool Value) {
  TCustomTreeView* view = TreeView();
  if (view == nullptr) return;
  // Clearing acts just when this node holds the selection, so passing false for some other node
  // leaves the current selection alone.
  if (Value)
    view->SetSelected(this);
  else if (view->Selected() == this)
    view->SetSelected(nullptr);
}

bool TTreeNode::DropTarget() const { return TreeView() != nullptr && TreeView()->DropTarget() == this; }

void TTreeNode::MakeVisible() {
  // Any ancestor's handler may refuse to expand. The node then stays hidden, and ScrollIntoView
  // returns without scrolling.
  for (TTreeNode* p = FParent; p != nullptr; p = p->FParent) p->SetExpanded(true);
  if (TCustomTreeView* view = TreeView()) view->ScrollIntoView(this);
}

void TTreeNode::Detach() {
  if (FOwner == nullptr) return;
  // The list is looked up through the old FParent, so that field is cleared last. The node's own
  // children stay attached and travel with it.
  auto& siblings = FOwner->SiblingsOf(FParent);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  FParent = nullptr;
}

// Does not remove the node from an earlier list and reports no change: the caller detaches first
// and notifies afterwards.
void TTreeNode::AttachAt(TTreeNode* Parent, int32_t Index) {
  auto& siblings = FOwner->SiblingsOf(Parent);
  // With three siblings, index 9 becomes 3 and appends, while -2 becomes 0.
  Index = std::clamp(Index, 0, static_cast<int32_t>(siblings.size()));
  siblings.insert(siblings.begin() + Index, this);
  FParent = Parent;
}

void TTreeNode::MoveTo(TTreeNode* Destination, TNodeAttachMode Mode) {
  // Both checks come before Detach, so a rejected move leaves the tree untouched.
  if (Destination != nullptr && Destination->FOwner != FOwner)
    throw EInvalidOperation("A node can only be moved within its own tree");
  // Hanging a node below its own descendant would form a loop cut off from the roots, and the
  // walks up through FParent would not end.
  if (Destination == this || (Destination != nullptr && Destination->HasAsParent(this)))
    throw EInvalidOperation("A node cannot be moved into itself");
  TTreeNode* parent = nullptr;
  bool before = false;  // insert before Destination
  bool first = false;
  switch (Mode) {
    case naAdd:
      parent = Destination != nullptr ? Destination->FParent : nullptr;
      break;
    case naAddFirst:
      parent = Destination != nullptr ? Destination->FParent : nullptr;
      first = true;
      break;
    case naAddChild:
      // A null Destination makes the node a root here, as it does in the other modes.
      parent = Destination;
      break;
    case naAddChildFirst:
      parent = Destination;
      first = true;
      break;
    case naInsert:
      parent = Destination != nullptr ? Destination->FParent : nullptr;
      before = Destination != nullptr;
      break;
  }
  // Detaching first means that positions are counted without this node. Moving A before C in A, B,
  // C leaves B, C, where C has index 1, and gives B, A, C; the earlier index 2 would have put A
  // last.
  Detach();
  int32_t index = static_cast<int32_t>(FOwner->SiblingsOf(parent).size());
  if (first) index = 0;
  if (before) index = Destination->Index();
  AttachAt(parent, index);
  // This direct call works even between BeginUpdate and EndUpdate, so the top row fits the new
  // shape at once, whereas Changed is held back until the update ends.
  if (TCustomTreeView* view = TreeView()) view->NodesChanged();
  FOwner->Changed();
}

// The pointer and those to the whole subtree are invalid after this call.
void TTreeNode::Delete() { delete this; }

void TTreeNode::DeleteChildren() {
  // The update bracket gathers the children's Changed calls into a single one at the end.
  FOwner->BeginUpdate();
  while (!FChildren.empty()) delete FChildren.back();
  FOwner->EndUpdate();
}

bool TTreeNode::EditText() {
  TCustomTreeView* view = TreeView();
  return view != nullptr && view->BeginEdit(this);
}

void TTreeNode::EndEdit(bool Cancel) {
  TCustomTreeView* view = TreeView();
  // Ignored unless this very node is being edited, so it cannot end the edit of another label.
  if (view != nullptr && view->EditingNode() == this) view->EndEditing(Cancel);
}

TRect TTreeNode::DisplayRect(bool TextOnly) {
  TCustomTreeView* view = TreeView();
  if (view == nullptr) return TRect();
  const TTreeRowLayout row = view->GetRowLayout(this);
  // A node that is hidden or lies above the top row has no layout and gives an empty rectangle. A
  // row below the window's bottom edge still gets its coordinates.
  if (row.Node == nullptr) return TRect();
  if (TextOnly) return TRect(row.LabelLeft, row.Top, row.LabelRight, row.Bottom);
  return TRect(0, row.Top, view->ClientWidth(), row.Bottom);
}

// ---------------------------------------------------------------- TTreeNodes

TTreeNodes::TTreeNodes(TCustomTreeView* AOwner) : TPersistent(StaticClass()), FOwner(AOwner) {}

TTreeNodes::~TTreeNodes() {
  // With no owner, the node destructors find no view, so NodeDeleting and OnDeletion do not run.
  // The view has to drop its own node pointers itself, as its destructor does.
  FOwner = nullptr;  // no notifications while everything goes
  while (!FRoots.empty()) delete FRoots.back();
}

int32_t TTreeNodes::Count() const {
  int32_t n = 0;
  for (TTreeNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) ++n;
  return n;
}

// Walks from the first node for each lookup, so a loop over all nodes is cheaper with GetNext. A
// negative index matches nothing and ends in the exception.
TTreeNode* TTreeNodes::Item(int32_t Index) const {
  int32_t i = 0;
  for (TTreeNode* node = GetFirstNode(); node != nullptr; node = node->GetNext(), ++i)
    if (i == Index) return node;
  throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
}

TTreeNode* TTreeNodes::Attach(TTreeNode* Parent, int32_t Index, const std::string& S, void* Ptr) {
  if (Parent != nullptr && Parent->FOwner != this) throw EInvalidOperation("The node belongs to another tree");
  auto* node = new TTreeNode(this);
  // The fields are written directly and not through the setters, so one Changed covers the
  // finished node.
  node->FText = S;
  node->FData = Ptr;
  node->AttachAt(Parent, Index);
  Changed();
  return node;
}

// Node is a sibling here, not the parent: the new node goes to the end of Node's list, or of the
// roots when Node is null.
TTreeNode* TTreeNodes::AddObject(TTreeNode* Node, const std::string& S, void* Ptr) {
  TTreeNode* parent = Node != nullptr ? Node->Parent() : nullptr;
  return Attach(parent, static_cast<int32_t>(SiblingsOf(parent).size()), S, Ptr);
}

TTreeNode* TTreeNodes::AddObjectFirst(TTreeNode* Node, const std::string& S, void* Ptr) {
  return Attach(Node != nullptr ? Node->Parent() : nullptr, 0, S, Ptr);
}

// Node is the parent here; null adds a root at the end.
TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Node, const std::string& S, void* Ptr) {
  return Attach(Node, static_cast<int32_t>(SiblingsOf(Node).size()), S, Ptr);
}

TTreeNode* TTreeNodes::AddChildObjectFirst(TTreeNode* Node, const std::string& S, void* Ptr) {
  return Attach(Node, 0, S, Ptr);
}

TTreeNode* TTreeNodes::InsertObject(TTreeNode* Node, const std::string& S, void* Ptr) {
  if (Node == nullptr) return AddObject(nullptr, S, Ptr);
  // The new node takes Node's index and pushes Node one place down.
  return Attach(Node->Parent(), Node->Index(), S, Ptr);
}

void TTreeNodes::Delete(TTreeNode* Node) {
  if (Node != nullptr && Node->FOwner == this) delete Node;
}

void TTreeNodes::Clear() {
  // Only the Changed calls are held back. The view still hears of the deletions through
  // NodeDeleting, so the selection may move and fire OnChange on the way.
  BeginUpdate();
  while (!FRoots.empty()) delete FRoots.back();
  EndUpdate();
}

void TTreeNodes::BeginUpdate() {
  // Nested calls only raise the count. A hidden window is left alone because WM_SETREDRAW with
  // TRUE would make it visible; FRedrawOff records whether redraw was really switched off.
  if (FUpdateCount++ == 0 && FOwner != nullptr && FOwner->HandleAllocated() && IsWindowVisible(FOwner->Handle())) {
    SendMessageA(FOwner->Handle(), WM_SETREDRAW, FALSE, 0);
    FRedrawOff = true;
  }
}

void TTreeNodes::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the count cannot go negative.
  if (FUpdateCount <= 0) return;
  if (--FUpdateCount == 0) {
    if (FRedrawOff && FOwner != nullptr && FOwner->HandleAllocated())
      SendMessageA(FOwner->Handle(), WM_SETREDRAW, TRUE, 0);
    FRedrawOff = false;
    // Runs after the count has reached zero and redraw is back on; earlier, Changed would return
    // at once or the invalidation would be lost.
    Changed();
  }
}

void TTreeNodes::Changed() {
  if (FUpdateCount == 0 && FOwner != nullptr) FOwner->NodesChanged();
}

void TTreeNodes::Assign(TPersistent* Source) {
  auto* other = dynamic_cast<TTreeNodes*>(Source);
  if (other == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  // Clear would otherwise destroy the source before it is copied.
  if (other == this) return;
  BeginUpdate();
  Clear();
  // Copies the other tree's nodes (text, data, images, shape).
  std::vector<std::pair<TTreeNode*, TTreeNode*>> map;
  // GetNext visits a parent before its children, so the parent's copy is already in the map. A
  // root's null parent matches no entry, which keeps the copy a root.
  for (TTreeNode* n = other->GetFirstNode(); n != nullptr; n = n->GetNext()) {
    TTreeNode* parent = nullptr;
    for (auto& m : map)
      if (m.first == n->Parent()) parent = m.second;
    // Appending in source order keeps the sibling order. The data pointer itself is copied, so
    // both trees refer to the same object.
    TTreeNode* copy = AddChildObject(parent, n->Text(), n->Data());
    copy->FImageIndex = n->FImageIndex;
    copy->FSelectedIndex = n->FSelectedIndex;
    copy->FStateIndex = n->FStateIndex;
    // Set directly, so copying an expanded node asks no OnExpanding handler.
    copy->FExpanded = n->FExpanded;
    copy->FHasChildren = n->FHasChildren;
    map.emplace_back(n, copy);
  }
  EndUpdate();
}
