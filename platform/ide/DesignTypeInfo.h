// Type information as the design-time interfaces use it: the type of a
// property that a property editor is registered for.
//
// A type is its kind and its name ("string", "Integer", "TColor", "TFont");
// a class type also carries its metaclass. Type records are interned: one
// record per kind and name (per class for class types), so two records of
// the same type compare equal as pointers.
#pragma once

#include <string>

#include "vcl/Classes.h"

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  std::string Name;
  TClass ClassType = nullptr;  // tkClass only
};
typedef const TTypeInfo* PTypeInfo;

// The record of a class type.
PTypeInfo ClassTypeInfo(TClass AClass);
// The record of a named type of the given kind (names compare without
// regard to case; tkString and tkLString are one kind here).
PTypeInfo NamedTypeInfo(TTypeKind Kind, const std::string& Name);
// The type of a published property.
PTypeInfo PropTypeInfo(const TPropInfo* PropInfo);

// The type information of a C++ type, as the library's TypeInfo(T):
// AnsiString gives "string", bool "Boolean", int32_t "Integer", double
// "Double", a class with metadata its class type.
template <class T>
PTypeInfo TypeInfoOf() {
  if constexpr (std::is_same_v<T, std::string>)
    return NamedTypeInfo(tkLString, "string");
  else if constexpr (std::is_same_v<T, bool>)
    return NamedTypeInfo(tkEnumeration, "Boolean");
  else if constexpr (std::is_same_v<T, double>)
    return NamedTypeInfo(tkFloat, "Double");
  else if constexpr (std::is_integral_v<T>)
    return NamedTypeInfo(tkInteger, "Integer");
  else
    return ClassTypeInfo(T::StaticClass());
}

// __typeinfo(T) as in the class library's C++ dialect.
#define __typeinfo(T) (TypeInfoOf<T>())

// True when a property of type PropType is of type Registered: the same
// type, or, for classes, a class that inherits from the registered one.
bool TypeMatches(PTypeInfo PropType, PTypeInfo Registered);
