/*
 * Wraps a vector of component pointers with checked indexes. Deleting or clearing drops pointers
 * and leaves the components alive.
 */
#include "ide/ComponentList.h"

#include <algorithm>

void TComponentList::Check(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
}

TComponent* TComponentList::Items(int32_t Index) const {
  Check(Index);
  return FItems[static_cast<size_t>(Index)];
}

int32_t TComponentList::Add(TComponent* Item) {
  FItems.push_back(Item);
  return Count() - 1;
}

void TComponentList::Insert(int32_t Index, TComponent* Item) {
  // An index equal to Count appends. With three entries, 3 is accepted, while -1 and 4 raise.
  if (Index != Count()) Check(Index);
  FItems.insert(FItems.begin() + Index, Item);
}

void TComponentList::Delete(int32_t Index) {
  Check(Index);
  FItems.erase(FItems.begin() + Index);
}

int32_t TComponentList::Remove(TComponent* Item) {
  const int32_t index = IndexOf(Item);
  // Only the first occurrence goes; the result is its former index, or -1 when absent.
  if (index >= 0) Delete(index);
  return index;
}

int32_t TComponentList::IndexOf(const TComponent* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

bool TComponentList::Equals(const TComponentList* Other) const {
  // Compares pointers, not the components' contents.
  return Other != nullptr && FItems == Other->FItems;
}
