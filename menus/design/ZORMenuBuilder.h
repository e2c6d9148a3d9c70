// The Menu Builder (unit ZORTMenusDsgn): a tool window of the development
// environment that shows the items of one menu component as a tree and
// adds, inserts, deletes, renames and moves them, reporting every change
// to the form designer; its Test button pops the menu up.
//
// The tree's first node (the root node) stands for the menu component: its
// text is the component's name when the window opened and it has no data.
// Every other node's data is the TZORMenuItem it shows, its text the item's
// Caption; the children of a node are the nodes of the item's children in
// the same order. Every command changes the items first, then the nodes in
// the same way, then tells the designer.
//
// At most one window exists (ZORMenuBuilder); ShowMenuBuilder opens it for
// a menu, or brings it to the front when it shows that menu already.
//
// Choices of our own:
// - An item destroyed by other means while the window is open (by another
//   design tool, say) loses its node, with the nodes below it, in
//   ComponentDeleted, so no refresh or command ever reads a freed item.
//   ComponentDeleted compares pointers only; the nodes that the builder's
//   own Delete is taking away have their data cleared before the item goes.
// - A move whose insertion into the new place is refused (the group-index
//   rule on a child list that is already out of order) gives the dragged
//   item back its group index and its old place, leaves its node where it
//   was and raises the refusal; the tree's suspended repainting always ends.
// - A new item that its parent refuses (Add or Insert raises) is freed
//   again before the error goes on, so no stray item is left on the form.
// - Once the window is closing (MenuOwner none), or without a designer, the
//   commands, the refresh and the initial selection do nothing: the menu
//   may already be gone.
// - A drag starts only from the node that the press selected, so the
//   dragged node is always the one under the pointer.
// - The component editor a double-click obtains is freed after its Edit.
// - The class library's ParentColor of the tree has no counterpart here
//   (controls take their own colour): it is not set.
// - CloseMenuBuilder destroys the window; the development environment's
//   unloading of the package runs it, so no window outlives the package.
#pragma once

#include <string>

#include "ZORMenusC30.h"
#include "ZORTMenuDsgnWnd.h"
#include "ide/DsgnIntf.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"

class TZORMenu;
class TZORMenuItem;

class TZORMenuBuilder : public TZORMenuDsgnWnd {
  VCL_CLASS(TZORMenuBuilder, TZORMenuDsgnWnd)
 public:
  // Becomes ZORMenuBuilder.
  explicit TZORMenuBuilder(TComponent* AOwner) : TZORMenuBuilder(AOwner, StaticClass()) {}
  // Clears ZORMenuBuilder.
  ~TZORMenuBuilder() override;

  // ---- the controls (made by SetupMenuBuilder; none before)
  TPanel* ButtonPanel() const { return FButtonPanel; }
  TTreeView* ZORMenuTree() const { return FZORMenuTree; }
  TBitBtn* TestButton() const { return FTestButton; }
  TBitBtn* DeleteButton() const { return FDeleteButton; }
  TBitBtn* AddButton() const { return FAddButton; }
  TBitBtn* InsertButton() const { return FInsertButton; }
  TPopupMenu* TreePopup() const { return FTreePopup; }

  // ---- notifications of the development environment
  // The menu itself: the window closes (MenuOwner none, released). An item
  // with a node: the node goes, with the nodes below it.
  void ComponentDeleted(TComponent* Component) override;
  // Any designed form: the window closes.
  void FormClosed(TCustomForm* Form) override;
  // Renews every item node's text and image and the tree's font.
  void FormModified() override;
  // The initial selection, when the tree has none: the first top-level
  // item (its node and in the designer), else the root node and the menu.
  void Activated() override;

  // ---- building
  // The window's settings and its controls, with their events.
  void SetupMenuBuilder();
  // Adds a node for each child of Item below ParentNode, recursively, then
  // gives ParentNode its image.
  void BuildMenuStructure(TZORMenuItem* Item, TTreeNode* ParentNode);
  // Sets an item node's image from its item's state when the menu has an
  // image list (the tree then shows that list).
  void SetNodeImage(TTreeNode* Node);

  // ---- handlers (bound to the buttons, the popup menu, the tree and the window)
  void AddButtonClick(TObject* Sender);
  void InsertButtonClick(TObject* Sender);
  void DeleteButtonClick(TObject* Sender);
  void TestButtonClick(TObject* Sender);
  void DoAbout(TObject* Sender);
  void DoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ZORMenuTreeGetSelectedIndex(TObject* Sender, TTreeNode* Node);
  void ZORMenuTreeEdited(TObject* Sender, TTreeNode* Node, std::string& S);
  void ZORMenuTreeDblClick(TObject* Sender);
  void ZORMenuTreeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void ZORMenuTreeDragOver(TObject* Sender, TObject* Source, int32_t X, int32_t Y, TDragState State,
                           bool& Accept);
  void ZORMenuTreeDragDrop(TObject* Sender, TObject* Source, int32_t X, int32_t Y);
  void FormActivate(TObject* Sender);
  void DoFormClose(TObject* Sender, TCloseAction& Action);

  // ---- queries
  // The root node (none before it is added).
  TTreeNode* RootNode() const;
  // The item a node shows (none for the root node).
  static TZORMenuItem* NodeItem(const TTreeNode* Node);
  // The node that shows Item, or none.
  TTreeNode* FindNode(const TComponent* Item) const;

 protected:
  TZORMenuBuilder(TComponent* AOwner, TClass cls);

 private:
  // The menu the window edits, while it is open (none once closing).
  static TZORMenu* EditedMenu();
  // True when the commands may work: open, with a tree and a designer.
  bool CanEdit() const;
  // Releases the window (it is freed once the current message is handled).
  void CloseBuilder();
  // Frees a new item that could not be placed, then passes the error on.
  [[noreturn]] static void DiscardNewItem(TZORMenuItem* Item);
  TZORMenuItem* NewItem(TZORMenuItem* Parent);
  TTreeNode* ShowNewItem(TTreeNode* Node, TZORMenuItem* Item, bool AsChild);
  void MoveItem(TTreeNode* Dragged, TTreeNode* Target, bool AsChild);

  TPanel* FButtonPanel = nullptr;
  TTreeView* FZORMenuTree = nullptr;
  TBitBtn* FTestButton = nullptr;
  TBitBtn* FDeleteButton = nullptr;
  TBitBtn* FAddButton = nullptr;
  TBitBtn* FInsertButton = nullptr;
  TPopupMenu* FTreePopup = nullptr;
};

// ---------------------------------------------------------------- unit state

// The open Menu Builder window, or none.
extern TZORMenuBuilder* ZORMenuBuilder;
// The menu component the window shows; none once the window starts to close.
extern TComponent* MenuOwner;
// That menu's root item (set when a window is made).
extern TZORMenuItem* INTopMenuItem;

// Opens the Menu Builder on a menu: TopItem is its root item, Menu the menu
// component, Designer the designer of its form. A window for another menu
// (or one that is closing) is destroyed first; a window for the same menu
// is brought to the front and keeps its tree.
void ShowMenuBuilder(TZORMenuItem* TopItem, TComponent* Menu, TFormDesigner* Designer);
// Closes the Menu Builder at once: MenuOwner becomes none and the window,
// if there is one, is destroyed (for unloading the package).
void CloseMenuBuilder();
