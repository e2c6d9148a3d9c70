/*
 * Routes an assignment through both objects: Assign asks the source's AssignTo, and where neither
 * class overrides its part, the error names both.
 */
#include "vcl/Persistent.h"

#include "vcl/SysUtils.h"

void TPersistent::Assign(TPersistent* Source) {
  if (Source != nullptr)
    Source->AssignTo(this);
  else
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
  std::string sourceName = Source != nullptr ? Source->ClassName() : std::string("nil");
  throw EConvertError(Format(LoadStr(SAssignError), {sourceName, ClassName()}));
}

// The path starts at the outermost owner, and an empty owner path adds no dot.
std::string TPersistent::GetNamePath() {
  std::string path;
  if (TPersistent* owner = GetOwner()) {
    path = owner->GetNamePath();
    if (!path.empty()) path += ".";
  }
  return path + ClassName();
}
