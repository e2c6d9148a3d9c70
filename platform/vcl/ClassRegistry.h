// The class registry: classes that form files may name.
#pragma once

#include <initializer_list>
#include <string>

#include "vcl/System.h"

// Registers a class by its name; registering the same class again does
// nothing, another class of the same name raises EFilerError.
void RegisterClass(TClass AClass);
void RegisterClasses(std::initializer_list<TClass> AClasses);
void UnRegisterClass(TClass AClass);
// The registered class of that name (case-insensitive), or none.
TClass GetClass(const std::string& AClassName);
// The registered class of that name; raises EClassNotFound "Class X not found".
TClass FindClass(const std::string& AClassName);
