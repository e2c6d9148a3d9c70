// TZORMenu popping up: OnPopup and showing the menu at a screen point, a
// main menu's bar tree shown as a popup without disturbing the bar.
#include "ZORMenu.h"

#include "ZORMenuConst.h"
#include "win32/WinUser.h"

namespace {
// TrackPopupMenu's alignment flag by PopupAlignment.
constexpr UINT kAlignmentFlags[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};

// Takes the entries out of a temporary popup, keeping their submenus, and
// destroys it.
void DiscardTemporaryPopup(HMENU Popup) {
  while (GetMenuItemCount(Popup) > 0)
    if (!RemoveMenu(Popup, 0, MF_BYPOSITION)) break;
  DestroyMenu(Popup);
}
}  // namespace

void TZORMenu::DoPopup(TObject* Sender) {
  if (OnPopup()) OnPopup()(Sender);
}

void TZORMenu::Popup(int32_t X, int32_t Y) {
  DoPopup(this);
  const UINT flags = kAlignmentFlags[FPopupAlignment <= paCenter ? FPopupAlignment : paLeft] | TPM_RIGHTBUTTON;
  if (!Is<TZORMainMenu>()) {
    TrackPopupMenu(FMenuItems->CurrentHandle(), flags, X, Y, 0, FWindowHandle, nullptr);
    return;
  }
  ShowAsPopup(X, Y, flags);
}

void TZORMenu::ShowAsPopup(int32_t X, int32_t Y, UINT Flags) {
  HMENU bar = FMenuItems->CurrentHandle();
  HMENU popup = CreatePopupMenu();
  FMenuItems->SetHandle(popup);
  try {
    SendMessageA(FWindowHandle, CM_MENUCHANGED, 0, 0);
    if (popup == nullptr) throw EZORMenuError(LoadStr(SZOROutOfResources));
    FMenuItems->PopulateMenu();
    TrackPopupMenu(popup, Flags, X, Y, 0, FWindowHandle, nullptr);
  } catch (...) {
    FMenuItems->SetHandle(bar);
    if (popup != nullptr) DiscardTemporaryPopup(popup);
    throw;
  }
  FMenuItems->SetHandle(bar);
  DiscardTemporaryPopup(popup);
}
