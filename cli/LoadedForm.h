// The form that a form file is read into.
//
// It is a plain TForm except for its FormStyle: the style the file gives is
// kept (and written back) but the window stays a normal top-level form, so
// that an MDI child or frame form can be shown on its own, without the MDI
// frame it would need.
#pragma once

#include "vcl/Forms.h"

namespace cli {

class TLoadedForm : public TForm {
  VCL_CLASS(TLoadedForm, TForm)
 public:
  explicit TLoadedForm(TComponent* AOwner) : TLoadedForm(AOwner, StaticClass()) {}

  // Republishes FormStyle with the stored value.
  static void PublishProperties(TPropListBuilder& b);

  TFormStyle StoredFormStyle() const { return FStoredFormStyle; }
  void SetStoredFormStyle(TFormStyle Value) { FStoredFormStyle = Value; }

 protected:
  TLoadedForm(TComponent* AOwner, TClass cls) : TForm(AOwner, cls) {}

 private:
  TFormStyle FStoredFormStyle = fsNormal;
};

}  // namespace cli
