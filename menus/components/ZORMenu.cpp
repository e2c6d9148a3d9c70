// TZORMenu's life: construction in fifteen steps with tear-down on failure,
// destruction, Loaded, Notification, the conversion of a class-library main
// menu, the published properties and the streaming of the entries.
#include "ZORMenu.h"

#include "ZORMenuConst.h"
#include "ZORTMhkClass.h"
#include "vcl/Font.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "win32/WinUser.h"

// Builds a menu component, streams it and takes it apart again, together with its root item, three
// fonts, image link and window hook. Construct makes these parts in a fixed order and raises when
// the menu is a duplicate or lacks a windowed owner it needs; TearDown then frees whatever exists,
// and serves the destructor too. After streaming, Loaded has a main menu replace its native bar.
// Notification reacts to components that come and go. ShortCutMenu and MessageHook are shared
// between menus, so one menu's end affects the others.
void TZORMenu::PublishProperties(TPropListBuilder& b) {
  b.String("AboutMenus", &TZORMenu::AboutMenus, &TZORMenu::SetAboutMenus);
  b.Enum("PopupAlignment", &TZORMenu::PopupAlignment, &TZORMenu::SetPopupAlignment, PopupAlignmentType(), paLeft);
  b.Integer("Cursor", &TZORMenu::Cursor, &TZORMenu::SetCursor, crDefault, "TCursor");
  b.Boolean("FullSelect", &TZORMenu::FullSelect, &TZORMenu::SetFullSelect, true);
  b.Object("SelectedFont", &TZORMenu::SelectedFont, &TZORMenu::SetSelectedFont, TFont::StaticClass());
  // Clearing HasDefault keeps the 0 from counting as a default. Construct starts with clHighlight,
  // so a stored black, which is 0, must not be skipped when the form is written.
  b.Integer("SelectedColor", &TZORMenu::SelectedColor, &TZORMenu::SetSelectedColor, 0, "TColor").HasDefault = false;
  b.Boolean("NewStyles", &TZORMenu::NewStyles, &TZORMenu::SetNewStyles, true);
  b.Enum("SelectType", &TZORMenu::SelectType, &TZORMenu::SetSelectType, ZORSelectTypeInfo(), selNormal);
  b.Object("MenuFont", &TZORMenu::MenuFont, &TZORMenu::SetMenuFont, TFont::StaticClass());
  b.Object("DividerFont", &TZORMenu::DividerFont, &TZORMenu::SetDividerFont, TFont::StaticClass());
  b.Reference("Images", &TZORMenu::Images, &TZORMenu::SetImages, TCustomImageList::StaticClass());
  // Read only: the entries are streamed as the menu's children instead.
  b.Object("Items", &TZORMenu::Items, nullptr, TZORMenuItem::StaticClass()).Stored = [](TObject*) { return false; };
  b.Event<void(TObject*, const std::string&, const std::string&)>("OnHint", &TZORMenu::OnHint, &TZORMenu::SetOnHint,
                                                                  "TZOROnHint");
}

// ---------------------------------------------------------------- construction

TZORMenu::TZORMenu(TComponent* AOwner, TClass cls) : TPopupMenu(AOwner, cls) {
  // C++ runs no destructor for an object whose constructor raised, so TearDown has to be passed
  // along as the clean-up.
  ConstructOrDestroy([this] { Construct(); }, [this] { TearDown(); });
}

void TZORMenu::Construct() {
  TComponent* owner = Owner();
  const bool onWinControl = owner != nullptr && owner->Is<TWinControl>();
  const bool designing = ComponentState().Contains(csDesigning);

  // 1. The root item.
  FMenuItems = new TZORMenuItem(this);
  FMenuItems->SetOnClick(TNotifyEvent(this, &TZORMenu::DoPopup));
  // MenuChanged is virtual, and a member pointer dispatches virtually: once construction is over,
  // a change in a main menu reaches TZORMainMenu's version.
  FMenuItems->SetOnChange(TZORMenuChangeEvent(this, &TZORMenu::MenuChanged));
  FMenuItems->SetOwnerMenu(this);

  // 2. Appearance defaults (3, the inherited constructor, has run).
  FNewStyles = true;
  FSelectedColor = clHighlight;
  FCursor = crDefault;
  FSelectType = selNormal;
  FFullSelect = true;

  // 4. A class-library main menu on the form becomes this menu's entries;
  // a main menu of ours met before it makes this one a duplicate.
  bool duplicate = false;
  if (Is<TZORMainMenu>() && onWinControl) {
    for (int32_t i = 0; i < owner->ComponentCount(); ++i) {
      TComponent* component = owner->Components(i);
      if (component->Is<TMainMenu>()) {
        ConvertMainMenu(static_cast<TMainMenu*>(component));
        // The conversion deleted the component at i, which shortens the owner's list, so the loop
        // must not go on with this index.
        break;
      }
      if (component != this && component->Is<TZORMainMenu>()) duplicate = true;
    }
  }

  // 5.
  SetAutoPopup(true);

  // 6. and 7.
  FImageChangeLink = new TChangeLink;
  FImageChangeLink->SetOnChange(TNotifyEvent(this, &TZORMenu::ImageListChange));
  FMenuFont = new TFont;
  FMenuFont->SetOnChange(TNotifyEvent(this, &TZORMenu::FontChange));
  FSelectedFont = new TFont;
  FSelectedFont->SetOnChange(TNotifyEvent(this, &TZORMenu::FontChange));
  FDividerFont = new TFont;
  FDividerFont->SetOnChange(TNotifyEvent(this, &TZORMenu::FontChange));

  // 8. Design defaults; at run time the stored values arrive by streaming.
  if (designing) {
    FSelectedFont->SetColor(clHighlightText);
    FDividerFont->SetName("Small Fonts");
    FDividerFont->SetSize(7);
  }

  // 9.
  if ((Is<TZORMainMenu>() || Is<TZORFormMenu>()) && !onWinControl)
    throw EDuplicateMainMenu(ClassName() + LoadStr(SZORNotWinControl));

  // 10.
  SetWindowHandle(GetWindowHandle());

  // 11. The hook that subclasses the window.
  if (MenuHookList != nullptr) {
    // Step 12 can still raise after the menu is in the list; TearDown's Remove(this) takes it out
    // again.
    FHook = MenuHookList->Add(this, owner);
    FHook->SetOnReloadMenuHook(TNotifyEvent(this, &TZORMenu::ReloadHook));
    FHook->SetBeforeReload(TNotifyEvent(this, &TZORMenu::BeforeReloadHook));
    FHook->SetBeforeMessage(TZORMenuHookMsg(this, &TZORMenu::WndProc));
  }

  // 12.
  if (duplicate) throw EDuplicateMainMenu(LoadStr(SZORDuplicateMainMenu));

  // 13. and 14.
  if (!Is<TZORPopupMenu>()) SetMenu();
  // During this constructor the call reaches TZORMenu's own version, not the overrides of the form
  // and application menus, whose parts do not exist yet.
  SetOwnerDrawAll();

  // 15. The keyboard hook, at run time only.
  if (!designing) InstallMessageHook();
}

void TZORMenu::ConvertMainMenu(TMainMenu* Source) {
  try {
    TMenuItem* items = Source->Items();
    for (int32_t i = 0; i < items->Count(); ++i) ConvertMenuItem(FMenuItems, items->Items(i));
  } catch (...) {
    // The source goes on failure as well as on success; entries already copied stay under the root
    // item.
    delete Source;
    throw;
  }
  delete Source;
}

void TZORMenu::ConvertMenuItem(TZORMenuItem* Parent, TMenuItem* Source) {
  auto* item = new TZORMenuItem(Owner());
  try {
    item->SetCaption(Source->Caption());
    item->SetShortCut(Source->ShortCut());
    item->SetOnClick(Source->OnClick());
    item->SetChecked(Source->Checked());
    item->SetEnabled(Source->Enabled());
    item->SetVisible(Source->Visible());
    item->SetRadioItem(Source->RadioItem());
    item->SetGroupIndex(Source->GroupIndex());
    item->SetHint(Source->Hint());
    item->SetDefault(Source->Default());
    // The source still holds its name in the same owner while it is copied, so the copy needs
    // another: "File1" becomes "ZORFile1".
    if (!Source->Name().empty()) item->SetName("ZOR" + Source->Name());
    item->SetHelpContext(Source->HelpContext());
    // Adding comes last, so the item enters the tree complete, and the handler below only frees an
    // item that could not be finished or added.
    Parent->Add(item);
  } catch (...) {
    delete item;
    throw;
  }
  // The children are copied outside the try block: by now Parent holds the item, so a failure
  // further down must not delete it here.
  for (int32_t i = 0; i < Source->Count(); ++i) ConvertMenuItem(item, Source->Items(i));
}

// ---------------------------------------------------------------- destruction

TZORMenu::~TZORMenu() { TearDown(); }

// Runs on a finished menu or on one that stopped at any step of Construct, so owned parts may be
// null and are set to null once freed.
void TZORMenu::TearDown() {
  Destroying();
  // 1. and 2. Any menu's end removes the keyboard hook for all.
  if (MessageHook != nullptr) {
    UnhookWindowsHookEx(MessageHook);
    // InstallMessageHook tests for null, so the next menu constructed at run time installs the
    // hook again.
    MessageHook = nullptr;
  }
  ShortCutMenu = nullptr;
  // 3.
  if (FImages != nullptr) {
    // The list must let go of the link before the link is deleted below, or it would notify freed
    // memory.
    if (FImageChangeLink != nullptr) FImages->UnRegisterChanges(FImageChangeLink);
    FImages->RemoveFreeNotification(this);
    FImages = nullptr;
  }
  // 4. A bar leaves its window before it is destroyed with the root item.
  delete FImageChangeLink;
  FImageChangeLink = nullptr;
  if (FMenuItems != nullptr) {
    HMENU bar = FMenuItems->CurrentHandle();
    TComponent* owner = Owner();
    if (Is<TZORMainMenu>() && bar != nullptr && owner != nullptr && owner->Is<TWinControl>() &&
        static_cast<TWinControl*>(owner)->HandleAllocated()) {
      HWND window = static_cast<TWinControl*>(owner)->Handle();
      // The window is left alone when it shows a different bar, for example that of another main
      // menu.
      if (GetMenu(window) == bar) ::SetMenu(window, nullptr);
    }
    delete FMenuItems;
    FMenuItems = nullptr;
  }
  // 5.
  for (TFont** font : {&FMenuFont, &FSelectedFont, &FDividerFont})
    if (*font != nullptr) (*font)->SetOnChange(TNotifyEvent());
  // The change handlers were cleared first, so nothing the fonts do from here on calls back into
  // the menu.
  delete FSelectedFont;
  FSelectedFont = nullptr;
  delete FDividerFont;
  FDividerFont = nullptr;
  delete FMenuFont;
  FMenuFont = nullptr;
  // 6.
  if (MenuHookList != nullptr) MenuHookList->Remove(this);
  FHook = nullptr;
}

// ---------------------------------------------------------------- streaming

void TZORMenu::Loaded() {
  TPopupMenu::Loaded();
  TZORMenuHookClass* hook = LiveHook();
  if (!Is<TZORMainMenu>()) {
    if (hook != nullptr) hook->UpdateMenuHooks();
    return;
  }
  // The handle and the merge state are read before the reload can change them. If the old bar is
  // 0x100 and the reload gives 0x200, 0x100 is destroyed once the window no longer shows it; if
  // the handle stays 0x100, it is kept.
  HMENU previous = FMenuItems->CurrentHandle();
  bool shared = FMenuItems->MergedMenu() != nullptr || FMenuItems->MergedInto() != nullptr;
  // Both reload steps are called directly, so the bar is renewed even when there is no live hook.
  BeforeReloadHook(this);
  if (hook != nullptr) hook->UpdateMenuHooks();
  ReloadHook(this);
  // The bar read with the form is replaced; nothing refers to it any more.
  if (!shared && previous != nullptr && previous != FMenuItems->CurrentHandle() && IsMenu(previous) &&
      (OwnerWindow() == nullptr || GetMenu(OwnerWindow()) != previous))
    DestroyMenu(previous);
}

void TZORMenu::GetChildren(TGetChildProc Proc, TComponent* Root) { FMenuItems->GetChildren(Proc, Root); }

void TZORMenu::SetChildOrder(TComponent* Child, int32_t Order) { FMenuItems->SetChildOrder(Child, Order); }

// ---------------------------------------------------------------- notification

void TZORMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TPopupMenu::Notification(AComponent, Operation);
  if (AComponent == nullptr) return;
  TComponent* owner = Owner();
  // The first remaining menu to be notified takes over; for later ones ShortCutMenu no longer
  // equals AComponent.
  if (Operation == opRemove && AComponent == ShortCutMenu && !ComponentState().Contains(csDesigning))
    ShortCutMenu = this;
  if (AComponent->Is<TZORMainMenu>() && owner != nullptr && owner->Is<TWinControl>() &&
      !owner->ComponentState().Contains(csDestroying))
    static_cast<TWinControl*>(owner)->Refresh();
  // A class-library main menu present earlier is converted by Construct; one added later to the
  // same form is refused, whatever kind this menu is.
  if (Operation == opInsert && AComponent->Is<TMainMenu>()) {
    TComponent* theirs = AComponent->Owner();
    if (theirs != nullptr && theirs->Is<TWinControl>() && theirs == owner)
      throw Exception(SZORTMainMenuConflict);
  }
  // Forgetting the list here keeps TearDown from calling into it after it is freed.
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

TZORMenuHookClass* TZORMenu::LiveHook() const {
  // The pointer is looked up in the list before use, so a hook the list has dropped counts as
  // none.
  if (FHook == nullptr || MenuHookList == nullptr || MenuHookList->IndexOf(FHook) < 0) return nullptr;
  return FHook;
}
