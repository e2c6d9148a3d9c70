// TCustomTreeView: selection, expansion, row layout, hit tests, mouse and
// keys. Painting, label editing and dragging are in TreeViewPaint.cpp,
// TreeViewEdit.cpp and TreeViewDrag.cpp.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "vcl/ComCtrls.h"
#include "vcl/ControlProps.h"
#include "vcl/ImgList.h"
#include "win32/WinUser.h"

namespace {
// Identifies the timer that delays a label edit; SetTimer, KillTimer and the WM_TIMER case must
// use the same value.
constexpr UINT_PTR kEditTimer = 0x7E01;
}

TCustomTreeView::TCustomTreeView(TComponent* AOwner, TClass cls) : TCustomControl(AOwner, cls) {
  // NodesChanged reaches ShownNodes, which uses FTreeNodes without a null test, so the node list
  // is created before the rest of the setup.
  FTreeNodes = new TTreeNodes(this);
  FImageChangeLink = new TChangeLink;
  FImageChangeLink->SetOnChange(TNotifyEvent(this, &TCustomTreeView::ImageListChange));
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 121, 97);
}

TCustomTreeView::~TCustomTreeView() {
  // Drag and edit state is reset before the window goes, so that the capture and focus messages
  // sent during its destruction do not end a drag or store a label.
  FDrag = kNoDrag;
  if (FDragTarget != nullptr && FDragTarget != this) FDragTarget->RemoveFreeNotification(this);
  FDragTarget = nullptr;
  FEditing = nullptr;
  FEditPending = nullptr;
  DestroyHandle();
  // Needs both the node list and the change link, because it unregisters the link and then calls
  // NodesChanged. It therefore comes before either is deleted.
  SetImages(nullptr);
  FSelected = nullptr;
  // Cleared after SetImages, whose ClampTopItem may have set it again. The node list does not
  // report its deletions to the view, so no node pointer may remain here.
  FTopItem = nullptr;
  FDropTarget = nullptr;
  delete FTreeNodes;
  FTreeNodes = nullptr;
  delete FImageChangeLink;
  FImageChangeLink = nullptr;
}

void TCustomTreeView::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // The border is an extended window style applied at creation, which is why SetBorderStyle
  // recreates an existing window.
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomTreeView::SetBorderStyle(TBorderStyle Value) {
  // Values other than bsNone are folded into bsSingle, so CreateParams has two cases to handle.
  if (Value != bsNone) Value = bsSingle;
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  if (HandleAllocated()) RecreateWnd();
}

void TCustomTreeView::SetItems(TTreeNodes* Value) {
  // Copies the nodes into the existing list. The view's own FTreeNodes stays the same object, and
  // the caller keeps Value.
  if (Value != nullptr) FTreeNodes->Assign(Value);
}

// ---------------------------------------------------------------- events

bool TCustomTreeView::CanChange(TTreeNode* Node) {
  // Starts as true, so a missing handler permits the change; a handler refuses by setting it to
  // false.
  bool allow = true;
  if (FOnChanging) FOnChanging(this, Node, allow);
  return allow;
}

void TCustomTreeView::Change(TTreeNode* Node) {
  if (FOnChange) FOnChange(this, Node);
}

// Called while the node is still collapsed, which gives a handler the chance to add children
// before they are shown.
bool TCustomTreeView::CanExpand(TTreeNode* Node) {
  bool allow = true;
  if (FOnExpanding) FOnExpanding(this, Node, allow);
  return allow;
}

bool TCustomTreeView::CanCollapse(TTreeNode* Node) {
  bool allow = true;
  if (FOnCollapsing) FOnCollapsing(this, Node, allow);
  return allow;
}

void TCustomTreeView::GetImageIndex(TTreeNode* Node) {
  // The event has no result parameter, so a handler answers by changing the node.
  if (FOnGetImageIndex) FOnGetImageIndex(this, Node);
}

void TCustomTreeView::GetSelectedIndex(TTreeNode* Node) {
  if (FOnGetSelectedIndex) FOnGetSelectedIndex(this, Node);
}

// ---------------------------------------------------------------- selection and view

void TCustomTreeView::SetSelected(TTreeNode* Value) {
  // Nodes of another tree are ignored.
  if (Value != nullptr && Value->Owner() != FTreeNodes) return;
  if (Value == FSelected) {
    // Selecting the same node again still brings it into view, but fires no event.
    if (Value != nullptr) Value->MakeVisible();
    return;
  }
  // The handler may refuse here, before any state has changed, so a refusal also leaves a running
  // edit open.
  if (!CanChange(Value)) return;
  // A label edit on another node is ended without cancelling before the selection moves.
  if (FEditing != nullptr && FEditing != Value) EndEditing(false);
  // A timer that is already running then finds no node and starts no edit.
  FEditPending = nullptr;
  FSelected = Value;
  if (Value != nullptr) Value->MakeVisible();
  Invalidate();
  // Fired last, so the handler sees the new selection in place.
  Change(Value);
}

void TCustomTreeView::SetDropTarget(TTreeNode* Value) {
  if (Value != nullptr && Value->Owner() != FTreeNodes) return;
  if (FDropTarget == Value) return;
  FDropTarget = Value;
  Invalidate();
}

// The nodes in display order, leaving out those under collapsed ancestors. A position in this list
// is a row number counted from the first root, independent of scrolling. It is a snapshot:
// deleting or expanding nodes makes it stale.
std::vector<TTreeNode*> TCustomTreeView::ShownNodes() const {
  std::vector<TTreeNode*> nodes;
  for (TTreeNode* n = FTreeNodes->GetFirstNode(); n != nullptr; n = n->GetNextVisible()) nodes.push_back(n);
  return nodes;
}

TTreeNode* TCustomTreeView::TopItem() const {
  // FTopItem can be hidden by a collapse that has not been clamped yet; the first root stands in
  // until then.
  if (FTopItem != nullptr && FTopItem->IsVisible()) return FTopItem;
  return FTreeNodes->GetFirstNode();
}

void TCustomTreeView::SetTopItem(TTreeNode* Value) {
  if (Value != nullptr && (Value->Owner() != FTreeNodes || !Value->IsVisible())) return;
  FTopItem = Value;
  // The stored top may end up above the requested node, because the last page is kept full. A null
  // Value leads to the first row.
  ClampTopItem();
  Invalidate();
}

int32_t TCustomTreeView::VisibleRowCount() {
  const int32_t h = RowHeight();
  // Counts whole rows: a client height of 97 with rows of 16 gives 6. The lower limit of 1 keeps
  // paging and scrolling working in a tiny window.
  return std::max(1, ClientHeight() / std::max(1, h));
}

void TCustomTreeView::ClampTopItem() {
  const std::vector<TTreeNode*> shown = ShownNodes();
  if (shown.empty()) {
    FTopItem = nullptr;
    return;
  }
  TTreeNode* top = FTopItem;
  // A top node hidden by a collapse gives way to its shown ancestor.
  while (top != nullptr && !top->IsVisible()) top = top->Parent();
  // A null top is not found and falls back to row 0.
  auto it = std::find(shown.begin(), shown.end(), top);
  int32_t index = it == shown.end() ? 0 : static_cast<int32_t>(it - shown.begin());
  // With 20 shown nodes and 6 rows the top can be at most row 14, so a top at row 17 moves back to
  // 14. When everything fits, the limit is 0.
  const int32_t maxTop = std::max(0, static_cast<int32_t>(shown.size()) - VisibleRowCount());
  index = std::min(index, maxTop);
  FTopItem = shown[static_cast<size_t>(index)];
}

void TCustomTreeView::ScrollIntoView(TTreeNode* Node) {
  if (Node == nullptr || !Node->IsVisible()) return;
  const std::vector<TTreeNode*> shown = ShownNodes();
  auto at = [&](const TTreeNode* n) {
    auto it = std::find(shown.begin(), shown.end(), n);
    return it == shown.end() ? 0 : static_cast<int32_t>(it - shown.begin());
  };
  const int32_t index = at(Node);
  const int32_t top = at(TopItem());
  const int32_t rows = VisibleRowCount();
  TTreeNode* newTop = TopItem();
  // Scrolls no further than needed. With top 3 and 6 rows, rows 3 to 8 are in view; row 12 makes
  // row 7 the new top, which puts the node in the last whole row. A node above the view becomes
  // the top itself.
  if (index < top)
    newTop = Node;
  else if (index >= top + rows)
    newTop = shown[static_cast<size_t>(index - rows + 1)];
  if (newTop != TopItem()) {
    FTopItem = newTop;
    Invalidate();
  }
}

void TCustomTreeView::NodesChanged() {
  // Clamping comes first, so the repaint starts from a top node that is still shown.
  ClampTopItem();
  Invalidate();
}

void TCustomTreeView::SetImages(TCustomImageList* Value) {
  // The same list is registered again when the link no longer points at it, so an unchanged
  // FImages alone is not enough to return.
  if (FImages == Value && (Value == nullptr || FImageChangeLink->Sender() == Value)) return;
  // A list that went with our owner has let go of the link already.
  if (FImages != nullptr && FImageChangeLink->Sender() == FImages) {
    FImages->UnRegisterChanges(FImageChangeLink);
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (Value != nullptr) {
    Value->RegisterChanges(FImageChangeLink);
    // Asks to be told when the list is destroyed; Notification then clears FImages.
    Value->FreeNotification(this);
  }
  // The image height can raise the row height, which changes how many rows fit.
  NodesChanged();
}

void TCustomTreeView::ImageListChange(TObject*) { NodesChanged(); }

void TCustomTreeView::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FImages) {
    // The list is going away by itself, so it is just forgotten here, with nothing unregistered.
    FImages = nullptr;
    NodesChanged();
  }
  if (AComponent == FDragTarget) FDragTarget = nullptr;
}

void TCustomTreeView::SetIndent(int32_t Value) {
  // Negative values are ignored; 0 is accepted. The indent moves rows sideways only, so a repaint
  // is enough.
  if (Value < 0 || FIndent == Value) return;
  FIndent = Value;
  Invalidate();
}

void TCustomTreeView::SetHideSelection(bool Value) {
  FHideSelection = Value;
  Invalidate();
}

void TCustomTreeView::SetShowButtons(bool Value) {
  FShowButtons = Value;
  Invalidate();
}

void TCustomTreeView::SetShowLines(bool Value) {
  FShowLines = Value;
  Invalidate();
}

void TCustomTreeView::SetShowRoot(bool Value) {
  // Shifts the rows by one indent step in LayoutAt. Without it roots have depth 0 and so no
  // button.
  FShowRoot = Value;
  Invalidate();
}

void TCustomTreeView::NodeDeleting(TTreeNode* Node) {
  // Runs while Node is still linked to its parent and siblings, which the ancestor test and the
  // neighbour search depend on.
  auto inSubtree = [Node](const TTreeNode* n) { return n != nullptr && (n == Node || n->HasAsParent(Node)); };
  // The edit is dropped, not ended, so no text is stored in a node that is being destroyed.
  if (inSubtree(FEditing)) FEditing = nullptr;
  if (inSubtree(FEditPending)) FEditPending = nullptr;
  if (inSubtree(FDropTarget)) FDropTarget = nullptr;
  // The previous visible node lies outside the subtree. It is null when Node is the first root,
  // and TopItem then falls back to the first node.
  if (inSubtree(FTopItem)) FTopItem = Node->GetPrevVisible();
  if (inSubtree(FSelected)) {
    // The selection moves to a neighbour outside the deleted subtree.
    TTreeNode* next = Node->GetNextSibling();
    if (next == nullptr) next = Node->GetPrevSibling();
    if (next == nullptr) next = Node->Parent();
    FSelected = nullptr;
    if (next != nullptr && !ComponentState().Contains(csDestroying)) {
      // Set directly, bypassing CanChange, because a deletion leaves no way to keep the old
      // selection. If there is no neighbour, the selection stays empty and OnChange does not fire.
      FSelected = next;
      Change(next);
    }
  }
  Invalidate();
}

void TCustomTreeView::NodeExpandedChanged(TTreeNode* Node) {
  if (!Node->Expanded()) {
    // The edited row is about to disappear, so its edit is cancelled. It does not matter here
    // whether the collapse hides it directly or through a deeper level.
    if (FEditing != nullptr && FEditing->HasAsParent(Node)) EndEditing(true);
    // Moves the selection up to the collapsed node, which is still visible. This goes through
    // OnChanging, so a handler can refuse it.
    if (FSelected != nullptr && FSelected->HasAsParent(Node)) SetSelected(Node);
  }
  if (Node->Expanded() && FOnExpanded) FOnExpanded(this, Node);
  if (!Node->Expanded() && FOnCollapsed) FOnCollapsed(this, Node);
  // Comes after the handlers, so that nodes they add or remove are taken into account. It is a
  // direct call and is not held back by BeginUpdate.
  NodesChanged();
}

void TCustomTreeView::ToggleNode(TTreeNode* Node) {
  // A node without children has nothing to toggle, so a double-click on it fires no expansion
  // events.
  if (Node->HasChildren()) Node->SetExpanded(!Node->Expanded());
}

void TCustomTreeView::FullExpand() {
  FTreeNodes->BeginUpdate();
  // Only the roots are visited here; Expand goes down through each branch itself.
  for (TTreeNode* n = FTreeNodes->GetFirstNode(); n != nullptr; n = n->GetNextSibling()) n->Expand(true);
  FTreeNodes->EndUpdate();
}

void TCustomTreeView::FullCollapse() {
  FTreeNodes->BeginUpdate();
  // Each root collapses before its descendants, so a selection deep in the branch moves straight
  // to the root instead of climbing level by level.
  for (TTreeNode* n = FTreeNodes->GetFirstNode(); n != nullptr; n = n->GetNextSibling()) n->Collapse(true);
  FTreeNodes->EndUpdate();
}

// ---------------------------------------------------------------- layout

int32_t TCustomTreeView::ImageWidth() const { return FImages != nullptr ? FImages->Width() : 0; }

int32_t TCustomTreeView::RowHeight() {
  // The screen's device context is used, so measuring works before the control has a window.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // The old font is selected back before the context is released, as GDI requires.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // A text height of 13 gives rows of 16; an image list 18 high raises them to 18.
  int32_t h = static_cast<int32_t>(tm.tmHeight) + 3;
  if (FImages != nullptr && FImages->Height() > h) h = FImages->Height();
  return std::max(1, h);
}

int32_t TCustomTreeView::TextWidthOf(const std::string& Text) {
  if (Text.empty()) return 0;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, Font()->Handle());
  // Starts at zero, so a failed measurement yields width 0.
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, Text.c_str(), static_cast<int>(Text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return size.cx;
}

// Counts rows from the current top, not from the first root: with the top at row 3, the node in
// row 5 gives 2. Hidden nodes and those above the top give -1, while those below the window keep
// their number.
int32_t TCustomTreeView::RowOf(const TTreeNode* Node) {
  if (Node == nullptr || !Node->IsVisible()) return -1;
  int32_t row = 0;
  for (TTreeNode* n = TopItem(); n != nullptr; n = n->GetNextVisible(), ++row)
    if (n == Node) return row;
  return -1;
}

TTreeRowLayout TCustomTreeView::GetRowLayout(TTreeNode* Node) {
  const int32_t index = RowOf(Node);
  // Callers recognise this default layout by its null Node.
  if (index < 0) return TTreeRowLayout();
  return LayoutAt(Node, index, RowHeight());
}

TTreeRowLayout TCustomTreeView::LayoutAt(TTreeNode* Node, int32_t index, int32_t h) {
  TTreeRowLayout row;
  // With roots shown and an indent of 19, a level 1 node has depth 2: button column from 19, icon
  // from 38. Images 16 wide put the label at 55, and a text 40 wide ends it at 99. In row 2 with
  // height 16 it spans 32 to 48.
  const int32_t depth = Node->Level() + (FShowRoot ? 1 : 0);
  row.Node = Node;
  row.Top = index * h;
  row.Bottom = row.Top + h;
  row.ButtonLeft = depth > 0 ? (depth - 1) * FIndent : 0;
  row.IconLeft = depth * FIndent;
  row.LabelLeft = row.IconLeft + (FImages != nullptr ? ImageWidth() + 1 : 0);
  // While a label is being edited its width follows the typed text, so the hit area grows with it.
  const std::string& text = FEditing == Node ? FEditText : Node->Text();
  row.LabelRight = row.LabelLeft + TextWidthOf(text) + 4;
  // At depth 0 there is no column to hold a button.
  row.HasButton = FShowButtons && depth > 0 && Node->HasChildren();
  return row;
}

TTreeNode* TCustomTreeView::GetNodeAt(int32_t, int32_t Y) {
  // Negative values must be rejected before the division, since -5 / 16 is 0 and would return the
  // top row.
  if (Y < 0 || Y >= ClientHeight()) return nullptr;
  // A partly visible last row counts as well: with height 97 and rows of 16, Y = 96 gives row 6,
  // one beyond the six whole rows. X plays no part.
  const int32_t row = Y / RowHeight();
  TTreeNode* n = TopItem();
  for (int32_t i = 0; n != nullptr && i < row; ++i) n = n->GetNextVisible();
  return n;
}

THitTests TCustomTreeView::GetHitTestInfoAt(int32_t X, int32_t Y) {
  THitTests result;
  if (X < 0) result << htToLeft;
  if (X >= ClientWidth()) result << htToRight;
  if (Y < 0) result << htAbove;
  if (Y >= ClientHeight()) result << htBelow;
  // Outside the client area two flags can combine, such as above and to the left.
  if (!result.Empty()) return result;
  TTreeNode* node = GetNodeAt(X, Y);
  if (node == nullptr) return THitTests{htNowhere};
  const TTreeRowLayout row = GetRowLayout(node);
  // The edges are tested from left to right, and each test relies on the earlier ones having
  // failed. With edges 19, 38, 55 and 99, X = 25 is the button or indent, 45 the icon, 60 the
  // label and 120 the space to its right.
  if (X < row.ButtonLeft) return THitTests{htOnIndent};
  if (X < row.IconLeft) return THitTests{row.HasButton ? htOnButton : htOnIndent};
  if (X < row.LabelLeft) return THitTests{htOnItem, htOnIcon};
  if (X < row.LabelRight) return THitTests{htOnItem, htOnLabel};
  return THitTests{htOnRight};
}

// ---------------------------------------------------------------- mouse

bool TCustomTreeView::IsDoubleClick(const TMessage& Message) {
  // The halves are signed, since the pointer may be left of or above the client area.
  const TPoint pos(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi));
  const LONG now = GetMessageTime();
  // Each call records the press it judges, so call it once per press. The position may differ by
  // half the system rectangle in each direction, for example 2 pixels for a width of 4.
  const bool isDouble = FLastClickValid && static_cast<DWORD>(now - FLastClickTime) <= GetDoubleClickTime() &&
                        std::abs(pos.x - FLastClickPos.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                        std::abs(pos.y - FLastClickPos.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  // A third press starts over.
  FLastClickValid = !isDouble;
  FLastClickTime = now;
  FLastClickPos = pos;
  return isDouble;
}

void TCustomTreeView::MouseButtonDown(TMessage& Message, bool Double) {
  const int32_t x = static_cast<SmallInt>(Message.LParamLo), y = static_cast<SmallInt>(Message.LParamHi);
  // The node and hit area are taken before the edit ends and the focus moves, since both may
  // change the layout.
  TTreeNode* node = GetNodeAt(x, y);
  const THitTests hit = GetHitTestInfoAt(x, y);
  // Remembered before the focus is taken, so that the click which activates the tree does not also
  // start an edit.
  const bool hadFocus = Focused();
  if (FEditing != nullptr) EndEditing(false);
  if (HandleAllocated() && CanFocus() && !Focused()) ::SetFocus(Handle());
  if (node == nullptr) return;
  if (Message.Msg == WM_RBUTTONDOWN) {
    if (FRightClickSelect && hit.Contains(htOnItem)) SetSelected(node);
    return;
  }
  // The button expands or collapses without selecting the node.
  if (hit.Contains(htOnButton)) {
    ToggleNode(node);
    return;
  }
  if (!hit.Contains(htOnItem)) return;
  if (Double) {
    // The first click of the pair may have started the edit timer; the second one cancels it.
    if (HandleAllocated()) KillTimer(Handle(), kEditTimer);
    FEditPending = nullptr;
    ToggleNode(node);
    return;
  }
  const bool wasSelected = node == FSelected && hadFocus;
  SetSelected(node);
  if (wasSelected && hit.Contains(htOnLabel) && !FReadOnly && HandleAllocated()) {
    FEditPending = node;
    // Waiting for the double-click time lets a second press turn the click into a toggle instead
    // of an edit.
    SetTimer(Handle(), kEditTimer, GetDoubleClickTime(), nullptr);
  }
}

void TCustomTreeView::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (FDrag != kNoDrag) EndDrag(false);
      if (FEditing != nullptr) {
        // A press inside the label editor stays the editor's.
        const TTreeRowLayout row = GetRowLayout(FEditing);
        const TPoint pos(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi));
        if (row.Node != nullptr && TRect(row.LabelLeft, row.Top, row.LabelRight + 4, row.Bottom).Contains(pos)) return;
      }
      bool isDouble = Message.Msg == WM_LBUTTONDBLCLK || IsDoubleClick(Message);
      // A real double-click message skips IsDoubleClick through the short circuit, so the stored
      // press is cleared here to keep the next press from pairing with it.
      if (Message.Msg == WM_LBUTTONDBLCLK) FLastClickValid = false;
      // The control library sees a double-click as such.
      if (isDouble) Message.Msg = WM_LBUTTONDBLCLK;
      MouseButtonDown(Message, isDouble);
      TCustomControl::WndProc(Message);
      // An automatic drag needs a single press on a row, at any X, and no drag already started by
      // a handler.
      if (FDragMode == dmAutomatic && FDrag == kNoDrag && !isDouble &&
          GetNodeAt(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi)) != nullptr)
        BeginDrag(false);
      return;
    }
    case WM_RBUTTONDOWN:
      if (FDrag != kNoDrag) {
        EndDrag(false);
        return;
      }
      MouseButtonDown(Message, false);
      break;
    case WM_RBUTTONUP: {
      TCustomControl::WndProc(Message);
      TPoint pt = ClientToScreen(
          TPoint(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi)));
      // The handlers run by the base class may have destroyed the window. The message is sent from
      // here because DefaultHandler keeps the button release to itself.
      if (HandleAllocated())
        SendMessageA(Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()), MAKELPARAM(pt.x, pt.y));
      return;
    }
    case WM_MOUSEMOVE:
      if (FDrag != kNoDrag) {
        const TPoint pt = ClientToScreen(
            TPoint(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi)));
        // Both distances must stay below the threshold for the drag to remain pending. With a
        // threshold of 5, a move of 3 by 4 still counts as a click, and 5 in either direction
        // starts the drag.
        if (FDrag == kDragPending && std::abs(pt.x - FDragStart.x) < FDragThreshold &&
            std::abs(pt.y - FDragStart.y) < FDragThreshold)
          break;
        FDrag = kDragging;
        DragMove(pt);
        return;
      }
      break;
    case WM_LBUTTONUP:
      if (FDrag == kDragging) {
        const TPoint pt = ClientToScreen(
            TPoint(static_cast<SmallInt>(Message.LParamLo), static_cast<SmallInt>(Message.LParamHi)));
        // The base class does not get to see this release, so the flags left by the press are
        // cleared here and no click follows the drop.
        SetControlState(ControlState() >> csLButtonDown >> csClicked);
        DragFinished(true, pt);
        return;
      }
      // The pointer never moved far enough, so the drag ends without a drop and the release goes
      // on to the base class as part of an ordinary click.
      if (FDrag == kDragPending) EndDrag(false);
      break;
    case WM_CAPTURECHANGED:
      // FReleasingCapture marks a release made by the tree itself; any other loss of capture ends
      // the drag without a drop.
      if (FDrag != kNoDrag && !FReleasingCapture) EndDrag(false);
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (FDrag != kNoDrag && Message.WParam == VK_ESCAPE) {
        EndDrag(false);
        return;
      }
      // Keys go to the label editor before KeyDown can see them, so arrows do not move the
      // selection during an edit.
      if (FEditing != nullptr && Message.Msg == WM_KEYDOWN) {
        EditorKey(static_cast<Word>(Message.WParam));
        Message.Result = 0;
        return;
      }
      break;
    case WM_CHAR:
      if (FEditing != nullptr) {
        EditorChar(static_cast<char>(Message.WParam));
        Message.Result = 0;
        return;
      }
      break;
    case WM_TIMER:
      if (Message.WParam == kEditTimer) {
        // Windows timers repeat, so it is stopped at its first tick.
        KillTimer(Handle(), kEditTimer);
        TTreeNode* node = FEditPending;
        FEditPending = nullptr;
        // The selection or focus may have changed during the wait, so both are checked again.
        if (node != nullptr && node == FSelected && Focused()) BeginEdit(node);
        return;
      }
      break;
    case WM_SETFOCUS:
      Invalidate();
      break;
    case WM_KILLFOCUS:
      Invalidate();
      if (FEditing != nullptr) EndEditing(false);
      break;
    case WM_MOUSEWHEEL: {
      const int32_t delta = static_cast<SHORT>(HIWORD(Message.WParam));
      std::vector<TTreeNode*> shown = ShownNodes();
      auto it = std::find(shown.begin(), shown.end(), TopItem());
      // An empty tree has no top item and is skipped, which also keeps the clamp below from
      // getting an upper limit of -1.
      if (it != shown.end()) {
        // One notch of 120 moves the top up by 3 rows, and -240 moves it down by 6. A delta
        // smaller than one notch is divided to 0.
        int32_t index = static_cast<int32_t>(it - shown.begin()) - (delta / 120) * 3;  // 120: WHEEL_DELTA
        index = std::clamp(index, 0, static_cast<int32_t>(shown.size()) - 1);
        SetTopItem(shown[static_cast<size_t>(index)]);
      }
      Message.Result = 0;
      return;
    }
    case WM_GETDLGCODE:
      // Without these flags a dialog would use the arrow keys to move between its controls.
      Message.Result = 0x0001 | 0x0080;  // DLGC_WANTARROWS | DLGC_WANTCHARS
      return;
    default:
      break;
  }
  TCustomControl::WndProc(Message);
  // Done after the base class has handled the new size. Cases that return earlier do not get here.
  if (Message.Msg == WM_SIZE) NodesChanged();
}

void TCustomTreeView::DefaultHandler(TMessage& Message) {
  // The tree answers its own mouse buttons (the context menu comes from it).
  if (Message.Msg == WM_RBUTTONUP || Message.Msg == WM_RBUTTONDOWN) {
    // Stops the default processing from producing a second context menu message beside the one
    // WndProc sends.
    Message.Result = 0;
    return;
  }
  TCustomControl::DefaultHandler(Message);
}

// ---------------------------------------------------------------- keys

void TCustomTreeView::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  // A handler that has dealt with the key sets it to 0.
  if (Key == 0) return;
  TTreeNode* node = FSelected;
  const std::vector<TTreeNode*> shown = ShownNodes();
  if (shown.empty()) return;
  auto indexOf = [&](const TTreeNode* n) {
    auto it = std::find(shown.begin(), shown.end(), n);
    return it == shown.end() ? -1 : static_cast<int32_t>(it - shown.begin());
  };
  auto selectAt = [&](int32_t i) {
    // Moving past either end selects the first or last shown node.
    i = std::clamp(i, 0, static_cast<int32_t>(shown.size()) - 1);
    SetSelected(shown[static_cast<size_t>(i)]);
  };
  // Is -1 without a shown selection; the arrow and page keys then go to the first row.
  const int32_t current = indexOf(node);
  // One row less than a full page, so with 6 rows a step of 5 keeps one row of context.
  const int32_t page = std::max(1, VisibleRowCount() - 1);
  switch (Key) {
    case VK_DOWN: selectAt(current < 0 ? 0 : current + 1); break;
    case VK_UP: selectAt(current < 0 ? 0 : current - 1); break;
    case VK_HOME: selectAt(0); break;
    case VK_END: selectAt(static_cast<int32_t>(shown.size()) - 1); break;
    case VK_NEXT: selectAt(current < 0 ? 0 : current + page); break;
    case VK_PRIOR: selectAt(current < 0 ? 0 : current - page); break;
    case VK_RIGHT:
      // The first press expands and the next moves to the first child. HasChildren can be true
      // through its flag alone, so the child is checked before it is selected.
      if (node != nullptr && node->HasChildren()) {
        if (!node->Expanded())
          node->Expand(false);
        else if (node->GetFirstChild() != nullptr)
          SetSelected(node->GetFirstChild());
      }
      break;
    case VK_LEFT:
      if (node != nullptr) {
        // Mirrors the right key: collapse first, then go to the parent.
        if (node->Expanded())
          node->Collapse(false);
        else if (node->Parent() != nullptr)
          SetSelected(node->Parent());
      }
      break;
    case VK_BACK:
      if (node != nullptr && node->Parent() != nullptr) SetSelected(node->Parent());
      break;
    case VK_ADD:
      if (node != nullptr) node->Expand(false);
      break;
    case VK_SUBTRACT:
      if (node != nullptr) node->Collapse(false);
      break;
    case VK_MULTIPLY:
      if (node != nullptr) node->Expand(true);
      break;
    default:
      break;
  }
}

void TCustomTreeView::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  const unsigned char c = static_cast<unsigned char>(Key);
  // Control characters such as Backspace, Enter and Escape do not search, nor does a key that a
  // handler has set to 0.
  if (c < 0x20 || c == 0x7F) return;
  // Selects the next shown node whose text starts with the character.
  const std::vector<TTreeNode*> shown = ShownNodes();
  if (shown.empty()) return;
  auto it = std::find(shown.begin(), shown.end(), FSelected);
  // The search begins after the selection, so repeated presses step through the matches. With 5
  // nodes and index 3 selected the order is 4, 0, 1, 2, 3, which tries the current node last.
  size_t start = it == shown.end() ? 0 : static_cast<size_t>(it - shown.begin()) + 1;
  for (size_t k = 0; k < shown.size(); ++k) {
    TTreeNode* n = shown[(start + k) % shown.size()];
    if (!n->Text().empty() && std::tolower(static_cast<unsigned char>(n->Text()[0])) == std::tolower(c)) {
      SetSelected(n);
      return;
    }
  }
}

// ---------------------------------------------------------------- published

void TTreeView::PublishProperties(TPropListBuilder& b) {
  control_props::PublishCommon(b, clWindow, false);
  // Static, so the descriptor stays valid after this function returns.
  static const TEnumType borderStyle{"TBorderStyle", {"bsNone", "bsSingle"}};
  b.Enum("BorderStyle", &TCustomTreeView::BorderStyle, &TCustomTreeView::SetBorderStyle, borderStyle, bsSingle);
  b.Enum("DragMode", &TCustomTreeView::DragMode, &TCustomTreeView::SetDragMode, DragModeType(), dmManual);
  b.Boolean("HideSelection", &TCustomTreeView::HideSelection, &TCustomTreeView::SetHideSelection, true);
  b.Reference("Images", &TCustomTreeView::Images, &TCustomTreeView::SetImages, TCustomImageList::StaticClass());
  b.Integer("Indent", &TCustomTreeView::Indent, &TCustomTreeView::SetIndent, 19);
  b.Boolean("ReadOnly", &TCustomTreeView::ReadOnly, &TCustomTreeView::SetReadOnly, false);
  b.Boolean("RightClickSelect", &TCustomTreeView::RightClickSelect, &TCustomTreeView::SetRightClickSelect, false);
  b.Boolean("ShowButtons", &TCustomTreeView::ShowButtons, &TCustomTreeView::SetShowButtons, true);
  b.Boolean("ShowLines", &TCustomTreeView::ShowLines, &TCustomTreeView::SetShowLines, true);
  b.Boolean("ShowRoot", &TCustomTreeView::ShowRoot, &TCustomTreeView::SetShowRoot, true);
  control_props::PublishWinControl(b, true);
  // The template signature has to match the arguments with which the event is fired, here the
  // sender and the node.
  b.Event<void(TObject*, TTreeNode*)>("OnChange", &TCustomTreeView::OnChange, &TCustomTreeView::SetOnChange,
                                      "TTVChangedEvent");
  b.Event<void(TObject*, TTreeNode*, bool&)>("OnChanging", &TCustomTreeView::OnChanging,
                                             &TCustomTreeView::SetOnChanging, "TTVChangingEvent");
  b.Event<void(TObject*, TTreeNode*)>("OnCollapsed", &TCustomTreeView::OnCollapsed, &TCustomTreeView::SetOnCollapsed,
                                      "TTVExpandedEvent");
  b.Event<void(TObject*, TTreeNode*, bool&)>("OnCollapsing", &TCustomTreeView::OnCollapsing,
                                             &TCustomTreeView::SetOnCollapsing, "TTVCollapsingEvent");
  // Shares its type name with OnExpanded, as both take just the sender and a node.
  b.Event<void(TObject*, TTreeNode*)>("OnDeletion", &TCustomTreeView::OnDeletion, &TCustomTreeView::SetOnDeletion,
                                      "TTVExpandedEvent");
  b.Event<void(TObject*, TObject*, int32_t, int32_t)>("OnDragDrop", &TCustomTreeView::OnDragDrop,
                                                      &TCustomTreeView::SetOnDragDrop, "TDragDropEvent");
  b.Event<void(TObject*, TObject*, int32_t, int32_t, TDragState, bool&)>(
      "OnDragOver", &TCustomTreeView::OnDragOver, &TCustomTreeView::SetOnDragOver, "TDragOverEvent");
  b.Event<void(TObject*, TTreeNode*, std::string&)>("OnEdited", &TCustomTreeView::OnEdited,
                                                    &TCustomTreeView::SetOnEdited, "TTVEditedEvent");
  b.Event<void(TObject*, TTreeNode*, bool&)>("OnEditing", &TCustomTreeView::OnEditing, &TCustomTreeView::SetOnEditing,
                                             "TTVEditingEvent");
  b.Event<void(TObject*, TObject*, int32_t, int32_t)>("OnEndDrag", &TCustomTreeView::OnEndDrag,
                                                      &TCustomTreeView::SetOnEndDrag, "TEndDragEvent");
  b.Event<void(TObject*, TTreeNode*)>("OnExpanded", &TCustomTreeView::OnExpanded, &TCustomTreeView::SetOnExpanded,
                                      "TTVExpandedEvent");
  b.Event<void(TObject*, TTreeNode*, bool&)>("OnExpanding", &TCustomTreeView::OnExpanding,
                                             &TCustomTreeView::SetOnExpanding, "TTVExpandingEvent");
  b.Event<void(TObject*, TTreeNode*)>("OnGetImageIndex", &TCustomTreeView::OnGetImageIndex,
                                      &TCustomTreeView::SetOnGetImageIndex, "TTVExpandedEvent");
  b.Event<void(TObject*, TTreeNode*)>("OnGetSelectedIndex", &TCustomTreeView::OnGetSelectedIndex,
                                      &TCustomTreeView::SetOnGetSelectedIndex, "TTVExpandedEvent");
}

// ---------------------------------------------------------------- start-up

namespace {
// A static inside a function is initialised at first use, so start-up code in other modules can
// call this at any time.
int& ComCtrlsCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

void InitializeComCtrls() {
  // Calls are counted: the first registers the class, and later ones just raise the count.
  if (ComCtrlsCounter()++ == 0) RegisterClasses({TTreeView::StaticClass()});
}

void FinalizeComCtrls() {
  // After two initialisations the second finalisation unregisters the class. A surplus call finds
  // the count at 0 and does nothing.
  if (ComCtrlsCounter() > 0 && --ComCtrlsCounter() == 0) UnRegisterClass(TTreeView::StaticClass());
}
