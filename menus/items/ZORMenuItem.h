// TZORMenuItem: the one item class of every menu component of the package,
// a node of the item tree with its published state, its command identifier
// and the layout queries that measuring and painting ask of it.
//
// The class derives from the class library's TMenuItem but keeps a child
// list, parent link, caption, state and native handle of its own; it is
// never entered into the base class's child list. Of the base it uses the
// component basics (name, owner, state, streaming) and the published
// GroupIndex, which the base stores.
//
// Tree and notification. A child's change handler (OnChange) is its
// parent's SubItemChanged; a root item's is its menu component's
// MenuChanged. MenuChanged(Rebuild) calls the handler; SubItemChanged
// rebuilds the parent's native menu when asked to and passes the change to
// the root, where a main menu gets ItemChanged. Setters notify with Rebuild
// True except while the item is loaded from a stream or destroyed
// (csLoading, csDestroying); SetVisible and SetSystemItem always pass True,
// SetChecked never notifies.
//
// Command identifiers come from the process-wide CommandIdPool (lowest free
// first); identifier 0, which the first item of the process gets, is never
// given back.
//
// Native menus are made lazily: an item's handle exists from its first
// GetHandle; while it is 0 every step that would touch it is skipped.
//
// Choices of our own:
// - GroupIndex assigned directly goes to the base class's setter: it is
//   stored, and nothing is verified or notified; only Insert (and Add,
//   SetMenuIndex, SetParentComponent) apply the group-index rule.
// - Detached items: an item in no menu (and a root item) has no menu
//   component (GetZORMenu is none). SetBreak then stores the value as given;
//   HasImage and ImageInMenuNoRoot are False, since there are no images.
// - SetAsBitmapItem copies the given object's settings (TZORBitmapItem
//   defines Assign, see ZORBitmapItem.h); none raises the library's
//   assignment error.
// - Destroying an item that the side-bar image cache names as its owner
//   clears the cache owner, so a later item at the same address is never
//   taken for it.
// - Failures of the former parent's rebuild while an item is destroyed are
//   swallowed (a destructor must not raise); the item has left the list
//   before.
// - A root item merged into another menu undoes the merge when it is
//   destroyed, so the host never walks a freed tree.
// - Insert refuses an item that is the parent itself or one of its
//   ancestors ("Menu inserted twice": it would stand in the tree twice, and
//   every change would run round the cycle); a nil item raises
//   EInvalidPointer.
// - AllocateCommand raises "Out of system resources" when all 65536
//   identifiers are in use, rather than handing out one twice.
// - Building a native menu for a subtree that belongs to no menu component
//   makes plain (not owner-drawn) entries.
#pragma once

#include <cstdint>
#include <string>

#include "ZORMenusC30.h"
#include "ZORMenuTypes.h"
#include "ZORMenuErrors.h"
#include "CommandIdPool.h"
#include "ZORBitmapItem.h"
#include "ZORMenuGradient.h"
#include "ZORSubMenu.h"
#include "vcl/Classes.h"
#include "vcl/Menus.h"
#include "vcl/Types.h"
#include "win32/WinDef.h"

class TZORMenu;
class TReader;
class TWriter;
class TBitmap;
struct TWMMeasureItem;
struct TWMDrawItem;

class TZORMenuItem : public TMenuItem {
  VCL_CLASS(TZORMenuItem, TMenuItem)
 public:
  explicit TZORMenuItem(TComponent* AOwner) : TZORMenuItem(AOwner, StaticClass()) {}
  ~TZORMenuItem() override;

  // Published, in streaming order: (Name, Tag,) Break, Caption, Checked,
  // Default, Enabled, GroupIndex (the base's), HelpContext, Hint,
  // RadioItem, ShortCut, Visible, OnClick, SystemItem, AsBitmapItem,
  // SubMenuDetails, Divider, OnSelect, ImageIndex, CheckedIndex,
  // DisabledImageIndex.
  static void PublishProperties(TPropListBuilder& b);

  // ------------------------------------------------------------ child list

  int32_t GetCount() const;
  int32_t Count() const { return GetCount(); }
  // The child at Index. Raises EZORMenuError "Menu index out of range" when
  // the item never had children, the list's EListError for a bad index.
  TZORMenuItem* GetItem(int32_t Index) const;
  TZORMenuItem* Items(int32_t Index) const { return GetItem(Index); }
  // The child's index, -1 when it is not a child.
  int32_t IndexOf(const TZORMenuItem* Item) const;
  // Makes Item the child at Index, keeping the group indexes in order.
  // Raises "Menu inserted twice" for an item that has a parent, the
  // group-index error, or the list's EListError for a bad index.
  void Insert(int32_t Index, TZORMenuItem* Item);
  void Add(TZORMenuItem* Item);
  // Detach a child (it is not freed). Delete raises "Menu index out of
  // range", Remove "Sub-menu is not in menu".
  void Delete(int32_t Index);
  void Remove(TZORMenuItem* Item);
  // The group-index rule for a child of group index Value to stand at
  // Position: raises when a child before it has a greater group index,
  // raises the children from Position on to at least Value.
  void VerifyGroupIndex(int32_t Position, Byte Value);

  TZORMenuItem* Parent() const { return FParent; }
  int32_t GetMenuIndex() const;
  int32_t MenuIndex() const { return GetMenuIndex(); }
  // Moves the item within its parent's list; the index is clamped to the
  // list. Nothing without a parent or when the index does not change.
  void SetMenuIndex(int32_t Value);

  // ------------------------------------------------------------ streaming

  bool HasParent() override { return true; }
  // The parent item, the menu component for a top-level entry, none for a
  // root item and a detached one.
  TComponent* GetParentComponent() override;
  // Leaves the current parent, then joins a menu's root item or an item.
  void SetParentComponent(TComponent* Value) override;
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  // Raises EInvalidCast when Child is no TZORMenuItem.
  void SetChildOrder(TComponent* Child, int32_t Order) override;
  // Adds the read-only legacy property "ShortCutText".
  void DefineProperties(TFiler* Filer) override;
  void Loaded() override;

  // ------------------------------------------------------------ notification

  // Calls OnChange with this item and Rebuild.
  void MenuChanged(bool Rebuild) override;
  // The change handler the item installs on each of its children.
  void SubItemChanged(TObject* Sender, bool Rebuild);
  // The change handler of the item's own appearance objects.
  void SubMenuChange(TObject* Sender);

  // ------------------------------------------------------------ properties

  TZORMenuBreak Break() const { return FBreak; }
  void SetBreak(TZORMenuBreak Value);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value) { FHelpContext = Value; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& Value) { FHint = Value; }
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool Value);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
  TZORSystemItem SystemItem() const { return FSystemItem; }
  void SetSystemItem(TZORSystemItem Value);
  TZORBitmapItem* AsBitmapItem() const { return FAsBitmapItem; }
  void SetAsBitmapItem(TZORBitmapItem* Value);
  TZORSubMenu* SubMenuDetails() const { return FSubMenuDetails; }
  // Replaces the reference only: nothing is copied or freed.
  void SetSubMenuDetails(TZORSubMenu* Value) { FSubMenuDetails = Value; }
  bool Divider() const { return FDivider; }
  void SetDivider(bool Value);
  const TNotifyEvent& OnSelect() const { return FOnSelect; }
  void SetOnSelect(const TNotifyEvent& Value) { FOnSelect = Value; }
  // Image indexes into the menu's Images; -1 is none, a value below -1 is
  // ignored.
  int32_t ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int32_t Value);
  int32_t CheckedIndex() const { return FCheckedIndex; }
  void SetCheckedIndex(int32_t Value);
  int32_t DisabledImageIndex() const { return FDisabledImageIndex; }
  void SetDisabledImageIndex(int32_t Value);

  // Runs OnClick when the item is enabled.
  void Click() override;
  // Unchecks the radio siblings of the item's group.
  void TurnSiblingsOff();

  // ------------------------------------------------------------ layout queries

  // The menu component the item belongs to, or none.
  TZORMenu* GetZORMenu();
  // True for a top-level entry of a TZORMainMenu (a bar item).
  bool ValidateType();
  // The menu has images and one of the three image indexes is set.
  bool HasImage();
  // The submenu the item stands in needs an image column.
  bool ImageInMenuNoRoot();
  // (largest measured width + 20, sum of measured heights) of the visible
  // children; (0, 0) without any.
  TPoint GetSubSize() const;

  // ------------------------------------------------------------ owner draw
  // (menus/render: ZORMeasureItem.cpp, ZORDrawItem.cpp, ZORSideBar.cpp)

  // Answers WM_MEASUREITEM: writes itemWidth and itemHeight and records
  // MeasuredWidth and MeasuredHeight. An item of no menu component (and a
  // record of none) is left unmeasured.
  void MeasureMenuItem(TWMMeasureItem& Message);
  // Answers WM_DRAWITEM: paints the entry off-screen and copies it to the
  // request's device context, also when a step raised. Nothing is painted
  // for an item of no menu component, an empty rectangle, or a device
  // context that gives no compatible bitmap.
  void DrawMenuItem(TWMDrawItem& Message);
  // Paints this entry's slice Bar of its submenu's side bar into DC,
  // building the side-bar image cache first when it shows another submenu.
  // Raises Exception "Error drawing Menus" on any failure.
  void DrawSideBar(HDC DC, const TRect& Bar);
  // Writes the parent's BarCaption upwards onto the side-bar image Image;
  // DC gives the pixels per inch (none: Image's own context).
  void DrawBarCaption(TBitmap* Image, HDC DC);

  // ------------------------------------------------------------ native menu

  // The native menu holding the children's entries, made and filled on
  // first use: a popup menu for an item owned by a popup kind of menu, else
  // a menu made by CreateMenu. Raises EZORMenuError "Out of system
  // resources" when none can be made.
  HMENU GetHandle();
  HMENU Handle() { return GetHandle(); }
  // Appends the entries of the children, merged with those of MergedMenu.
  void PopulateMenu();
  // Appends this item's own entry at the end of Menu (nothing when hidden).
  void AppendTo(HMENU Menu);
  // Empties the native menu and fills it again (the host's, when this
  // item's menu is merged into another).
  void RebuildHandle();
  // Sets the handle of this item and of every item below it to 0,
  // destroying nothing.
  void ClearHandles();
  // Makes Menu (a root item, or none) the menu merged into this item.
  void MergeWith(TZORMenuItem* Menu);
  // The click handler of system items: sends WM_SYSCOMMAND with Sender's
  // command to the menu's window.
  void SystemClick(TObject* Sender);

  // ------------------------------------------------------------ fields

  Word CommandId() const { return FCommandId; }
  // The native menu as it is stored, 0 when none was made (GetHandle makes
  // one); menu components set the root's (a system menu, 0).
  HMENU CurrentHandle() const { return FHandle; }
  void SetHandle(HMENU Value) { FHandle = Value; }
  TZORMenuItem* MergedMenu() const { return FMergedMenu; }
  TZORMenuItem* MergedInto() const { return FMergedInto; }
  TZORMenu* OwnerMenu() const { return FOwnerMenu; }
  void SetOwnerMenu(TZORMenu* Value) { FOwnerMenu = Value; }
  const TZORMenuChangeEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TZORMenuChangeEvent& Value) { FOnChange = Value; }
  int32_t MeasuredWidth() const { return FMeasuredWidth; }
  void SetMeasuredWidth(int32_t Value) { FMeasuredWidth = Value; }
  int32_t MeasuredHeight() const { return FMeasuredHeight; }
  void SetMeasuredHeight(int32_t Value) { FMeasuredHeight = Value; }

 protected:
  TZORMenuItem(TComponent* AOwner, TClass cls);

 private:
  // The Rebuild flag of most notifications: False while loading or destroying.
  bool ChangeRebuildFlag() const;
  // The destructor's steps (also run when the constructor fails).
  void DestroyItem();
  void ReadShortCutText(TReader* Reader);
  void WriteShortCutText(TWriter* Writer);
  std::string FCaption;
  HMENU FHandle = nullptr;
  bool FEnabled = false;
  bool FDefault = false;
  bool FRadioItem = false;
  TZORSubMenu* FSubMenuDetails = nullptr;
  TZORMenuBreak FBreak = mbNone;
  TNotifyEvent FOnSelect;
  bool FVisible = false;
  Word FCommandId = 0;
  TList* FItemList = nullptr;
  TShortCut FShortCut = 0;
  TZORMenuItem* FParent = nullptr;
  TZORMenuItem* FMergedMenu = nullptr;
  TZORMenuItem* FMergedInto = nullptr;
  TZORMenu* FOwnerMenu = nullptr;
  THelpContext FHelpContext = 0;
  std::string FHint;
  TZORMenuChangeEvent FOnChange;
  TNotifyEvent FOnClick;
  int32_t FImageIndex = -1;
  int32_t FCheckedIndex = -1;
  int32_t FDisabledImageIndex = -1;
  bool FChecked = false;
  bool FDivider = false;
  int32_t FMeasuredWidth = 0;
  int32_t FMeasuredHeight = 0;
  TZORBitmapItem* FAsBitmapItem = nullptr;
  TZORSystemItem FSystemItem = sicNone;
};
