/*
 * Keeps pointers, bits and strings in std::vector storage behind the class library's index-checked
 * interfaces. The checks run before the storage is touched, so a rejected index leaves the
 * contents as they were. The pointer and string lists hold plain pointers and do not free the
 * objects behind them. A string list in sorted mode places added strings by CompareText, the same
 * order its Sort establishes when the mode is switched on.
 */
#include "vcl/Lists.h"

#include <algorithm>

#include "vcl/SysUtils.h"

// ---------------------------------------------------------------- TList

void TList::Error(int32_t id, int64_t value) { throw EListError(Format(LoadStr(id), {value})); }

void TList::SetCount(int32_t NewCount) {
  if (NewCount < 0) Error(SListCountError, NewCount);
  // Growing fills the new slots with null; shrinking forgets the pointers at the end without
  // freeing what they point to.
  FItems.resize(static_cast<size_t>(NewCount), nullptr);
}

void TList::SetCapacity(int32_t NewCapacity) {
  if (NewCapacity < Count()) Error(SListCapacityError, NewCapacity);
  FItems.reserve(static_cast<size_t>(NewCapacity));
}

void* TList::Get(int32_t Index) const {
  if (Index < 0 || Index >= Count()) Error(SListIndexError, Index);
  return FItems[static_cast<size_t>(Index)];
}

void TList::Put(int32_t Index, void* Item) {
  if (Index < 0 || Index >= Count()) Error(SListIndexError, Index);
  FItems[static_cast<size_t>(Index)] = Item;
}

int32_t TList::Add(void* Item) {
  FItems.push_back(Item);
  return Count() - 1;
}

void TList::Insert(int32_t Index, void* Item) {
  if (Index < 0 || Index > Count()) Error(SListIndexError, Index);
  FItems.insert(FItems.begin() + Index, Item);
}

void TList::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) Error(SListIndexError, Index);
  FItems.erase(FItems.begin() + Index);
}

int32_t TList::Remove(void* Item) {
  int32_t i = IndexOf(Item);
  if (i >= 0) Delete(i);
  return i;
}

// The pointer comes back only if it was in the list; as in Remove, the first occurrence goes and
// later duplicates stay.
void* TList::Extract(void* Item) { return Remove(Item) >= 0 ? Item : nullptr; }

int32_t TList::IndexOf(const void* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

void TList::Exchange(int32_t Index1, int32_t Index2) {
  if (Index1 < 0 || Index1 >= Count()) Error(SListIndexError, Index1);
  if (Index2 < 0 || Index2 >= Count()) Error(SListIndexError, Index2);
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
}

// NewIndex is the item's final position, because the insertion follows the removal: in A B C D,
// Move(0, 2) erases A, leaving B C D, and inserts it at 2, giving B C A D. Get checks CurIndex
// before anything is removed.
void TList::Move(int32_t CurIndex, int32_t NewIndex) {
  if (CurIndex == NewIndex) return;
  if (NewIndex < 0 || NewIndex >= Count()) Error(SListIndexError, NewIndex);
  void* item = Get(CurIndex);
  FItems.erase(FItems.begin() + CurIndex);
  FItems.insert(FItems.begin() + NewIndex, item);
}

// Drops the null entries and closes the gaps; the remaining pointers keep their order.
void TList::Pack() { FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end()); }

// A negative result of Compare puts the first item ahead. The sort is stable, so items that
// compare equal keep their order.
void TList::Sort(int (*Compare)(void*, void*)) {
  std::stable_sort(FItems.begin(), FItems.end(), [Compare](void* a, void* b) { return Compare(a, b) < 0; });
}

// ---------------------------------------------------------------- TBits

void TBits::SetSize(int32_t Value) {
  if (Value < 0) throw EBitsError(LoadStr(SBitsIndexError));
  // Rounds up to whole 64-bit words: 70 bits need (70 + 63) / 64 = 2 words, and the mask below
  // then keeps 70 % 64 = 6 bits of the last one.
  FWords.resize((static_cast<size_t>(Value) + 63) / 64, 0);
  // Bits beyond the new size read as clear if the set grows again.
  if (Value % 64 != 0 && !FWords.empty()) FWords.back() &= (uint64_t(1) << (Value % 64)) - 1;
  FSize = Value;
}

bool TBits::Bits(int32_t Index) const {
  if (Index < 0) throw EBitsError(LoadStr(SBitsIndexError));
  if (Index >= FSize) return false;
  return (FWords[static_cast<size_t>(Index) / 64] >> (Index % 64)) & 1;
}

void TBits::SetBits(int32_t Index, bool Value) {
  // INT32_MAX is refused because the size it would need, Index + 1, does not fit in an int32_t.
  if (Index < 0 || Index == INT32_MAX) throw EBitsError(LoadStr(SBitsIndexError));
  if (Index >= FSize) SetSize(Index + 1);
  uint64_t mask = uint64_t(1) << (Index % 64);
  if (Value)
    FWords[static_cast<size_t>(Index) / 64] |= mask;
  else
    FWords[static_cast<size_t>(Index) / 64] &= ~mask;
}

int32_t TBits::OpenBit() const {
  for (size_t w = 0; w < FWords.size(); ++w) {
    // A full word has no clear bit, so its 64 bits are skipped in one step.
    if (FWords[w] == ~uint64_t(0)) continue;
    for (int b = 0; b < 64; ++b) {
      int32_t index = static_cast<int32_t>(w * 64 + b);
      // The last word may reach past the size: with 70 bits all set, the first clear bit found is
      // 70, and the size is returned.
      if (index >= FSize) return FSize;
      if (!((FWords[w] >> b) & 1)) return index;
    }
  }
  return FSize;
}

// ---------------------------------------------------------------- TStrings

void TStrings::Check(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw EStringListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
}

const std::string& TStrings::Strings(int32_t Index) const {
  Check(Index);
  return FItems[static_cast<size_t>(Index)].S;
}

void TStrings::SetStrings(int32_t Index, const std::string& S) {
  Check(Index);
  FItems[static_cast<size_t>(Index)].S = S;
}

TObject* TStrings::Objects(int32_t Index) const {
  Check(Index);
  return FItems[static_cast<size_t>(Index)].O;
}

void TStrings::SetObjects(int32_t Index, TObject* Obj) {
  Check(Index);
  FItems[static_cast<size_t>(Index)].O = Obj;
}

int32_t TStrings::AddObject(const std::string& S, TObject* Obj) {
  FItems.push_back({S, Obj});
  return Count() - 1;
}

void TStrings::Insert(int32_t Index, const std::string& S) {
  if (Index < 0 || Index > Count()) throw EStringListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  FItems.insert(FItems.begin() + Index, Item{S, nullptr});
}

void TStrings::Delete(int32_t Index) {
  Check(Index);
  FItems.erase(FItems.begin() + Index);
}

int32_t TStrings::IndexOf(const std::string& S) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (SameText(FItems[i].S, S)) return static_cast<int32_t>(i);
  return -1;
}

std::string TStrings::Text() const {
  std::string r;
  for (const Item& i : FItems) r += i.S + "\n";
  return r;
}

// Each line end closes a line, so "a\r\n\nb" gives "a", "" and "b". Text after the last line end
// becomes a line only if it is not empty, which lets the output of Text, ending in a newline, come
// back without an extra empty string.
void TStrings::SetText(const std::string& Value) {
  FItems.clear();
  std::string line;
  for (size_t i = 0; i < Value.size(); ++i) {
    char c = Value[i];
    if (c == '\r' || c == '\n') {
      FItems.push_back({line, nullptr});
      line.clear();
      if (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) FItems.push_back({line, nullptr});
}

void TStrings::Assign(TPersistent* Source) {
  if (Source != nullptr && Source->InheritsFrom(TStrings::StaticClass())) {
    // The object pointers are copied along with the strings, so both lists then refer to the same
    // objects.
    FItems = static_cast<TStrings*>(Source)->FItems;
    return;
  }
  TPersistent::Assign(Source);
}

void TStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  FSorted = Value;
  if (Value) Sort();
}

int32_t TStringList::AddObject(const std::string& S, TObject* Obj) {
  if (!FSorted) return TStrings::AddObject(S, Obj);
  // upper_bound finds the place after strings that compare equal, so duplicates are kept in order
  // of arrival: adding "b" to "a", "b", "c" returns index 2.
  auto it = std::upper_bound(FItems.begin(), FItems.end(), S,
                             [](const std::string& s, const Item& i) { return CompareText(s, i.S) < 0; });
  it = FItems.insert(it, Item{S, Obj});
  return static_cast<int32_t>(it - FItems.begin());
}

void TStringList::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const Item& a, const Item& b) { return CompareText(a.S, b.S) < 0; });
}
