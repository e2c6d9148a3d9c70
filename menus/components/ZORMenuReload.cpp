// TZORMenu's hook callbacks around the re-creation of its window: forget
// the native menus the old window took with it, then build and attach new
// ones once the hook is back.
#include "ZORMenu.h"

#include "win32/WinUser.h"

namespace {
void ForgetHandlesBelow(TZORMenuItem* Item) {
  for (int32_t i = 0; i < Item->GetCount(); ++i) {
    TZORMenuItem* child = Item->GetItem(i);
    child->SetHandle(nullptr);
    ForgetHandlesBelow(child);
  }
}
}  // namespace

void TZORMenu::BeforeReloadHook(TObject*) {
  if (ComponentState().Contains(csDestroying)) return;
  if (Is<TZORMainMenu>()) {
    ForgetHandlesBelow(FMenuItems);
    FWindowHandle = OwnerWindow();
  } else if (Is<TZORFormMenu>()) {
    FWindowHandle = OwnerWindow();
  }
}

void TZORMenu::ReloadHook(TObject*) {
  if (!ComponentState().Contains(csDestroying)) {
    if (Is<TZORMainMenu>()) {
      FMenuItems->SetHandle(nullptr);
      ::SetMenu(OwnerWindow(), GetHandle());
    } else {
      HMENU systemMenu = GetSystemMenu(GetWindowHandle(), FALSE);
      FMenuItems->SetHandle(systemMenu);
      DestroyMenu(systemMenu);
      FMenuItems->SetHandle(nullptr);
    }
  }
  SendMessageA(FWindowHandle, CM_MENUCHANGED, 0, 0);
}
