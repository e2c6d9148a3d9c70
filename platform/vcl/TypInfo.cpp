/*
 * Looks up enumeration values, integer constants, properties and methods by name, and decides
 * whether a property's value is written to a form. Class lookups climb through ClassParent and
 * return pointers into the lists held by each metaclass, which TPropListBuilder fills. Integer
 * names sit in one shared map, so a type's table must be registered before its names resolve.
 * Value and member names ignore case, but type names are map keys and must match exactly.
 */
#include "vcl/TypInfo.h"

#include "vcl/SysUtils.h"

int TEnumType::ValueOf(const std::string& name) const {
  for (size_t i = 0; i < Names.size(); ++i)
    if (SameText(Names[i], name)) return static_cast<int>(i);
  return -1;
}

std::string TEnumType::NameOf(int64_t value) const {
  if (value < 0 || value >= static_cast<int64_t>(Names.size())) return std::string();
  return Names[static_cast<size_t>(value)];
}

const TEnumType& BooleanType() {
  static const TEnumType type{"Boolean", {"False", "True"}};
  return type;
}

namespace {
std::map<std::string, std::vector<TIntConst>>& IntConstTables() {
  static std::map<std::string, std::vector<TIntConst>> tables;
  return tables;
}
}  // namespace

void RegisterIntegerConsts(const std::string& typeName, std::vector<TIntConst> consts) {
  // Registering a type name again replaces its whole table.
  IntConstTables()[typeName] = std::move(consts);
}

bool IdentToInt(const std::string& typeName, const std::string& ident, int32_t& value) {
  auto it = IntConstTables().find(typeName);
  if (it == IntConstTables().end()) return false;
  for (const TIntConst& c : it->second)
    if (SameText(c.Name, ident)) {
      value = c.Value;
      return true;
    }
  return false;
}

// When several names share a value, the first in the table wins. On failure ident is left as it
// was.
bool IntToIdent(const std::string& typeName, int32_t value, std::string& ident) {
  auto it = IntConstTables().find(typeName);
  if (it == IntConstTables().end()) return false;
  for (const TIntConst& c : it->second)
    if (c.Value == value) {
      ident = c.Name;
      return true;
    }
  return false;
}

// The Stored predicate can veto, but not force, writing. An ordinal without a default is written
// whatever its value.
bool TPropInfo::IsStoredValue(TObject* obj) const {
  if (Stored && !Stored(obj)) return false;
  switch (Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet:
    case tkInt64:
      return !HasDefault || GetOrd(obj) != Default;
    case tkLString:
    case tkString:
    case tkWString:
      return !GetStr(obj).empty();
    case tkFloat:
      return GetFloat(obj) != 0.0;
    case tkMethod:
      // An event is written as a method name, so a handler without one is left out.
      return IsMethodAssigned(obj) && !GetMethodName(obj).empty();
    case tkClass:
      return GetObject(obj) != nullptr;
    default:
      return false;
  }
}

TPropInfo& TPropListBuilder::Add(const char* name, TTypeKind kind, const char* typeName) {
  TPropInfo info;
  info.Name = name;
  info.Kind = kind;
  info.TypeName = typeName;
  FList.Props.push_back(std::move(info));
  // The reference points into a vector and is good until the next Add, which may move the
  // elements.
  return FList.Props.back();
}

void TPropListBuilder::ThrowIncompatible(const std::string& prop, const std::string& method) {
  throw EReadError("Method " + method + " is incompatible with property " + prop);
}

std::vector<const TPropInfo*> GetPropList(TClass cls) {
  std::vector<TClass> chain;
  for (TClass c = cls; c != nullptr; c = c->ClassParent()) chain.push_back(c);
  std::vector<const TPropInfo*> result;
  // The chain was built from the class upwards, so it is walked backwards to put ancestors first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const TPropInfo& p : (*it)->OwnProperties().Props) {
      bool replaced = false;
      for (const TPropInfo*& q : result)
        if (SameText(q->Name, p.Name)) {
          // Overwrites the ancestor's slot: A, B in the ancestor and B, C in the descendant give
          // A, the descendant's B, C.
          q = &p;
          replaced = true;
          break;
        }
      if (!replaced) result.push_back(&p);
    }
  }
  return result;
}

// Searches from the class upwards, so a republished property hides the ancestor's entry, as in
// GetPropList.
const TPropInfo* GetPropInfo(TClass cls, const std::string& name) {
  for (TClass c = cls; c != nullptr; c = c->ClassParent())
    for (const TPropInfo& p : c->OwnProperties().Props)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

const TMethodInfo* GetMethodInfo(TClass cls, const std::string& name) {
  for (TClass c = cls; c != nullptr; c = c->ClassParent())
    for (const TMethodInfo& m : c->OwnProperties().Methods)
      if (SameText(m.Name, name)) return &m;
  return nullptr;
}
