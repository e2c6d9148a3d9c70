// The class library's ComCtrls unit, as far as used here: TTreeView with
// its nodes (TTreeNode, TTreeNodes), painted by the control in the classic
// look and driven by the mouse and the keyboard.
//
// Row layout. Every shown node has a row; rows are RowHeight() high (the
// font's text height plus 3, or the image list's height when that is
// more) and numbered from TopItem down. A node of Level L sits at depth
// d = L + 1 with ShowRoot (L without). Its row, from the left:
//   indent  x in [0, (d-1)*Indent)          htOnIndent
//   button  x in [(d-1)*Indent, d*Indent)   htOnButton when ShowButtons and
//                                           the node has children, else htOnIndent
//   icon    x in [d*Indent, d*Indent+W+1)   htOnIcon (W: the image list's
//                                           width; no icon without an image list)
//   label   the text's width plus 2 pixels on each side   htOnLabel
//   right   the rest of the row             htOnRight
// htOnItem comes with htOnIcon and htOnLabel. Points outside the client
// area give htAbove, htBelow, htToLeft or htToRight; points below the last
// row htNowhere. GetNodeAt gives the node of the row at Y for any X (also
// left or right of the client area); none above or below it.
// GetRowLayout gives the zones of a shown node.
//
// Mouse: the left button on a node's icon or label selects it, on its
// button expands or collapses it (the selection moves to the node when it
// was below); a double-click on the icon or label expands or collapses
// it and raises OnDblClick. The right button selects only with
// RightClickSelect; releasing it shows PopupMenu. A click on the label of
// the node that is already selected, while the tree has the focus, starts
// label editing once the double-click time has passed without a second
// click. OnMouseDown comes after the tree's own handling, so a handler
// sees the node the press selected. Double-clicks are recognised by the
// tree from two presses within GetDoubleClickTime() (message times) and
// SM_CXDOUBLECLK / SM_CYDOUBLECLK, as well as from WM_LBUTTONDBLCLK.
//
// Keys (after OnKeyDown, which may clear Key): Up, Down, Home, End, Prior,
// Next move the selection; Right expands (or goes to the first child),
// Left collapses (or goes to the parent); Add, Subtract and Multiply
// expand, collapse and expand all; Back goes to the parent; a letter or
// digit selects the next shown node whose text starts with it.
//
// Label editing happens in the tree itself (a framed box over the label,
// the whole text selected at first): typed characters, Backspace, Delete,
// Left, Right, Home, End edit it; Enter or losing the focus ends it with
// the new text (OnEdited may change the text, and when it raises, the
// label keeps its old text and the error goes on), Escape cancels it.
// While a label is edited the keys are the editor's: neither OnKeyDown nor
// the form's KeyPreview sees them.
//
// Drag and drop: see vcl/DragDrop.h. While something is dragged over the
// tree, the node under the pointer is its DropTarget and is drawn
// highlighted instead of the selection.
//
// Images: the icon of the selected node is its SelectedIndex, of the
// others their ImageIndex; the tree asks OnGetSelectedIndex (for the
// selected node) or OnGetImageIndex (for the others) just before it looks
// the index up, each time it paints the node, with or without an image
// list.
//
// BeginUpdate / EndUpdate on the nodes suspend painting; EndUpdate paints
// again when the count returns to 0. Count and Item(i) of TTreeNodes number
// all nodes in tree order.
#pragma once

#include <string>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/DragDrop.h"
#include "vcl/Forms.h"

class TCustomImageList;
class TChangeLink;
class TTreeNodes;
class TCustomTreeView;

enum TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };

enum THitTest {
  htAbove,
  htBelow,
  htNowhere,
  htOnItem,
  htOnButton,
  htOnIcon,
  htOnIndent,
  htOnLabel,
  htOnRight,
  htOnStateIcon,
  htToLeft,
  htToRight
};
typedef Set<THitTest> THitTests;

class TTreeNode : public TPersistent {
  VCL_CLASS(TTreeNode, TPersistent)
 public:
  explicit TTreeNode(TTreeNodes* AOwner);
  ~TTreeNode() override;

  TTreeNodes* Owner() const { return FOwner; }
  TCustomTreeView* TreeView() const;
  const std::string& Text() const { return FText; }
  void SetText(const std::string& Value);
  void* Data() const { return FData; }
  void SetData(void* Value) { FData = Value; }
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t Value);
  int32_t SelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(int32_t Value);
  int32_t StateIndex() const { return FStateIndex; }
  void SetStateIndex(int32_t Value);

  TTreeNode* Parent() const { return FParent; }
  int32_t Count() const { return static_cast<int32_t>(FChildren.size()); }
  // The child at Index; raises EListError "List index out of bounds (n)".
  TTreeNode* Item(int32_t Index) const;
  TTreeNode* Items(int32_t Index) const { return Item(Index); }
  // True when the node has children, or was told to show a button anyway.
  bool HasChildren() const { return !FChildren.empty() || FHasChildren; }
  void SetHasChildren(bool Value);
  int32_t Index() const;
  int32_t IndexOf(const TTreeNode* Value) const;
  int32_t Level() const;
  int32_t AbsoluteIndex() const;
  TTreeNode* GetFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front(); }
  TTreeNode* GetLastChild() const { return FChildren.empty() ? nullptr : FChildren.back(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  // The library's own spellings.
  TTreeNode* getFirstChild() const { return GetFirstChild(); }
  TTreeNode* getNextSibling() const { return GetNextSibling(); }
  TTreeNode* getPrevSibling() const { return GetPrevSibling(); }
  TTreeNode* GetNextChild(const TTreeNode* Value) const;
  TTreeNode* GetPrevChild(const TTreeNode* Value) const;
  // The next node in tree order (children first), or none.
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  // The next node shown (skipping collapsed subtrees), or none.
  TTreeNode* GetNextVisible() const;
  TTreeNode* GetPrevVisible() const;
  bool IsVisible() const;
  bool HasAsParent(const TTreeNode* Value) const;

  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool Value);
  void Expand(bool Recurse);
  void Collapse(bool Recurse);
  bool Selected() const;
  void SetSelected(bool Value);
  bool Focused() const { return Selected(); }
  bool DropTarget() const;
  // Expands the parents and scrolls the node into view.
  void MakeVisible();
  // Moves the node (with its subtree) relative to Destination: naAdd as
  // Destination's last sibling, naAddFirst as its first, naAddChild as its
  // last child, naAddChildFirst as its first child, naInsert just before
  // it (none as Destination: among the top-level nodes). Moving a node into
  // itself or below itself raises EInvalidOperation.
  void MoveTo(TTreeNode* Destination, TNodeAttachMode Mode);
  // Frees the node and its children.
  void Delete();
  void DeleteChildren();
  // Starts editing the label; false when the tree is read-only or
  // OnEditing refuses.
  bool EditText();
  // Ends editing this node's label (Cancel: without taking the text).
  void EndEdit(bool Cancel);
  // The row (TextOnly: the label) in client coordinates; empty when the
  // node is not shown.
  TRect DisplayRect(bool TextOnly);

 private:
  friend class TTreeNodes;
  friend class TCustomTreeView;
  void Detach();
  void AttachAt(TTreeNode* Parent, int32_t Index);

  TTreeNodes* FOwner;
  std::string FText;
  void* FData = nullptr;
  int32_t FImageIndex = -1;
  int32_t FSelectedIndex = -1;
  int32_t FStateIndex = -1;
  TTreeNode* FParent = nullptr;
  std::vector<TTreeNode*> FChildren;
  bool FExpanded = false;
  bool FHasChildren = false;
};

class TTreeNodes : public TPersistent {
  VCL_CLASS(TTreeNodes, TPersistent)
 public:
  explicit TTreeNodes(TCustomTreeView* AOwner);
  ~TTreeNodes() override;

  TCustomTreeView* Owner() const { return FOwner; }
  int32_t Count() const;
  int32_t GetCount() const { return Count(); }
  // The node at Index in tree order; raises EListError when out of range.
  TTreeNode* Item(int32_t Index) const;
  TTreeNode* Items(int32_t Index) const { return Item(Index); }
  TTreeNode* GetFirstNode() const { return FRoots.empty() ? nullptr : FRoots.front(); }

  // A new last sibling of Node (a new top-level node when Node is none).
  TTreeNode* Add(TTreeNode* Node, const std::string& S) { return AddObject(Node, S, nullptr); }
  TTreeNode* AddObject(TTreeNode* Node, const std::string& S, void* Ptr);
  TTreeNode* AddFirst(TTreeNode* Node, const std::string& S) { return AddObjectFirst(Node, S, nullptr); }
  TTreeNode* AddObjectFirst(TTreeNode* Node, const std::string& S, void* Ptr);
  // A new last (first) child of Node (a top-level node when Node is none).
  TTreeNode* AddChild(TTreeNode* Node, const std::string& S) { return AddChildObject(Node, S, nullptr); }
  TTreeNode* AddChildObject(TTreeNode* Node, const std::string& S, void* Ptr);
  TTreeNode* AddChildFirst(TTreeNode* Node, const std::string& S) { return AddChildObjectFirst(Node, S, nullptr); }
  TTreeNode* AddChildObjectFirst(TTreeNode* Node, const std::string& S, void* Ptr);
  // A new node just before Node (a new last top-level node when Node is none).
  TTreeNode* Insert(TTreeNode* Node, const std::string& S) { return InsertObject(Node, S, nullptr); }
  TTreeNode* InsertObject(TTreeNode* Node, const std::string& S, void* Ptr);
  void Delete(TTreeNode* Node);
  void Clear();
  // Suspend and resume painting (counted).
  void BeginUpdate();
  void EndUpdate();
  int32_t UpdateCount() const { return FUpdateCount; }
  void Assign(TPersistent* Source) override;

 private:
  friend class TTreeNode;
  friend class TCustomTreeView;
  TTreeNode* Attach(TTreeNode* Parent, int32_t Index, const std::string& S, void* Ptr);
  std::vector<TTreeNode*>& SiblingsOf(TTreeNode* Parent) { return Parent ? Parent->FChildren : FRoots; }
  const std::vector<TTreeNode*>& SiblingsOf(TTreeNode* Parent) const { return Parent ? Parent->FChildren : FRoots; }
  void Changed();

  TCustomTreeView* FOwner;
  std::vector<TTreeNode*> FRoots;
  int32_t FUpdateCount = 0;
  bool FRedrawOff = false;  // painting of the shown window was switched off
};

typedef TEvent<void(TObject* Sender, TTreeNode* Node)> TTVChangedEvent;
typedef TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)> TTVChangingEvent;
typedef TEvent<void(TObject* Sender, TTreeNode* Node, std::string& S)> TTVEditedEvent;
typedef TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)> TTVEditingEvent;
typedef TEvent<void(TObject* Sender, TTreeNode* Node)> TTVExpandedEvent;
typedef TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)> TTVExpandingEvent;
typedef TEvent<void(TObject* Sender, TTreeNode* Node, bool& AllowCollapse)> TTVCollapsingEvent;

// The zones of a shown node's row, in client coordinates (see above).
struct TTreeRowLayout {
  TTreeNode* Node = nullptr;
  int32_t Top = 0;
  int32_t Bottom = 0;
  int32_t ButtonLeft = 0;  // the indent ends here
  int32_t IconLeft = 0;    // the button column ends here
  int32_t LabelLeft = 0;   // the icon ends here (IconLeft without an image list)
  int32_t LabelRight = 0;  // the right part starts here
  bool HasButton = false;
};

class TCustomTreeView : public TCustomControl {
  VCL_CLASS(TCustomTreeView, TCustomControl)
 public:
  explicit TCustomTreeView(TComponent* AOwner) : TCustomTreeView(AOwner, StaticClass()) {}
  ~TCustomTreeView() override;

  TTreeNodes* Items() const { return FTreeNodes; }
  void SetItems(TTreeNodes* Value);
  TTreeNode* Selected() const { return FSelected; }
  // Asks OnChanging, then selects (expanding the parents and scrolling the
  // node into view) and raises OnChange.
  void SetSelected(TTreeNode* Value);
  TTreeNode* DropTarget() const { return FDropTarget; }
  void SetDropTarget(TTreeNode* Value);
  // The node on the first row.
  TTreeNode* TopItem() const;
  void SetTopItem(TTreeNode* Value);
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  int32_t Indent() const { return FIndent; }
  void SetIndent(int32_t Value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);
  bool ShowButtons() const { return FShowButtons; }
  void SetShowButtons(bool Value);
  bool ShowLines() const { return FShowLines; }
  void SetShowLines(bool Value);
  bool ShowRoot() const { return FShowRoot; }
  void SetShowRoot(bool Value);
  bool RightClickSelect() const { return FRightClickSelect; }
  void SetRightClickSelect(bool Value) { FRightClickSelect = Value; }
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  // bsSingle: a sunken edge (WS_EX_CLIENTEDGE); bsNone: none.
  void SetBorderStyle(TBorderStyle Value);
  TDragMode DragMode() const { return FDragMode; }
  void SetDragMode(TDragMode Value) { FDragMode = Value; }

  const TTVChangedEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TTVChangedEvent& Value) { FOnChange = Value; }
  const TTVChangingEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(const TTVChangingEvent& Value) { FOnChanging = Value; }
  const TTVEditedEvent& OnEdited() const { return FOnEdited; }
  void SetOnEdited(const TTVEditedEvent& Value) { FOnEdited = Value; }
  const TTVEditingEvent& OnEditing() const { return FOnEditing; }
  void SetOnEditing(const TTVEditingEvent& Value) { FOnEditing = Value; }
  const TTVExpandedEvent& OnExpanded() const { return FOnExpanded; }
  void SetOnExpanded(const TTVExpandedEvent& Value) { FOnExpanded = Value; }
  const TTVExpandingEvent& OnExpanding() const { return FOnExpanding; }
  void SetOnExpanding(const TTVExpandingEvent& Value) { FOnExpanding = Value; }
  const TTVExpandedEvent& OnCollapsed() const { return FOnCollapsed; }
  void SetOnCollapsed(const TTVExpandedEvent& Value) { FOnCollapsed = Value; }
  const TTVCollapsingEvent& OnCollapsing() const { return FOnCollapsing; }
  void SetOnCollapsing(const TTVCollapsingEvent& Value) { FOnCollapsing = Value; }
  const TTVExpandedEvent& OnDeletion() const { return FOnDeletion; }
  void SetOnDeletion(const TTVExpandedEvent& Value) { FOnDeletion = Value; }
  const TTVExpandedEvent& OnGetImageIndex() const { return FOnGetImageIndex; }
  void SetOnGetImageIndex(const TTVExpandedEvent& Value) { FOnGetImageIndex = Value; }
  const TTVExpandedEvent& OnGetSelectedIndex() const { return FOnGetSelectedIndex; }
  void SetOnGetSelectedIndex(const TTVExpandedEvent& Value) { FOnGetSelectedIndex = Value; }
  const TDragOverEvent& OnDragOver() const { return FOnDragOver; }
  void SetOnDragOver(const TDragOverEvent& Value) { FOnDragOver = Value; }
  const TDragDropEvent& OnDragDrop() const { return FOnDragDrop; }
  void SetOnDragDrop(const TDragDropEvent& Value) { FOnDragDrop = Value; }
  const TEndDragEvent& OnEndDrag() const { return FOnEndDrag; }
  void SetOnEndDrag(const TEndDragEvent& Value) { FOnEndDrag = Value; }

  // ---- layout and hit tests
  int32_t RowHeight();
  // The number of whole rows the client area shows.
  int32_t VisibleRowCount();
  TTreeNode* GetNodeAt(int32_t X, int32_t Y);
  THitTests GetHitTestInfoAt(int32_t X, int32_t Y);
  // The zones of a shown node's row (Node none in the result when the node
  // is not on a row of the view).
  TTreeRowLayout GetRowLayout(TTreeNode* Node);
  void FullExpand();
  void FullCollapse();

  // ---- label editing
  bool IsEditing() const { return FEditing != nullptr; }
  TTreeNode* EditingNode() const { return FEditing; }
  // The text in the label editor.
  const std::string& EditText() const { return FEditText; }
  bool BeginEdit(TTreeNode* Node);
  // Ends editing with the editor's text (Cancel: without it).
  void EndEditing(bool Cancel);
  // Ends editing with NewText as the typed text.
  void EndEdit(const std::string& NewText);
  void CancelEdit() { EndEditing(true); }

  // ---- drag and drop
  void BeginDrag(bool Immediate, int32_t Threshold = -1);
  // Ends a drag (Drop: over the target, as releasing the button does).
  void EndDrag(bool Drop);
  bool Dragging() const { return FDrag != kNoDrag; }
  // As a drop target: OnDragOver (Accept false without a handler) / OnDragDrop.
  virtual void DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int32_t X, int32_t Y);

  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  TCustomTreeView(TComponent* AOwner, TClass cls);
  void KeyPress(char& Key) override;
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void WndProc(TMessage& Message) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  virtual void Change(TTreeNode* Node);
  virtual bool CanChange(TTreeNode* Node);
  virtual bool CanExpand(TTreeNode* Node);
  virtual bool CanCollapse(TTreeNode* Node);
  virtual bool CanEdit(TTreeNode* Node);
  virtual void Edit(TTreeNode* Node, std::string& S);
  virtual void GetImageIndex(TTreeNode* Node);
  virtual void GetSelectedIndex(TTreeNode* Node);
  virtual void DoEndDrag(TObject* Target, int32_t X, int32_t Y);

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  enum TDragPhase { kNoDrag, kDragPending, kDragging };

  void NodeDeleting(TTreeNode* Node);
  void NodeExpandedChanged(TTreeNode* Node);
  void NodesChanged();
  void ImageListChange(TObject* Sender);
  void ToggleNode(TTreeNode* Node);
  void ScrollIntoView(TTreeNode* Node);
  void ClampTopItem();
  int32_t RowOf(const TTreeNode* Node);
  TTreeRowLayout LayoutAt(TTreeNode* Node, int32_t Row, int32_t RowHeight);
  int32_t ImageWidth() const;
  int32_t TextWidthOf(const std::string& Text);
  std::vector<TTreeNode*> ShownNodes() const;
  void PaintRow(TCanvas* Canvas, const TTreeRowLayout& Row);
  void PaintLines(TCanvas* Canvas, const TTreeRowLayout& Row);
  void PaintEditor(TCanvas* Canvas, const TTreeRowLayout& Row);
  bool EditorKey(Word Key);
  void EditorChar(char Ch);
  void MouseButtonDown(TMessage& Message, bool Double);
  bool IsDoubleClick(const TMessage& Message);
  void DragMove(const TPoint& ScreenPos);
  void DragFinished(bool Drop, const TPoint& ScreenPos);

  TTreeNodes* FTreeNodes = nullptr;
  TTreeNode* FSelected = nullptr;
  TTreeNode* FTopItem = nullptr;
  TTreeNode* FDropTarget = nullptr;
  TCustomImageList* FImages = nullptr;
  TChangeLink* FImageChangeLink = nullptr;
  int32_t FIndent = 19;
  bool FReadOnly = false;
  bool FHideSelection = true;
  bool FShowButtons = true;
  bool FShowLines = true;
  bool FShowRoot = true;
  bool FRightClickSelect = false;
  TBorderStyle FBorderStyle = bsSingle;
  TDragMode FDragMode = dmManual;

  // Label editing.
  TTreeNode* FEditing = nullptr;
  std::string FEditText;
  int32_t FEditCaret = 0;
  bool FEditAllSelected = false;
  TTreeNode* FEditPending = nullptr;  // a click on the selected label waits for the timer

  // Clicks.
  LONG FLastClickTime = 0;
  TPoint FLastClickPos;
  bool FLastClickValid = false;

  // Dragging.
  TDragPhase FDrag = kNoDrag;
  TPoint FDragStart;
  int32_t FDragThreshold = 5;
  TCustomTreeView* FDragTarget = nullptr;
  bool FDragAccepted = false;
  bool FReleasingCapture = false;

  TTVChangedEvent FOnChange;
  TTVChangingEvent FOnChanging;
  TTVEditedEvent FOnEdited;
  TTVEditingEvent FOnEditing;
  TTVExpandedEvent FOnExpanded;
  TTVExpandingEvent FOnExpanding;
  TTVExpandedEvent FOnCollapsed;
  TTVCollapsingEvent FOnCollapsing;
  TTVExpandedEvent FOnDeletion;
  TTVExpandedEvent FOnGetImageIndex;
  TTVExpandedEvent FOnGetSelectedIndex;
  TDragOverEvent FOnDragOver;
  TDragDropEvent FOnDragDrop;
  TEndDragEvent FOnEndDrag;
};

class TTreeView : public TCustomTreeView {
  VCL_CLASS(TTreeView, TCustomTreeView)
 public:
  explicit TTreeView(TComponent* AOwner) : TTreeView(AOwner, StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b);

 protected:
  TTreeView(TComponent* AOwner, TClass cls) : TCustomTreeView(AOwner, cls) {}
};

void InitializeComCtrls();
void FinalizeComCtrls();

namespace comctrls_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeComCtrls(); }
  ~TUnitCounter() { FinalizeComCtrls(); }
};
static const TUnitCounter UnitCounter;
}  // namespace comctrls_detail
