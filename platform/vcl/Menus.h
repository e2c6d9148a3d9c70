// The class library's Menus unit: shortcuts and their texts, hints, and the
// base menu classes TMenuItem, TMenu, TMainMenu and TPopupMenu with their
// own plain native menus.
//
// Choices of our own, where the library leaves them open or where C++ needs
// them:
// - TMenuBreak and TFindItemKind are scoped enumerations
//   (TMenuBreak::mbBarBreak, TFindItemKind::fkCommand) so that units
//   deriving from these classes can declare their own plain enumerations
//   with the same value names.
// - An item's command identifier comes from a pool of this unit (lowest free
//   identifier, from 1) the first time the item needs one (Command() or its
//   native entry); identifiers of freed items are reused.
// - The root item of a TMenu (Items()) is made on first use and belongs to
//   the menu alone (it has no owner component), so descendants that keep a
//   root item of their own carry no unused one.
// - Native menus are made on first use of Handle(): an item's handle is a
//   popup menu holding its visible children (none for an item without
//   children); a main menu's handle is a menu bar (CreateMenu), a popup
//   menu's a popup (CreatePopupMenu). Changes of an item rebuild the native
//   menu that shows it, and a main menu then redraws its window's bar.
// - Popup menus are tracked for a hidden window of this unit that hands
//   WM_COMMAND, WM_INITMENUPOPUP and WM_MENUSELECT to the popup menus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/ShiftState.h"
#include "win32/WinDef.h"

class TMenu;
class TMenuItem;
class TCustomImageList;
struct TWMKey;

typedef int32_t THelpContext;

// ---------------------------------------------------------------- shortcuts

// A virtual-key code in the low byte and the modifier bits.
typedef uint16_t TShortCut;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

TShortCut ShortCut(Word Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift);
// The library's text of a shortcut: modifiers in the order "Shift+",
// "Ctrl+", "Alt+", then the key name ("Ctrl+S", "Shift+Ctrl+F12",
// "Alt+BkSp"); "" for 0 and for keys that have no name.
std::string ShortCutToText(TShortCut ShortCut);
// The reverse (case-insensitive); 0 for a text it does not recognise.
TShortCut TextToShortCut(const std::string& Text);

// ---------------------------------------------------------------- hints

// The part of a hint before the first '|' (the whole hint without one).
std::string GetShortHint(const std::string& Hint);
// The part after the first '|' (the whole hint without one).
std::string GetLongHint(const std::string& Hint);

// ---------------------------------------------------------------- captions

// The hot-key marker and the caption of a separator entry.
extern const char* const cHotkeyPrefix;  // "&"
extern const char* const cLineCaption;   // "-"
// The caption without its '&' markers ("&&" gives one '&').
std::string StripHotkey(const std::string& Text);

// ---------------------------------------------------------------- menu item

enum class TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };
enum TPopupAlignment { paLeft, paRight, paCenter };
enum class TFindItemKind { fkCommand, fkHandle, fkShortCut };

const TEnumType& MenuBreakType();
const TEnumType& PopupAlignmentType();

class TMenuItem : public TComponent {
  VCL_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* AOwner) : TMenuItem(AOwner, StaticClass()) {}
  ~TMenuItem() override;

  static void PublishProperties(TPropListBuilder& b);

  // Properties (published with the library's defaults).
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  Byte GroupIndex() const { return FGroupIndex; }
  // Keeps the group indexes of the parent's list in order (raises
  // EMenuError when the new value is below a previous sibling's) and, for a
  // checked radio item, unchecks the siblings of the new group.
  void SetGroupIndex(Byte Value);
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
  TMenuBreak Break() const { return FBreak; }
  void SetBreak(TMenuBreak Value);
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }

  // The children.
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t GetCount() const { return Count(); }
  // The child at Index; raises EMenuError "Menu index out of range".
  TMenuItem* Items(int32_t Index) const;
  TMenuItem* GetItem(int32_t Index) const { return Items(Index); }
  // Raises EMenuError "Menu inserted twice" for an item that has a parent.
  void Insert(int32_t Index, TMenuItem* Item);
  void Add(TMenuItem* Item) { Insert(Count(), Item); }
  // Detaches the child (it is not freed).
  void Delete(int32_t Index);
  // Raises EMenuError "Sub-menu is not in menu" for an item not in the list.
  void Remove(TMenuItem* Item);
  // Frees every child.
  void Clear();
  int32_t IndexOf(const TMenuItem* Item) const;
  TMenuItem* Parent() const { return FParent; }
  int32_t MenuIndex() const;
  int32_t GetMenuIndex() const { return MenuIndex(); }
  void SetMenuIndex(int32_t Value);
  // The menu whose tree holds this item, or none.
  TMenu* GetParentMenu() const;

  // The native popup menu holding the children (made on first use; 0 for
  // an item without children).
  HMENU Handle();
  HMENU GetHandle() { return Handle(); }
  // The command identifier of the item's native entry.
  Word Command();
  Word GetCommand() { return Command(); }

  // Runs OnClick.
  virtual void Click();
  // Called after every change of the item: rebuilds the native menu that
  // shows it and tells the menu.
  virtual void MenuChanged(bool Rebuild);

  // Streaming: items are written inside their parent item or menu.
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int32_t Order) override;
  bool HasParent() override { return true; }
  TComponent* GetParentComponent() override;
  void SetParentComponent(TComponent* Value) override;

 protected:
  TMenuItem(TComponent* AOwner, TClass cls);

 private:
  friend class TMenu;
  friend class TMainMenu;
  void VerifyGroupIndex(int32_t Position, Byte Value);
  void TurnSiblingsOff();
  // Native menu.
  void AppendEntry(HMENU Menu);
  void RebuildHandle();
  void DestroyHandle();
  void ReleaseCommand();

  std::string FCaption;
  HMENU FHandle = nullptr;
  bool FChecked = false;
  bool FEnabled = true;
  bool FDefault = false;
  bool FRadioItem = false;
  bool FVisible = true;
  Byte FGroupIndex = 0;
  TMenuBreak FBreak = TMenuBreak::mbNone;
  Word FCommand = 0;
  TShortCut FShortCut = 0;
  THelpContext FHelpContext = 0;
  std::string FHint;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on a menu's root item
  TNotifyEvent FOnClick;
};

// ---------------------------------------------------------------- menus

class TMenu : public TComponent {
  VCL_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* AOwner) : TMenu(AOwner, StaticClass()) {}
  ~TMenu() override;

  // The root item: its children are the menu's entries.
  TMenuItem* Items();
  TMenuItem* GetItems() { return Items(); }
  // The native menu, made and filled on first use.
  virtual HMENU GetHandle();
  HMENU Handle() { return GetHandle(); }
  // The window that receives the menu's messages; 0 when none.
  HWND WindowHandle() const { return FWindowHandle; }
  void SetWindowHandle(HWND Value) { FWindowHandle = Value; }
  // An image list the entries may show (referenced, not owned).
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  // The base menus draw their entries natively.
  bool OwnerDraw() const { return false; }

  // The item of a command identifier, a native submenu handle or a shortcut
  // in the tree, or none.
  TMenuItem* FindItem(int32_t Value, TFindItemKind Kind);
  // Clicks the enabled item of the key's shortcut (running the click of
  // each enclosing submenu first, as the library does); false when none.
  bool IsShortCut(TWMKey& Message);
  // Clicks the item of a command identifier; false when none has it.
  bool DispatchCommand(Word ACommand);
  // Clicks the item whose submenu is AHandle; false when none.
  bool DispatchPopup(HMENU AHandle);
  // The help context of the item of a command (ByCommand) or of a
  // submenu handle, going up to the parents until one has a context.
  virtual THelpContext GetHelpContext(int32_t Value, bool ByCommand);

  // Called when an item of the tree changed.
  virtual void MenuChanged(TObject* Sender, bool Rebuild);

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int32_t Order) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  TMenu(TComponent* AOwner, TClass cls);
  // Makes the empty native menu of the root item (a popup by default).
  virtual HMENU CreateMenuHandle();
  // Fills the root item's native menu with the entries (the visible
  // children of the root, in order).
  virtual void PopulateRoot(HMENU Menu);
  // Appends the native entry of an item (its submenu made as needed).
  static void AppendItemEntry(TMenuItem* Item, HMENU Menu) { Item->AppendEntry(Menu); }
  // Frees the native menu (the next GetHandle makes a new one).
  void DestroyMenuHandle();

 private:
  friend class TMenuItem;
  static TMenuItem* FindIn(TMenuItem* Item, int32_t Value, TFindItemKind Kind);
  TMenuItem* FItems = nullptr;
  HWND FWindowHandle = nullptr;
  TCustomImageList* FImages = nullptr;
};

class TMainMenu : public TMenu {
  VCL_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* AOwner) : TMainMenu(AOwner, StaticClass()) {}
  ~TMainMenu() override;

  static void PublishProperties(TPropListBuilder& b);

  bool AutoMerge() const { return FAutoMerge; }
  void SetAutoMerge(bool Value);
  // Shows the entries of Menu after this menu's entries of lower or equal
  // group index, replacing entries of the same group index (the library's
  // merge by GroupIndex); Unmerge restores the own entries.
  void Merge(TMainMenu* Menu);
  void Unmerge(TMainMenu* Menu);
  TMainMenu* MergedMenu() const { return FMerged; }

  HMENU GetHandle() override;
  void MenuChanged(TObject* Sender, bool Rebuild) override;

 protected:
  TMainMenu(TComponent* AOwner, TClass cls);
  HMENU CreateMenuHandle() override;
  void PopulateRoot(HMENU Menu) override;

 private:
  void UpdateBar();
  bool FAutoMerge = false;
  TMainMenu* FMerged = nullptr;
};

class TPopupMenu : public TMenu {
  VCL_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* AOwner) : TPopupMenu(AOwner, StaticClass()) {}
  ~TPopupMenu() override;

  static void PublishProperties(TPropListBuilder& b);

  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value) { FHelpContext = Value; }
  // The control whose context menu was shown last.
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value);
  const TNotifyEvent& OnPopup() const { return FOnPopup; }
  void SetOnPopup(const TNotifyEvent& Value) { FOnPopup = Value; }

  // Raises OnPopup, then tracks the menu at screen point (X, Y) with the
  // Alignment's flag; returns when the menu closes.
  virtual void Popup(int32_t X, int32_t Y);
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  TPopupMenu(TComponent* AOwner, TClass cls);
  virtual void DoPopup(TObject* Sender);

 private:
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
  THelpContext FHelpContext = 0;
  TComponent* FPopupComponent = nullptr;
  TNotifyEvent FOnPopup;
};

// The hidden window that popup menus are tracked for (made on first use).
HWND PopupListWindow();

// ---------------------------------------------------------------- unit start-up

// Identifiers of the unit's messages in the string table.
enum : int32_t {
  SMenuIndexError = 61200,  // "Menu index out of range"
  SMenuReinserted,          // "Menu inserted twice"
  SMenuNotFound,            // "Sub-menu is not in menu"
  SGroupIndexTooLow,        // "GroupIndex cannot be less than a previous menu item's GroupIndex"
};

// Registers the unit's strings and its classes (RegisterClasses) so that
// form files can name them; guarded by a counter.
void InitializeMenus();
void FinalizeMenus();

namespace menus_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeMenus(); }
  ~TUnitCounter() { FinalizeMenus(); }
};
static const TUnitCounter UnitCounter;
}  // namespace menus_detail
