// TZORMenu's look-up: items by command identifier, native handle or
// shortcut in the merged order, the dispatch of commands and submenu
// openings to the items' clicks, and inherited help contexts.
#include "ZORMenu.h"

#include "ZORMergedItems.h"

namespace {

bool Matches(TZORMenuItem* Item, int32_t Value, TZORFindItemKind Kind) {
  switch (Kind) {
    case fkCommand:
      return Value == Item->CommandId();
    case fkHandle:
      return static_cast<uint32_t>(Value) == static_cast<uint32_t>(HandleIndex(Item->CurrentHandle()));
    case fkShortCut:
      return Value == Item->ShortCut();
  }
  return false;
}

// The item itself, then its children in index order, depth first.
TZORMenuItem* FindInSubtree(TZORMenuItem* Item, int32_t Value, TZORFindItemKind Kind) {
  if (Matches(Item, Value, Kind)) return Item;
  for (int32_t i = 0; i < Item->GetCount(); ++i)
    if (TZORMenuItem* found = FindInSubtree(Item->GetItem(i), Value, Kind)) return found;
  return nullptr;
}

}  // namespace

TZORMenuItem* TZORMenu::FindItem(int32_t Value, TZORFindItemKind Kind) {
  TZORMenuItem* found = nullptr;
  IterateMergedItems(
      [&](TZORMenuItem* Item) {
        found = FindInSubtree(Item, Value, Kind);
        return found != nullptr;
      },
      FMenuItems->MergedMenu(), FMenuItems);
  return found;
}

bool TZORMenu::DispatchCommand(Word ACommand) {
  TZORMenuItem* item = FindItem(ACommand, fkCommand);
  if (item == nullptr) return false;
  item->Click();
  return true;
}

bool TZORMenu::DispatchPopup(HMENU AHandle) {
  TZORMenuItem* item = FindItem(static_cast<int32_t>(HandleIndex(AHandle)), fkHandle);
  if (item == nullptr) return false;
  item->Click();
  return true;
}

THelpContext TZORMenu::GetHelpContext(int32_t Value, bool ByCommand) {
  if (!ByCommand && Is<TZORPopupMenu>() &&
      static_cast<uint32_t>(Value) == static_cast<uint32_t>(HandleIndex(GetHandle())))
    return static_cast<TZORPopupMenu*>(this)->HelpContext();
  for (TZORMenuItem* item = FindItem(Value, ByCommand ? fkCommand : fkHandle); item != nullptr; item = item->Parent())
    if (item->HelpContext() != 0) return item->HelpContext();
  return 0;
}
