// Published-property metadata (the library's run-time type information).
//
// Each class describes the properties it publishes, in streaming order, in
// its static PublishProperties(TPropListBuilder&); the metaclass keeps them
// (TMetaClass::OwnProperties) and GetPropList gives a class's whole list,
// ancestors first. A property has a name, a kind, a type name, typed access
// through the class's reader and writer, and a stored default: the writer
// leaves out an ordinal equal to its default, an empty string, a zero float,
// an unassigned event and a nil reference, and every property whose Stored
// predicate says no. A class that publishes a property again under the same
// name replaces the ancestor's entry in place.
//
// Published methods (the handlers that event properties in a form file name)
// are described in the same place with Method(name, &Class::Handler).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vcl/System.h"

enum TTypeKind {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64
};

// An enumeration type: its name and the names of its values by ordinal.
struct TEnumType {
  std::string TypeName;
  std::vector<std::string> Names;
  // The ordinal of a value name (case-insensitive), or -1.
  int ValueOf(const std::string& name) const;
  // The name of an ordinal, or "" when out of range.
  std::string NameOf(int64_t value) const;
};

// The Boolean type as an enumeration (False, True).
const TEnumType& BooleanType();

// Names for integer values of a type (colours "clRed", cursors "crDefault"):
// the writer writes a value that has a name as that identifier, the reader
// accepts the identifiers. Units register their tables by type name.
struct TIntConst {
  int32_t Value;
  const char* Name;
};
void RegisterIntegerConsts(const std::string& typeName, std::vector<TIntConst> consts);
bool IdentToInt(const std::string& typeName, const std::string& ident, int32_t& value);
bool IntToIdent(const std::string& typeName, int32_t value, std::string& ident);

// A method named in a form file, on its way to an event property.
struct TMethodBinding {
  std::string Name;
  TObject* Data = nullptr;        // the object the method belongs to (the root)
  std::any Target;                // a std::function of the event's signature, if typed
  std::function<void()> Generic;  // otherwise a handler that ignores the arguments
  bool Assigned() const { return Target.has_value() || static_cast<bool>(Generic); }
};

struct TPropInfo {
  std::string Name;
  TTypeKind Kind = tkUnknown;
  std::string TypeName;                // "Integer", "TColor", "Boolean", "TFont", "TNotifyEvent"
  const TEnumType* EnumType = nullptr; // tkEnumeration: the type; tkSet: the element type
  TClass PropClass = nullptr;          // tkClass: the declared class
  bool IsReference = false;            // tkClass: a component reference, not an owned nested object
  bool HasDefault = true;              // ordinals: whether Default applies ("nodefault" if not)
  int64_t Default = 0;
  int64_t MinValue = INT32_MIN;        // tkInteger: the range a reader accepts
  int64_t MaxValue = INT32_MAX;

  std::function<int64_t(TObject*)> GetOrd;          // integer, enumeration, Boolean, set (bit mask)
  std::function<void(TObject*, int64_t)> SetOrd;
  std::function<std::string(TObject*)> GetStr;
  std::function<void(TObject*, const std::string&)> SetStr;
  std::function<double(TObject*)> GetFloat;
  std::function<void(TObject*, double)> SetFloat;
  std::function<TObject*(TObject*)> GetObject;      // tkClass
  std::function<void(TObject*, TObject*)> SetObject;
  std::function<std::string(TObject*)> GetMethodName;  // tkMethod: "" when unassigned
  std::function<bool(TObject*)> IsMethodAssigned;
  std::function<void(TObject*, const TMethodBinding&)> SetMethod;
  std::function<bool(TObject*)> Stored;             // empty: always stored

  bool IsWritable() const {
    return SetOrd || SetStr || SetFloat || SetObject || SetMethod;
  }
  // Whether the writer stores the property's current value of obj.
  bool IsStoredValue(TObject* obj) const;
};

struct TMethodInfo {
  std::string Name;
  // Binds the method to an instance of the class: a std::function of the
  // method's signature (as std::any).
  std::function<std::any(TObject* self)> Bind;
};

class TPropList {
 public:
  std::vector<TPropInfo> Props;
  std::vector<TMethodInfo> Methods;
};

// The class's published properties, ancestors first (the streaming order).
std::vector<const TPropInfo*> GetPropList(TClass cls);
// The property of that name (case-insensitive) of the class or an ancestor, or none.
const TPropInfo* GetPropInfo(TClass cls, const std::string& name);
// The published method of that name of the class or an ancestor, or none.
const TMethodInfo* GetMethodInfo(TClass cls, const std::string& name);

// ---------------------------------------------------------------- builder

namespace typinfo_detail {
template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> { using type = C; };
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...) const> { using type = C; };

template <class V>
int64_t ToOrd(const V& v) {
  if constexpr (std::is_enum_v<V>) return static_cast<int64_t>(v);
  else if constexpr (std::is_same_v<V, bool>) return v ? 1 : 0;
  else if constexpr (std::is_integral_v<V>) return static_cast<int64_t>(v);
  else return static_cast<int64_t>(v.ToInt());  // Set<E>
}
template <class V>
V FromOrd(int64_t o) {
  if constexpr (std::is_enum_v<V>) return static_cast<V>(o);
  else if constexpr (std::is_same_v<V, bool>) return o != 0;
  else if constexpr (std::is_integral_v<V>) return static_cast<V>(o);
  else return V::FromInt(static_cast<uint64_t>(o));
}
}  // namespace typinfo_detail

// Collects the published properties and methods of one class, in order.
// Readers are const member functions; writers member functions taking the
// value (or nullptr for a read-only property); for a nested object the
// writer is usually an Assign.
class TPropListBuilder {
 public:
  explicit TPropListBuilder(TPropList& list) : FList(list) {}

  // Integer-like properties (Integer, Byte, Word, TColor, TShortCut, subranges).
  template <class Get, class Set>
  TPropInfo& Integer(const char* name, Get get, Set set, int64_t def = 0, const char* typeName = "Integer") {
    TPropInfo& p = Add(name, tkInteger, typeName);
    p.Default = def;
    BindOrd(p, get, set);
    return p;
  }
  template <class Get, class Set>
  TPropInfo& Enum(const char* name, Get get, Set set, const TEnumType& type, int64_t def) {
    TPropInfo& p = Add(name, tkEnumeration, type.TypeName.c_str());
    p.EnumType = &type;
    p.Default = def;
    BindOrd(p, get, set);
    return p;
  }
  template <class Get, class Set>
  TPropInfo& Boolean(const char* name, Get get, Set set, bool def) {
    return Enum(name, get, set, BooleanType(), def ? 1 : 0);
  }
  // A set property; the default is the bit mask of the default set.
  template <class Get, class Set>
  TPropInfo& SetOf(const char* name, Get get, Set set, const TEnumType& elementType, const char* typeName,
                   uint64_t def = 0) {
    TPropInfo& p = Add(name, tkSet, typeName);
    p.EnumType = &elementType;
    p.Default = static_cast<int64_t>(def);
    BindOrd(p, get, set);
    return p;
  }
  template <class Get, class Set>
  TPropInfo& String(const char* name, Get get, Set set) {
    using C = typename typinfo_detail::MemberClass<Get>::type;
    TPropInfo& p = Add(name, tkLString, "string");
    p.HasDefault = false;
    p.GetStr = [get](TObject* o) { return std::string((static_cast<C*>(o)->*get)()); };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.SetStr = [set](TObject* o, const std::string& v) { (static_cast<C*>(o)->*set)(v); };
    return p;
  }
  template <class Get, class Set>
  TPropInfo& Float(const char* name, Get get, Set set, const char* typeName = "Double") {
    using C = typename typinfo_detail::MemberClass<Get>::type;
    TPropInfo& p = Add(name, tkFloat, typeName);
    p.HasDefault = false;
    p.GetFloat = [get](TObject* o) { return static_cast<double>((static_cast<C*>(o)->*get)()); };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.SetFloat = [set](TObject* o, double v) { (static_cast<C*>(o)->*set)(v); };
    return p;
  }
  // An owned nested object (TFont, TZORSubMenu): written as dotted properties.
  template <class Get, class Set>
  TPropInfo& Object(const char* name, Get get, Set set, TClass cls) {
    TPropInfo& p = Add(name, tkClass, cls->ClassName().c_str());
    p.PropClass = cls;
    p.HasDefault = false;
    BindObject(p, get, set);
    return p;
  }
  // A reference to a component elsewhere (Images = ImageList1).
  template <class Get, class Set>
  TPropInfo& Reference(const char* name, Get get, Set set, TClass cls) {
    TPropInfo& p = Object(name, get, set, cls);
    p.IsReference = true;
    return p;
  }
  // An event property of type TEvent<Sig>.
  template <class Sig, class Get, class Set>
  TPropInfo& Event(const char* name, Get get, Set set, const char* typeName = "TNotifyEvent") {
    using C = typename typinfo_detail::MemberClass<Get>::type;
    TPropInfo& p = Add(name, tkMethod, typeName);
    p.HasDefault = false;
    p.GetMethodName = [get](TObject* o) {
      const TEvent<Sig>& e = (static_cast<C*>(o)->*get)();
      return e ? e.MethodName() : std::string();
    };
    p.IsMethodAssigned = [get](TObject* o) { return static_cast<bool>((static_cast<C*>(o)->*get)()); };
    p.SetMethod = [set, name = std::string(name)](TObject* o, const TMethodBinding& m) {
      TEvent<Sig> e;
      if (const auto* fn = std::any_cast<std::function<Sig>>(&m.Target)) {
        e = TEvent<Sig>(*fn);
        e = WithName(e, m);
      } else if (m.Target.has_value()) {
        ThrowIncompatible(name, m.Name);
      } else if (m.Generic) {
        e = TEvent<Sig>::Generic(m.Generic, m.Name, m.Data);
      }
      (static_cast<C*>(o)->*set)(e);
    };
    return p;
  }
  // A published method that event properties in a form file can name.
  template <class C, class R, class... A>
  void Method(const char* name, R (C::*method)(A...)) {
    TMethodInfo m;
    m.Name = name;
    m.Bind = [method](TObject* self) -> std::any {
      C* obj = static_cast<C*>(self);
      return std::function<R(A...)>([obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); });
    };
    FList.Methods.push_back(std::move(m));
  }

 private:
  TPropInfo& Add(const char* name, TTypeKind kind, const char* typeName);

  template <class Get, class Set>
  static void BindOrd(TPropInfo& p, Get get, Set set) {
    using C = typename typinfo_detail::MemberClass<Get>::type;
    using V = std::decay_t<decltype((std::declval<C*>()->*get)())>;
    p.GetOrd = [get](TObject* o) { return typinfo_detail::ToOrd<V>((static_cast<C*>(o)->*get)()); };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.SetOrd = [set](TObject* o, int64_t v) { (static_cast<C*>(o)->*set)(typinfo_detail::FromOrd<V>(v)); };
  }
  template <class Get, class Set>
  static void BindObject(TPropInfo& p, Get get, Set set) {
    using C = typename typinfo_detail::MemberClass<Get>::type;
    using V = std::remove_pointer_t<std::decay_t<decltype((std::declval<C*>()->*get)())>>;
    p.GetObject = [get](TObject* o) -> TObject* { return (static_cast<C*>(o)->*get)(); };
    if constexpr (!std::is_null_pointer_v<Set>)
      p.SetObject = [set](TObject* o, TObject* v) { (static_cast<C*>(o)->*set)(static_cast<V*>(v)); };
  }
  template <class E>
  static E WithName(E e, const TMethodBinding& m) {
    e.SetMethodName(m.Name);
    e.SetData(m.Data);
    return e;
  }
  [[noreturn]] static void ThrowIncompatible(const std::string& prop, const std::string& method);

  TPropList& FList;
};
