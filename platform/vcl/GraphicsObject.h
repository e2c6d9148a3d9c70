// TGraphicsObject: the base of the drawing tools (TFont, TBrush, TPen) and
// of settings objects that report every change through OnChange.
#pragma once

#include "vcl/Persistent.h"
#include "vcl/System.h"

class TGraphicsObject : public TPersistent {
  VCL_CLASS(TGraphicsObject, TPersistent)
 public:
  TGraphicsObject() : TGraphicsObject(StaticClass()) {}

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

 protected:
  explicit TGraphicsObject(TClass cls) : TPersistent(cls) {}
  // Fires OnChange (with this object as sender) when it is assigned.
  virtual void Changed();

 private:
  TNotifyEvent FOnChange;
};
