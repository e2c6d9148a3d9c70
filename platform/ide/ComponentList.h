// TComponentList: the list of components a designer selection is passed in.
// It refers to the components; it owns none of them.
#pragma once

#include <vector>

#include "vcl/Classes.h"

class TComponentList : public TObject {
  VCL_CLASS(TComponentList, TObject)
 public:
  TComponentList() : TObject(StaticClass()) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t GetCount() const { return Count(); }
  // The component at Index; raises EListError "List index out of bounds (n)".
  TComponent* Items(int32_t Index) const;
  TComponent* GetItem(int32_t Index) const { return Items(Index); }
  int32_t Add(TComponent* Item);
  void Insert(int32_t Index, TComponent* Item);
  void Delete(int32_t Index);
  int32_t Remove(TComponent* Item);
  int32_t IndexOf(const TComponent* Item) const;
  bool Contains(const TComponent* Item) const { return IndexOf(Item) >= 0; }
  void Clear() { FItems.clear(); }
  // Same components in the same order.
  bool Equals(const TComponentList* Other) const;
  const std::vector<TComponent*>& ToVector() const { return FItems; }

 private:
  void Check(int32_t Index) const;
  std::vector<TComponent*> FItems;
};
