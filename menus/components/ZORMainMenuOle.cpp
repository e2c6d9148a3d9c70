// TZORMainMenu's OLE in-place menu support: the accelerator table of the
// items of chosen groups and the entries of chosen groups in a shared menu.
#include <vector>

#include "ZORMenu.h"

#include "ZORMergedItems.h"
#include "win32/WinUser.h"

namespace {

// The first element of Groups equal to the item's group index, if any.
bool InGroups(TZORMenuItem* Item, std::span<const int32_t> Groups) {
  for (int32_t group : Groups)
    if (group == Item->GroupIndex()) return true;
  return false;
}

// An item with a shortcut gives one entry; one without, its children's.
void CollectAccelerators(TZORMenuItem* Item, std::vector<ACCEL>* Entries, int32_t& Count) {
  if (Item->ShortCut() != 0) {
    if (Entries != nullptr) {
      TShortCut shortCut = Item->ShortCut();
      ACCEL entry{};
      entry.fVirt = FVIRTKEY | FNOINVERT;
      if (shortCut & scCtrl) entry.fVirt |= FCONTROL;
      if (shortCut & scAlt) entry.fVirt |= FALT;
      if (shortCut & scShift) entry.fVirt |= FSHIFT;
      entry.key = static_cast<WORD>(shortCut & 0xFF);
      entry.cmd = Item->CommandId();
      Entries->push_back(entry);
    }
    ++Count;
    return;
  }
  for (int32_t i = 0; i < Item->GetCount(); ++i) CollectAccelerators(Item->GetItem(i), Entries, Count);
}

}  // namespace

void TZORMainMenu::GetOle2AcceleratorTable(HACCEL& AccelTable, int32_t& AccelCount, std::span<const int32_t> Groups) {
  TZORMenuItem* root = Items();
  auto walk = [&](std::vector<ACCEL>* Entries) {
    int32_t count = 0;
    IterateMergedItems(
        [&](TZORMenuItem* Item) {
          if (InGroups(Item, Groups)) CollectAccelerators(Item, Entries, count);
          return false;
        },
        root->MergedMenu(), root);
    return count;
  };
  int32_t count = walk(nullptr);
  AccelTable = nullptr;
  if (count != 0) {
    std::vector<ACCEL> entries;
    entries.reserve(static_cast<size_t>(count));
    walk(&entries);
    AccelTable = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
  }
  AccelCount = count;
}

void TZORMainMenu::PopulateOle2Menu(HMENU SharedMenu, std::span<const int32_t> Groups, std::span<int32_t> Widths) {
  for (int32_t& width : Widths) width = 0;
  TZORMenuItem* root = Items();
  IterateMergedItems(
      [&](TZORMenuItem* Item) {
        for (int32_t group : Groups) {
          if (group != Item->GroupIndex()) continue;
          // A group index beyond the widths given is not counted.
          if (static_cast<size_t>(Item->GroupIndex()) < Widths.size()) ++Widths[Item->GroupIndex()];
          Item->AppendTo(SharedMenu);
        }
        return false;
      },
      root->MergedMenu(), root);
}
