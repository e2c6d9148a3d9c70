/*
 * Hands out one shared record per type, so that callers can compare types by pointer. A property
 * with a class is looked up by that class, others by kind and name. A record not found in the
 * shared deque is appended and stays there.
 */
#include "ide/DesignTypeInfo.h"

#include <deque>

namespace {

std::deque<TTypeInfo>& Interned() {
  static std::deque<TTypeInfo> records;  // a deque keeps the addresses stable
  return records;
}

TTypeKind Family(TTypeKind kind) { return kind == tkString ? tkLString : kind; }

}  // namespace

PTypeInfo ClassTypeInfo(TClass AClass) {
  if (AClass == nullptr) return nullptr;
  for (const TTypeInfo& t : Interned())
    if (t.Kind == tkClass && t.ClassType == AClass) return &t;
  Interned().push_back(TTypeInfo{tkClass, AClass->ClassName(), AClass});
  return &Interned().back();
}

// A class name that is not registered gets a record without ClassType, which TypeMatches accepts
// only by the same pointer.
PTypeInfo NamedTypeInfo(TTypeKind Kind, const std::string& Name) {
  if (Kind == tkClass) {
    // A class type by name: the registered class of that name, if any.
    if (TClass cls = GetClass(Name)) return ClassTypeInfo(cls);
  }
  const TTypeKind family = Family(Kind);
  for (const TTypeInfo& t : Interned())
    if (t.Kind == family && t.ClassType == nullptr && SameText(t.Name, Name)) return &t;
  Interned().push_back(TTypeInfo{family, Name, nullptr});
  return &Interned().back();
}

PTypeInfo PropTypeInfo(const TPropInfo* PropInfo) {
  if (PropInfo == nullptr) return nullptr;
  if (PropInfo->Kind == tkClass && PropInfo->PropClass != nullptr) return ClassTypeInfo(PropInfo->PropClass);
  return NamedTypeInfo(PropInfo->Kind, PropInfo->TypeName);
}

bool TypeMatches(PTypeInfo PropType, PTypeInfo Registered) {
  if (PropType == nullptr || Registered == nullptr) return false;
  if (PropType == Registered) return true;
  // Inheritance counts in one direction: a property of a derived class fits a registration for its
  // ancestor, not the reverse.
  return PropType->Kind == tkClass && Registered->Kind == tkClass && PropType->ClassType != nullptr &&
         Registered->ClassType != nullptr && PropType->ClassType->InheritsFrom(Registered->ClassType);
}
