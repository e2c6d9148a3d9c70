// TZORMenuItem's state: the property setters with their notifications,
// radio groups, the click and the layout queries.
#include "ZORMenu.h"
#include "ZORMenuItem.h"
#include "win32/WinUser.h"

namespace {
// GetVersionExA needs the structure size filled in beforehand; if the call fails, the answer is
// false.
bool RunningOnWindowsNT() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof(info);
  return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}
}  // namespace

// Under new styles mbNone is stored whatever is asked for, so the early return compares with that
// stored value, not with the last request.
void TZORMenuItem::SetBreak(TZORMenuBreak Value) {
  if (Value == FBreak) return;
  TZORMenu* menu = GetZORMenu();
  // Owner-drawn menus have no columns.
  FBreak = (menu != nullptr && menu->NewStyles()) ? mbNone : Value;
  MenuChanged(ChangeRebuildFlag());
}

void TZORMenuItem::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  MenuChanged(ChangeRebuildFlag());
}

// Patches the native entry in place by its command. Without a parent handle only FChecked changes,
// and AppendTo applies it when the menu is built.
void TZORMenuItem::SetChecked(bool Value) {
  if (Value == FChecked) return;
  FChecked = Value;
  if (FParent != nullptr && FParent->FHandle != nullptr)
    CheckMenuItem(FParent->FHandle, FCommandId, MF_BYCOMMAND | (Value ? MF_CHECKED : MF_UNCHECKED));
  // This cannot loop: TurnSiblingsOff passes false to the siblings, and false never reaches this
  // call.
  if (Value && FRadioItem) TurnSiblingsOff();
}

void TZORMenuItem::SetDefault(bool Value) {
  if (Value == FDefault) return;
  if (Value && FParent != nullptr)
    for (int32_t i = 0; i < FParent->GetCount(); ++i) {
      TZORMenuItem* sibling = FParent->GetItem(i);
      // Writes the field directly, so the whole switch ends in a single MenuChanged from this
      // item.
      if (sibling != this && sibling->FDefault) sibling->FDefault = false;
    }
  FDefault = Value;
  MenuChanged(ChangeRebuildFlag());
}

// An item with children on Windows NT, or one whose parent is merged into another item, asks for a
// rebuild. Any other is updated in place by command and reports a change without a rebuild.
void TZORMenuItem::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  if ((RunningOnWindowsNT() && GetCount() > 0) || (FParent != nullptr && FParent->FMergedInto != nullptr)) {
    MenuChanged(true);
    return;
  }
  if (FParent != nullptr && FParent->FHandle != nullptr)
    EnableMenuItem(FParent->FHandle, FCommandId, MF_BYCOMMAND | (Value ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
  MenuChanged(false);
}

void TZORMenuItem::SetRadioItem(bool Value) {
  if (Value == FRadioItem) return;
  FRadioItem = Value;
  // An item may be checked before it becomes a radio item, so its group is cleared here too.
  if (FChecked && FRadioItem) TurnSiblingsOff();
  MenuChanged(ChangeRebuildFlag());
}

void TZORMenuItem::SetShortCut(TShortCut Value) {
  FShortCut = Value;
  MenuChanged(ChangeRebuildFlag());
}

void TZORMenuItem::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  // Hidden items have no native entry at all, so showing or hiding one needs a rebuild.
  MenuChanged(true);
}

void TZORMenuItem::SetDivider(bool Value) {
  FDivider = Value;
  MenuChanged(ChangeRebuildFlag());
}

void TZORMenuItem::SetImageIndex(int32_t Value) {
  // -1 means no image and is the lowest value accepted; lower ones are ignored without a
  // notification.
  if (Value < -1) return;
  FImageIndex = Value;
  MenuChanged(ChangeRebuildFlag());
}

void TZORMenuItem::SetCheckedIndex(int32_t Value) {
  if (Value < -1) return;
  FCheckedIndex = Value;
  MenuChanged(ChangeRebuildFlag());
}

void TZORMenuItem::SetDisabledImageIndex(int32_t Value) {
  if (Value < -1) return;
  FDisabledImageIndex = Value;
  MenuChanged(ChangeRebuildFlag());
}

// The item keeps its own object, the one AppendTo reads, and only hands Value to its Assign.
void TZORMenuItem::SetAsBitmapItem(TZORBitmapItem* Value) { FAsBitmapItem->Assign(Value); }

void TZORMenuItem::Click() {
  if (FEnabled && FOnClick) FOnClick(this);
}

// A radio group is the set of radio items under one parent with the same GroupIndex; checked items
// outside it are left alone.
void TZORMenuItem::TurnSiblingsOff() {
  if (FParent == nullptr) return;
  for (int32_t i = 0; i < FParent->GetCount(); ++i) {
    TZORMenuItem* sibling = FParent->GetItem(i);
    if (sibling != this && sibling->FRadioItem && sibling->GroupIndex() == GroupIndex()) sibling->SetChecked(false);
  }
}

// ---------------------------------------------------------------- layout queries

TZORMenu* TZORMenuItem::GetZORMenu() {
  // Climbs from the item itself through its parent components; the result is null when no menu is
  // found on the way.
  TComponent* current = this;
  while (current != nullptr && !current->Is<TZORMenu>()) current = current->GetParentComponent();
  return static_cast<TZORMenu*>(current);
}

// True for an entry that sits directly on the bar of a main menu.
bool TZORMenuItem::ValidateType() {
  TComponent* parent = GetParentComponent();
  return parent != nullptr && parent->Is<TZORMainMenu>();
}

bool TZORMenuItem::HasImage() {
  TZORMenu* menu = GetZORMenu();
  if (menu == nullptr || menu->Images() == nullptr) return false;
  return FImageIndex > -1 || FCheckedIndex > -1 || FDisabledImageIndex > -1;
}

// One sibling with an image is enough, so all the items of a submenu get the same answer. Bar
// entries always get false.
bool TZORMenuItem::ImageInMenuNoRoot() {
  TZORMenu* menu = GetZORMenu();
  if (menu == nullptr || menu->Images() == nullptr || ValidateType()) return false;
  if (FParent == nullptr) return HasImage();
  for (int32_t i = 0; i < FParent->GetCount(); ++i)
    if (FParent->GetItem(i)->HasImage()) return true;
  return false;
}

// Adds up the heights and takes the greatest width plus 20. Visible children of 80 x 18 and 100 x
// 20 give (120, 38); hidden ones do not count, and with none visible the size is (0, 0).
TPoint TZORMenuItem::GetSubSize() const {
  TPoint size(0, 0);
  bool any = false;
  int32_t widest = 0;
  for (int32_t i = 0; i < GetCount(); ++i) {
    const TZORMenuItem* child = GetItem(i);
    if (!child->FVisible) continue;
    if (!any || child->FMeasuredWidth > widest) widest = child->FMeasuredWidth;
    any = true;
    size.y += child->FMeasuredHeight;
  }
  if (any) size.x = widest + 20;
  return size;
}
