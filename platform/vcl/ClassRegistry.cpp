/*
 * Maps class names to classes in one shared table, keyed by the upper-cased name so that lookups
 * ignore case. Registering fills it, GetClass answers null for an unknown name, and FindClass
 * builds on GetClass but raises instead.
 */
#include "vcl/ClassRegistry.h"

#include <map>

#include "vcl/SysUtils.h"

namespace {
// Created on the first call, so start-up code of other units can register classes whatever the
// order they are initialised in.
std::map<std::string, TClass>& Registry() {
  static std::map<std::string, TClass> registry;  // keyed by upper-cased name
  return registry;
}
}  // namespace

void RegisterClass(TClass AClass) {
  if (AClass == nullptr) return;
  auto& reg = Registry();
  std::string key = UpperCase(AClass->ClassName());
  auto it = reg.find(key);
  if (it != reg.end()) {
    if (it->second != AClass) throw EFilerError(Format(LoadStr(SDuplicateClass), {AClass->ClassName()}));
    return;
  }
  reg[key] = AClass;
}

// If one class raises, those before it in the list stay registered.
void RegisterClasses(std::initializer_list<TClass> AClasses) {
  for (TClass c : AClasses) RegisterClass(c);
}

void UnRegisterClass(TClass AClass) {
  if (AClass == nullptr) return;
  auto it = Registry().find(UpperCase(AClass->ClassName()));
  // The entry goes only if it holds this very class, so another class registered under the same
  // name is left in place.
  if (it != Registry().end() && it->second == AClass) Registry().erase(it);
}

TClass GetClass(const std::string& AClassName) {
  auto it = Registry().find(UpperCase(AClassName));
  return it == Registry().end() ? nullptr : it->second;
}

TClass FindClass(const std::string& AClassName) {
  TClass c = GetClass(AClassName);
  if (c == nullptr) throw EClassNotFound(Format(LoadStr(SClassNotFound), {AClassName}));
  return c;
}
