// The popup kinds: TZORPopupMenu with its own submenu appearance
// (PopupDetails) and help context on the root item; TZORFormMenu and
// TZORApplicationMenu, which at run time take over the system menu of the
// owner form's window and of the application's window. Their construction
// builds on the steps of TZORMenu's constructor.
//
// Choices of our own:
// - A system menu taken over replaces the (still empty) popup menu that the
//   root item may have made during TZORMenu's construction; that popup is
//   destroyed instead of being left behind.
// - After the window was re-created, the root item has no native menu
//   (ReloadHook); the next SetOwnerDrawAll (from the CM_MENUCHANGED that
//   follows) takes the new window's system menu over again and builds the
//   tree into it, so the form keeps its owner-drawn system menu. Submenus
//   that went with the old window's system menu are forgotten first.
#include "ZORMenu.h"

#include "ZORSideBarCache.h"
#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {

// Forgets the native menus below Item that no longer exist (destroyed with
// the system menu of a window that is gone).
void ForgetDestroyedHandles(TZORMenuItem* Item) {
  for (int32_t i = 0; i < Item->GetCount(); ++i) {
    TZORMenuItem* child = Item->GetItem(i);
    if (child->CurrentHandle() != nullptr && !IsMenu(child->CurrentHandle()))
      child->ClearHandles();
    else
      ForgetDestroyedHandles(child);
  }
}

// Destroys a popup menu that nothing else shows, keeping the submenus of its
// entries (they belong to items).
void DiscardMenu(HMENU Menu) {
  while (GetMenuItemCount(Menu) > 0)
    if (!RemoveMenu(Menu, 0, MF_BYPOSITION)) break;
  DestroyMenu(Menu);
}

}  // namespace

// ---------------------------------------------------------------- TZORPopupMenu

void TZORPopupMenu::PublishProperties(TPropListBuilder& b) {
  b.Object("PopupDetails", &TZORPopupMenu::PopupDetails, &TZORPopupMenu::SetPopupDetails,
           TZORSubMenu::StaticClass());
  b.Integer("HelpContext", &TZORPopupMenu::HelpContext, &TZORPopupMenu::SetHelpContext, 0, "THelpContext");
}

TZORPopupMenu::TZORPopupMenu(TComponent* AOwner, TClass cls) : TZORMenu(AOwner, cls) {
  ConstructOrDestroy(
      [this] {
        FSavedSubMenuDetails = Items()->SubMenuDetails();
        FPopupDetails = new TZORSubMenu(this, Items());
        FPopupDetails->SetOnChange(TNotifyEvent(this, &TZORPopupMenu::ChangeSubMenu));
      },
      [this] {
        delete FPopupDetails;
        FPopupDetails = nullptr;
      });
}

TZORPopupMenu::~TZORPopupMenu() {
  // The root frees its own object, never PopupDetails.
  if (Items() != nullptr) Items()->SetSubMenuDetails(FSavedSubMenuDetails);
  FSavedSubMenuDetails = nullptr;
  if (FPopupDetails != nullptr) {
    FPopupDetails->SetOnChange(TNotifyEvent());
    delete FPopupDetails;
    FPopupDetails = nullptr;
  }
}

void TZORPopupMenu::ChangeSubMenu(TObject*) {
  ClearSideBarCache();
  Items()->SetSubMenuDetails(FPopupDetails);
}

void TZORPopupMenu::SetPopupDetails(TZORSubMenu* Value) {
  if (Value == nullptr || Value == FPopupDetails) return;
  FPopupDetails->SetBackgroundType(Value->BackgroundType());
  FPopupDetails->SetBackground(Value->Background());
  FPopupDetails->SetTransparentColor(Value->TransparentColor());
  FPopupDetails->SetColor(Value->Color());
  FPopupDetails->SetEnabled(Value->Enabled());
  FPopupDetails->SetBarEnabled(Value->BarEnabled());
  FPopupDetails->SetBarBackground(Value->BarBackground());
  FPopupDetails->SetBarFontname(Value->BarFontname());
  FPopupDetails->SetBarAsGradient(Value->BarAsGradient());
  FPopupDetails->SetBarFontSize(Value->BarFontSize());
  FPopupDetails->SetBarFontColor(Value->BarFontColor());
  FPopupDetails->SetBarColor(Value->BarColor());
  FPopupDetails->SetBarWidth(Value->BarWidth());
  FPopupDetails->SetBarCaption(Value->BarCaption());
}

void TZORPopupMenu::TakeOverSystemMenu(HWND Window) {
  if (ComponentState().Contains(csDesigning) || Window == nullptr) return;
  HMENU system = GetSystemMenu(Window, FALSE);
  if (system == nullptr) return;
  TZORMenuItem* root = Items();
  HMENU previous = root->CurrentHandle();
  if (previous == system) return;
  if (previous != nullptr && IsMenu(previous)) DiscardMenu(previous);
  root->SetHandle(system);
  // A tree already there replaces the standard entries; an empty one
  // leaves them until its first item arrives.
  if (root->GetCount() > 0) {
    ForgetDestroyedHandles(root);
    root->RebuildHandle();
  }
}

// ---------------------------------------------------------------- TZORFormMenu

TZORFormMenu::TZORFormMenu(TComponent* AOwner, TClass cls) : TZORPopupMenu(AOwner, cls) {
  if (Owner() != nullptr && Owner()->Is<TWinControl>())
    TakeOverSystemMenu(static_cast<TWinControl*>(Owner())->Handle());
}

TZORFormMenu::~TZORFormMenu() = default;

void TZORFormMenu::SetOwnerDrawAll() {
  if (Items() == nullptr) return;
  if (Items()->CurrentHandle() == nullptr) TakeOverSystemMenu(GetWindowHandle());
  TZORPopupMenu::SetOwnerDrawAll();
}

// ---------------------------------------------------------------- TZORApplicationMenu

TZORApplicationMenu::TZORApplicationMenu(TComponent* AOwner, TClass cls) : TZORPopupMenu(AOwner, cls) {
  if (Application != nullptr) TakeOverSystemMenu(Application->Handle());
}

TZORApplicationMenu::~TZORApplicationMenu() = default;

void TZORApplicationMenu::SetOwnerDrawAll() {
  if (Items() == nullptr) return;
  if (Items()->CurrentHandle() == nullptr) TakeOverSystemMenu(GetWindowHandle());
  TZORPopupMenu::SetOwnerDrawAll();
}
