// TZORMenu's keyboard shortcuts: a key press becomes the click of the item
// that has it as shortcut, after the clicks of the item's ancestors from
// the root down.
#include "ZORMenu.h"

#include "vcl/Forms.h"
#include "win32/WinUser.h"

namespace {
// KeyData bit of a key pressed with Alt.
constexpr LPARAM kAltMask = 0x20000000;
}  // namespace

bool TZORMenu::IsShortCut(TWMKey& Message) {
  TComponent* owner = Owner();
  if (owner != nullptr && owner->Is<TWinControl>() && static_cast<TWinControl*>(owner)->Handle() != GetActiveWindow())
    return false;
  if (FWindowHandle == nullptr) return false;
  TShortCut shortCut = static_cast<Byte>(Message.CharCode);
  if (GetKeyState(VK_SHIFT) < 0) shortCut |= scShift;
  if (GetKeyState(VK_CONTROL) < 0) shortCut |= scCtrl;
  if (Message.KeyData & kAltMask) shortCut |= scAlt;
  TZORMenuItem* found = nullptr;
  TShortCutClick result = scrDisabled;
  do {
    result = scrDisabled;
    found = FindItem(shortCut, fkShortCut);
    if (found != nullptr) result = ClickShortCutItem(found, found, shortCut);
  } while (result == scrMoved);
  return found != nullptr;
}

TZORMenu::TShortCutClick TZORMenu::ClickShortCutItem(TZORMenuItem* Item, TZORMenuItem* Found, TShortCut ShortCut) {
  if (Item->Parent() != nullptr) {
    TShortCutClick result = ClickShortCutItem(Item->Parent(), Found, ShortCut);
    if (result != scrFound) return result;
  }
  if (!Item->Enabled()) return scrDisabled;
  try {
    Item->Click();
    if (Found->ShortCut() != ShortCut) return scrMoved;
  } catch (...) {
    if (Application != nullptr) Application->HandleException(this);
  }
  return scrFound;
}
