// TZORMainMenu: merging another main menu into the bar, the bar's redraw
// when its entries change, and the handle the form shows.
#include "ZORMenu.h"

#include "win32/WinUser.h"

void TZORMainMenu::PublishProperties(TPropListBuilder& b) {
  b.Boolean("AutoMerge", &TZORMainMenu::AutoMerge, &TZORMainMenu::SetAutoMerge, false);
}

void TZORMainMenu::SetAutoMerge(bool Value) {
  if (Value == FAutoMerge) return;
  FAutoMerge = Value;
  HWND window = GetWindowHandle();
  if (window != nullptr) SendMessageA(window, CM_MENUCHANGED, 0, 0);
}

// A null Menu ends the current merge.
void TZORMainMenu::Merge(TZORMainMenu* Menu) { Items()->MergeWith(Menu != nullptr ? Menu->Items() : nullptr); }

// Acts only if Menu is the one merged now, so a late call for a replaced menu leaves the newer
// merge alone.
void TZORMainMenu::Unmerge(TZORMainMenu* Menu) {
  if (Menu != nullptr && Items()->MergedMenu() == Menu->Items()) Items()->MergeWith(nullptr);
}

// Without a window UpdateImage is not even called; with one, the bar is redrawn only when it
// returns true.
void TZORMainMenu::MenuChanged(TObject*, bool) {
  if (FWindowHandle != nullptr && UpdateImage()) DrawMenuBar(FWindowHandle);
}

void TZORMainMenu::ItemChanged() {
  MenuChanged(nullptr, false);
  if (FWindowHandle != nullptr) SendMessageA(FWindowHandle, CM_MENUCHANGED, 0, 0);
}

// A handle set by SetOle2MenuHandle takes precedence over the menu's own until it is set back to
// null.
HMENU TZORMainMenu::GetHandle() { return FOle2Menu != nullptr ? FOle2Menu : TZORMenu::GetHandle(); }

void TZORMainMenu::SetOle2MenuHandle(HMENU Handle) {
  FOle2Menu = Handle;
  ItemChanged();
}
