// TZORMenu and its native menu: the window that receives the menu's
// messages, the fingerprint of the top-level entries, attaching the menu to
// the owner window and re-applying the entry flags of every item.
#include <cstring>

#include "ZORMenu.h"

#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {
// The fingerprint buffer, and where writing it stops.
constexpr int kImageSize = 512;
// The five spare bytes hold what BuildMenuImage adds after a text. GetMenuStringA ends at index
// 506 at the latest, so three marks, the ';' and the final zero reach index 510 at most, inside
// the 512 bytes.
constexpr int kImageLimit = 507;
}  // namespace

HWND TZORMenu::OwnerWindow() {
  TComponent* owner = Owner();
  if (owner == nullptr || !owner->Is<TWinControl>()) return nullptr;
  return static_cast<TWinControl*>(owner)->Handle();
}

// Works the handle out afresh on each call and stores it in FWindowHandle. A form menu keeps its
// owner's window. A main menu does too, except on an MDI child at run time, where the main form's
// window replaces it. The remaining kinds get the application's window. An owner that is no window
// control gives null.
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

void TZORMenu::SetWindowHandle(HWND Value) {
  FWindowHandle = Value;
  UpdateImage();
}

// Returns true when the fingerprint differs from the stored one, and also whenever the stored one
// is empty, even if the new one is empty too. Without a window handle the new fingerprint is the
// empty string.
bool TZORMenu::UpdateImage() {
  char buffer[kImageSize] = {};
  if (FWindowHandle != nullptr) BuildMenuImage(GetHandle(), buffer);
  if (FMenuImage.empty() || FMenuImage != buffer) {
    FMenuImage = buffer;
    return true;
  }
  return false;
}

// Appends to what Buffer already holds, so Buffer must come in zero-terminated. An entry "Open"
// whose state has both the disabled and the grayed bit adds "Open$#;".
void TZORMenu::BuildMenuImage(HMENU Menu, char* Buffer) {
  int length = static_cast<int>(std::strlen(Buffer));
  for (int position = 0; position < GetMenuItemCount(Menu) && length < kImageLimit; ++position) {
    GetMenuStringA(Menu, position, Buffer + length, kImageLimit - length, MF_BYPOSITION);
    // Measured again because the text may be missing or cut short.
    length = static_cast<int>(std::strlen(Buffer));
    UINT state = GetMenuState(Menu, position, MF_BYPOSITION);
    if (state & MF_DISABLED) Buffer[length++] = '$';
    if (state & MF_MENUBREAK) Buffer[length++] = '@';
    if (state & MF_GRAYED) Buffer[length++] = '#';
    Buffer[length++] = ';';
    Buffer[length] = '\0';
  }
}

HMENU TZORMenu::GetHandle() { return FMenuItems->GetHandle(); }

void TZORMenu::SetMenu() {
  TComponent* owner = Owner();
  if (owner == nullptr || !owner->Is<TWinControl>()) return;
  auto* control = static_cast<TWinControl*>(owner);
  if (!ComponentState().Contains(csDesigning)) {
    ::SetMenu(control->Handle(), GetHandle());
    return;
  }
  // Asking for Handle() would create the window, so at design time a control without one is left
  // alone.
  if (!control->HandleAllocated()) return;
  if (GetMenu(control->Handle()) != GetHandle()) ::SetMenu(control->Handle(), GetHandle());
  SetWindowHandle(control->Handle());
}

void TZORMenu::MenuChanged(TObject*, bool) {}

void TZORMenu::SetOwnerDrawAll() {
  for (int32_t i = 0; i < FMenuItems->GetCount(); ++i) SetItemOwnerDraw(FMenuItems->GetItem(i));
}

void TZORMenu::SetItemOwnerDraw(TZORMenuItem* Item) {
  TBitmap* picture = Item->AsBitmapItem()->Bitmap();
  const bool hasPicture = !FNewStyles && picture->Width() > 0 && picture->Height() > 0;
  UINT flags = 0;
  if (Item->Break() == mbBreak) flags |= MF_MENUBREAK;
  if (Item->Break() == mbBarBreak) flags |= MF_MENUBARBREAK;
  if (!Item->Enabled()) flags |= MF_DISABLED | MF_GRAYED;
  if (Item->Divider()) flags |= MF_SEPARATOR;
  if (Item->Checked()) flags |= MF_CHECKED;
  if (Item->RadioItem()) flags |= MFT_RADIOCHECK;
  if (hasPicture) flags |= MF_BITMAP;
  if (Item->Default()) flags |= MFS_DEFAULT;
  // Declared outside the branches because content points into it until ModifyMenuA has run.
  std::string text;
  LPCSTR content = nullptr;
  if (FNewStyles) {
    flags |= MF_OWNERDRAW;
  } else if (hasPicture) {
    content = reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(LOWORD(HandleIndex(picture->Handle()))));
  } else {
    text = Item->ValidateType() ? Item->Caption() : Item->Caption() + "\t" + ShortCutToText(Item->ShortCut());
    content = text.c_str();
  }
  // MF_BYCOMMAND also searches submenus, so the root handle serves for nested items.
  ModifyMenuA(GetHandle(), Item->CommandId(), MF_BYCOMMAND | flags, Item->CommandId(), content);
  for (int32_t i = 0; i < Item->GetCount(); ++i) SetItemOwnerDraw(Item->GetItem(i));
}
