// TZORMenu: the root item, NewStyles, Images and the streaming of the
// entries; TZORMainMenu::ItemChanged.
#include "ZORMenu.h"

#include "vcl/Controls.h"
#include "vcl/Forms.h"
#include "vcl/ImgList.h"
#include "vcl/Messages.h"
#include "win32/WinUser.h"

void TZORMenu::PublishProperties(TPropListBuilder& b) {
  b.Boolean("NewStyles", &TZORMenu::NewStyles, &TZORMenu::SetNewStyles, true);
  b.Reference("Images", &TZORMenu::Images, &TZORMenu::SetImages, TCustomImageList::StaticClass());
}

TZORMenu::TZORMenu(TComponent* AOwner, TClass cls) : TPopupMenu(AOwner, cls) {
  ConstructOrDestroy(
      [this] {
        FMenuItems = new TZORMenuItem(this);
        FMenuItems->SetOwnerMenu(this);
        FMenuItems->SetOnChange(TZORMenuChangeEvent(this, &TZORMenu::MenuChanged));
      },
      [this] { delete FMenuItems; });
}

TZORMenu::~TZORMenu() {
  Destroying();
  // The list may be gone already (its owner frees its components without
  // telling the others); the free-notification link is undone by the
  // component's own destruction.
  FImages = nullptr;
  delete FMenuItems;
  FMenuItems = nullptr;
}

void TZORMenu::SetNewStyles(bool Value) { FNewStyles = Value; }

void TZORMenu::SetImages(TCustomImageList* Value) {
  if (Value == FImages) return;
  if (FImages != nullptr) FImages->RemoveFreeNotification(this);
  FImages = Value;
  if (FImages != nullptr) FImages->FreeNotification(this);
}

HWND TZORMenu::GetWindowHandle() {
  TComponent* owner = Owner();
  if (owner == nullptr || !owner->Is<TWinControl>()) {
    FWindowHandle = nullptr;
    return FWindowHandle;
  }
  FWindowHandle = static_cast<TWinControl*>(owner)->Handle();
  if (Is<TZORMainMenu>()) {
    if (owner->Is<TCustomForm>() && static_cast<TCustomForm*>(owner)->FormStyle() == fsMDIChild &&
        !ComponentState().Contains(csDesigning) && Application != nullptr && Application->MainForm() != nullptr)
      FWindowHandle = Application->MainForm()->Handle();
  } else if (!Is<TZORFormMenu>()) {
    FWindowHandle = Application != nullptr ? Application->Handle() : nullptr;
  }
  return FWindowHandle;
}

void TZORMenu::MenuChanged(TObject*, bool) {}

void TZORMenu::GetChildren(TGetChildProc Proc, TComponent* Root) { FMenuItems->GetChildren(Proc, Root); }

void TZORMenu::SetChildOrder(TComponent* Child, int32_t Order) { FMenuItems->SetChildOrder(Child, Order); }

void TZORMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TPopupMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent != nullptr && AComponent == FImages) FImages = nullptr;
}

void TZORMainMenu::ItemChanged() {
  MenuChanged(nullptr, false);
  if (FWindowHandle != nullptr) SendMessageA(FWindowHandle, CM_MENUCHANGED, 0, 0);
}
