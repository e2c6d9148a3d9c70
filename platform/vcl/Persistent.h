// TPersistent: objects that can be assigned to one another and streamed.
#pragma once

#include <string>

#include "vcl/System.h"

class TFiler;

class TPersistent : public TObject {
  VCL_CLASS(TPersistent, TObject)
 public:
  TPersistent() : TPersistent(StaticClass()) {}
  // Copies Source into this object: Source->AssignTo(this), or the
  // library's "Cannot assign a X to a Y" error (EConvertError).
  virtual void Assign(TPersistent* Source);
  // The object that owns this one for naming and streaming, or none.
  virtual TPersistent* GetOwner() { return nullptr; }
  virtual std::string GetNamePath();
  // Adds properties that are not published (TFiler::DefineProperty).
  virtual void DefineProperties(TFiler* Filer) { (void)Filer; }

 protected:
  explicit TPersistent(TClass cls) : TObject(cls) {}
  virtual void AssignTo(TPersistent* Dest);
  [[noreturn]] void AssignError(TPersistent* Source);
};
