// The menu components: TZORMenu, the common base, and its four kinds
// TZORMainMenu (a form's menu bar), TZORPopupMenu, TZORFormMenu (a form's
// system menu) and TZORApplicationMenu (the application's system menu).
//
// A component keeps a root item of its own (Items) and builds its native
// menu from that tree; the item tree and the native menu of the class
// library's ancestors stay unused. It holds the appearance that measuring
// and drawing read, works out the window that must see its menu messages,
// subclasses that window through MenuHookList (WndProc is the hook's
// BeforeMessage), attaches a main menu's bar to its form, applies the
// native entry flags to every item (SetOwnerDrawAll), finds items by
// command, submenu handle or shortcut and dispatches clicks to them.
//
// Construction runs in the TZORMenu constructor for every kind, deciding by
// class (ClassType() names the class being constructed from the first
// step); when a step raises, the destructor's steps run on what exists
// (ConstructOrDestroy) and the exception reaches the caller. The kinds'
// own constructors add their steps after it.
//
// The unit's globals: ShortCutMenu (the menu whose owner's menus get
// keyboard shortcuts), MessageHook (the thread's WH_GETMESSAGE hook,
// procedure GetMsgHookProc) and MenuLoopMenu (the menu handle of the menu
// loop in progress).
//
// Choices of our own:
// - SetImages registers the image change link with the new list (and
//   unregisters it from the old one), so changes of the list's images
//   repaint the menu; it also asks the list for a free notification, so an
//   image list of another owner that is freed first is forgotten.
// - SetSelectedColor and SetSelectType return at once when the value does
//   not change; SetNewStyles always does its work.
// - ConvertMenuItem names a copy "ZOR" + the source's name; a source item
//   without a name gives a copy without one (two unnamed sources would
//   otherwise both be "ZOR", which the owner refuses). A copy that cannot be
//   named or added is freed again.
// - The destructor marks the component as being destroyed before it frees
//   the root item, so the item tree sends no rebuild requests while it goes,
//   and takes a main menu's bar off its window before the bar is destroyed.
// - Loaded of a main menu destroys the native bar it replaces (with the
//   submenus made while the form was read), unless another menu is merged
//   in or this one is merged elsewhere, whose submenus live in that bar too.
// - Popup of a main menu puts the bar's handle back on the root item also
//   when no popup menu can be made (the error is still raised) or when the
//   tracking raises, so the root never loses the bar the window shows.
// - PopulateOle2Menu ignores a group index at or beyond the widths given
//   (the entry is still appended, it is just not counted).
// - Notification does not refresh an owner that is being destroyed.
// - A merged-in root that is destroyed while merged leaves its host first
//   (the item's destructor undoes the merge), so the host never walks a
//   freed tree.
// - WndProc (ZORMenuWndProc.cpp): rows that always handle a found item's
//   message (owner-draw requests, WM_SYSCOMMAND below $F000) set Handled
//   before calling into the item, the others after their work, so a click
//   that raises leaves its WM_COMMAND unhandled. The low word of a
//   WM_MENUCHAR answer is the entry's position in the asking native menu,
//   which has no entries for invisible items (their index among all
//   siblings would make the system execute a different entry).
// - GetMsgHookProc hands an exception raised while a key is looked up to
//   Application->HandleException; none leaves the hook.
// - SetPopupDetails copies the settings into the owned object rather than
//   replacing it (which would leak it and free the caller's object).
// - TZORFormMenu and TZORApplicationMenu take their window's system menu
//   over again in SetOwnerDrawAll when the root has no native menu (after
//   the window was re-created), so the window keeps its owner-drawn menu;
//   the empty popup the root made during construction is destroyed when
//   the system menu replaces it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ZORMenusC30.h"
#include "ZORMenuItem.h"
#include "vcl/Controls.h"
#include "vcl/GraphicsColors.h"
#include "vcl/Menus.h"
#include "vcl/Messages.h"
#include "win32/WinDef.h"

class TCustomImageList;
class TChangeLink;
class TFont;
class TZORMenuHookClass;

class TZORMenu : public TPopupMenu {
  VCL_CLASS(TZORMenu, TPopupMenu)
 public:
  explicit TZORMenu(TComponent* AOwner) : TZORMenu(AOwner, StaticClass()) {}
  ~TZORMenu() override;

  // Published: AboutMenus, PopupAlignment, Cursor, FullSelect,
  // SelectedFont, SelectedColor, NewStyles, SelectType, MenuFont,
  // DividerFont, Images, Items (read only, not stored), OnHint; the
  // ancestors' Name, Tag, Alignment, AutoPopup, HelpContext and OnPopup.
  static void PublishProperties(TPropListBuilder& b);

  // ------------------------------------------------------------ life

  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // ------------------------------------------------------------ properties

  // The root item; its children are the menu's entries.
  TZORMenuItem* Items() const { return FMenuItems; }
  TZORMenuItem* GetItems() const { return FMenuItems; }
  TZORMenuItem* MenuItems() const { return FMenuItems; }
  // True: the entries are owner-drawn.
  bool NewStyles() const { return FNewStyles; }
  void SetNewStyles(bool Value);
  // The image list the entries show (referenced, not owned).
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  // Fonts of normal, selected and divider entries (owned; the setters copy).
  TFont* MenuFont() const { return FMenuFont; }
  TFont* SelectedFont() const { return FSelectedFont; }
  TFont* DividerFont() const { return FDividerFont; }
  void SetMenuFont(TFont* Value);
  void SetSelectedFont(TFont* Value);
  void SetDividerFont(TFont* Value);
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor Value);
  TZORSelectType SelectType() const { return FSelectType; }
  void SetSelectType(TZORSelectType Value);
  bool FullSelect() const { return FFullSelect; }
  void SetFullSelect(bool Value) { FFullSelect = Value; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  TPopupAlignment PopupAlignment() const { return FPopupAlignment; }
  void SetPopupAlignment(TPopupAlignment Value) { FPopupAlignment = Value; }
  const std::string& AboutMenus() const { return FAboutMenus; }
  void SetAboutMenus(const std::string& Value) { FAboutMenus = Value; }
  const TZOROnHint& OnHint() const { return FOnHint; }
  void SetOnHint(const TZOROnHint& Value) { FOnHint = Value; }

  // Fields.
  TZORMenuHookClass* Hook() const { return FHook; }
  TChangeLink* ImageChangeLink() const { return FImageChangeLink; }
  const std::string& MenuImage() const { return FMenuImage; }

  // ------------------------------------------------------------ window and native menu

  // Works out the window whose messages the menu must see, stores it and
  // returns it: 0 when the owner is no windowed control; else the owner's
  // window for a main menu (the application's main form for one on an MDI
  // child form at run time) and a form menu, the application's window for
  // the popup kinds.
  HWND GetWindowHandle();
  // The window last worked out; 0 when there is none.
  HWND WindowHandle() const { return FWindowHandle; }
  // Stores the window and takes a new fingerprint of the entries.
  void SetWindowHandle(HWND Value);
  // Fingerprints the top-level native entries (texts and states); True when
  // the fingerprint was empty or changed.
  bool UpdateImage();
  // The root item's native menu (made and filled on first use).
  HMENU GetHandle() override;
  // Attaches the native menu to the owner window.
  void SetMenu();
  // Re-applies the native entry flags of every item.
  virtual void SetOwnerDrawAll();
  // The root item's change handler; does nothing in TZORMenu.
  void MenuChanged(TObject* Sender, bool Rebuild) override;
  // Called by the root item when anything below it changes; does nothing
  // in TZORMenu (a main menu redraws its bar). Virtual, so that a change
  // reported while the component is still being constructed reaches only
  // what exists of it.
  virtual void ItemChanged() {}

  // The entries are streamed as the menu's children.
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int32_t Order) override;

  // ------------------------------------------------------------ look-up and dispatch

  // The first item, in the merged order, whose command identifier, native
  // handle (HandleIndex) or shortcut equals Value; none when none does.
  TZORMenuItem* FindItem(int32_t Value, TZORFindItemKind Kind);
  // Clicks the item of a command identifier; False when none has it.
  bool DispatchCommand(Word ACommand);
  // Clicks the item whose native menu is AHandle; False when none.
  bool DispatchPopup(HMENU AHandle);
  // The help context of the entry of a command identifier (ByCommand) or
  // of a native menu handle: the first nonzero context from the item up.
  THelpContext GetHelpContext(int32_t Value, bool ByCommand) override;
  // Resolves a key press into the click of the item that has it as
  // shortcut; True when an item has it.
  bool IsShortCut(TWMKey& Message);

  // ------------------------------------------------------------ popping up

  // Raises OnPopup; the root item's click handler.
  void DoPopup(TObject* Sender) override;
  // Shows the menu at screen point (X, Y); returns when it closes.
  void Popup(int32_t X, int32_t Y) override;

  // ------------------------------------------------------------ hook callbacks

  void BeforeReloadHook(TObject* Sender);
  void ReloadHook(TObject* Sender);
  // The message handler of the window hook (BeforeMessage).
  void WndProc(TMessage& Message, bool& Handled);
  // Answers WM_MENUCHAR from Item's subtree, depth first: the first visible,
  // enabled item of the asking menu whose mnemonic (the character after the
  // first "&", else the first character) is the typed one, in either case,
  // is executed (MNC_EXECUTE with the entry's position in that menu).
  bool FindMenuChar(TZORMenuItem* Item, TWMMenuChar& Message);

 protected:
  TZORMenu(TComponent* AOwner, TClass cls);

  // Copies Source and its subtree as a new item (owned by this menu's
  // owner) under Parent.
  void ConvertMenuItem(TZORMenuItem* Parent, TMenuItem* Source);
  // Applies the native flags of Item, then of its children.
  void SetItemOwnerDraw(TZORMenuItem* Item);
  // Appends the fingerprint of the entries of Menu to Buffer (512 chars).
  void BuildMenuImage(HMENU Menu, char* Buffer);
  void FontChange(TObject* Sender);
  void ImageListChange(TObject* Sender);

  HWND FWindowHandle = nullptr;

 private:
  enum TShortCutClick { scrDisabled, scrFound, scrMoved };

  // The constructor's steps and the destructor's.
  void Construct();
  void TearDown();
  void ConvertMainMenu(TMainMenu* Source);
  void InstallMessageHook();
  void ShowAsPopup(int32_t X, int32_t Y, UINT Flags);
  TShortCutClick ClickShortCutItem(TZORMenuItem* Item, TZORMenuItem* Found, TShortCut ShortCut);
  // The owner's window, 0 when the owner is no windowed control.
  HWND OwnerWindow();
  // The hook, when MenuHookList still holds it.
  TZORMenuHookClass* LiveHook() const;

  TZORMenuHookClass* FHook = nullptr;
  TZORSelectType FSelectType = selNormal;
  TZOROnHint FOnHint;
  TZORMenuItem* FMenuItems = nullptr;
  TCursor FCursor = crDefault;
  bool FNewStyles = true;
  std::string FMenuImage;
  TFont* FMenuFont = nullptr;
  TCustomImageList* FImages = nullptr;
  TChangeLink* FImageChangeLink = nullptr;
  TFont* FSelectedFont = nullptr;
  TColor FSelectedColor = clHighlight;
  TFont* FDividerFont = nullptr;
  bool FFullSelect = true;
  TPopupAlignment FPopupAlignment = paLeft;
  std::string FAboutMenus;
};

class TZORMainMenu : public TZORMenu {
  VCL_CLASS(TZORMainMenu, TZORMenu)
 public:
  explicit TZORMainMenu(TComponent* AOwner) : TZORMainMenu(AOwner, StaticClass()) {}

  // Published: AutoMerge (default False).
  static void PublishProperties(TPropListBuilder& b);

  bool AutoMerge() const { return FAutoMerge; }
  void SetAutoMerge(bool Value);
  HMENU Ole2Menu() const { return FOle2Menu; }

  // Shows Menu's top-level entries in this menu's bar group by group (none
  // undoes any merge).
  void Merge(TZORMainMenu* Menu);
  // Undoes the merge when exactly Menu is merged in.
  void Unmerge(TZORMainMenu* Menu);

  // Redraws the bar when its top-level texts or states changed.
  void MenuChanged(TObject* Sender, bool Rebuild) override;
  // Called by the root item when anything below it changes: MenuChanged
  // with no sender and Rebuild False, then CM_MENUCHANGED to the window.
  void ItemChanged() override;
  // The shared OLE menu while one is set, else the root item's menu.
  HMENU GetHandle() override;

  // OLE in-place menus: the shared menu that stands in for the bar (0 ends
  // it); the accelerators of the items of the given groups (the caller
  // destroys the table); the entries of the given groups appended to a
  // shared menu, counted into Widths by group index.
  void SetOle2MenuHandle(HMENU Handle);
  void GetOle2AcceleratorTable(HACCEL& AccelTable, int32_t& AccelCount, std::span<const int32_t> Groups);
  void PopulateOle2Menu(HMENU SharedMenu, std::span<const int32_t> Groups, std::span<int32_t> Widths);

 protected:
  TZORMainMenu(TComponent* AOwner, TClass cls) : TZORMenu(AOwner, cls) {}

 private:
  HMENU FOle2Menu = nullptr;
  bool FAutoMerge = false;
};

class TZORPopupMenu : public TZORMenu {
  VCL_CLASS(TZORPopupMenu, TZORMenu)
 public:
  explicit TZORPopupMenu(TComponent* AOwner) : TZORPopupMenu(AOwner, StaticClass()) {}
  ~TZORPopupMenu() override;

  // Published: PopupDetails, HelpContext (the root item's, default 0).
  static void PublishProperties(TPropListBuilder& b);

  // The popup menu's own help context, kept on the root item.
  THelpContext HelpContext() const { return Items()->HelpContext(); }
  THelpContext GetHelpContext() const { return HelpContext(); }
  void SetHelpContext(THelpContext Value) { Items()->SetHelpContext(Value); }
  using TZORMenu::GetHelpContext;

  // The submenu appearance of the popup menu itself (owned). The root item
  // uses it from its first change on. SetPopupDetails copies the settings
  // of Value into the owned object (the owned object is never replaced).
  TZORSubMenu* PopupDetails() const { return FPopupDetails; }
  void SetPopupDetails(TZORSubMenu* Value);
  // PopupDetails' change handler: clears the side-bar image cache and makes
  // the root item use PopupDetails.
  void ChangeSubMenu(TObject* Sender);
  // The root item's own SubMenuDetails, put back before destruction.
  TZORSubMenu* SavedSubMenuDetails() const { return FSavedSubMenuDetails; }

 protected:
  TZORPopupMenu(TComponent* AOwner, TClass cls);
  // Makes Window's system menu (GetSystemMenu without reset) the root
  // item's native menu, at run time only; the tree is built into it.
  void TakeOverSystemMenu(HWND Window);

 private:
  TZORSubMenu* FSavedSubMenuDetails = nullptr;
  TZORSubMenu* FPopupDetails = nullptr;
};

class TZORFormMenu : public TZORPopupMenu {
  VCL_CLASS(TZORFormMenu, TZORPopupMenu)
 public:
  explicit TZORFormMenu(TComponent* AOwner) : TZORFormMenu(AOwner, StaticClass()) {}
  ~TZORFormMenu() override;

  // Takes the owner form's system menu over again when the root item has
  // none (after the form's window was re-created), then applies the flags.
  void SetOwnerDrawAll() override;

 protected:
  TZORFormMenu(TComponent* AOwner, TClass cls);
};

class TZORApplicationMenu : public TZORPopupMenu {
  VCL_CLASS(TZORApplicationMenu, TZORPopupMenu)
 public:
  explicit TZORApplicationMenu(TComponent* AOwner) : TZORApplicationMenu(AOwner, StaticClass()) {}
  ~TZORApplicationMenu() override;

  // Takes the application window's system menu over again when the root
  // item has none, then applies the flags.
  void SetOwnerDrawAll() override;

 protected:
  TZORApplicationMenu(TComponent* AOwner, TClass cls);
};

// ---------------------------------------------------------------- unit state

// The menu whose owner's menus the keyboard message hook serves: the first
// menu constructed at run time; cleared when any menu is destroyed.
extern TZORMenu* ShortCutMenu;
// The thread's WH_GETMESSAGE hook for keyboard shortcuts (0 when none).
extern HHOOK MessageHook;
// The menu handle of the menu loop in progress, 0 otherwise.
extern HMENU MenuLoopMenu;

// The keyboard message hook's procedure.
LRESULT CALLBACK GetMsgHookProc(int Code, WPARAM wParam, LPARAM lParam);
