// The class library's StdCtrls unit, as far as used here: TButton, a push
// button that paints itself in the classic look (the emulation has no
// native button class).
#pragma once

#include "vcl/Controls.h"

class TButton : public TCustomControl {
  VCL_CLASS(TButton, TCustomControl)
 public:
  explicit TButton(TComponent* AOwner) : TButton(AOwner, StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b);

  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  // Given to the parent form as its ModalResult on a click.
  int32_t ModalResult() const { return FModalResult; }
  void SetModalResult(int32_t Value) { FModalResult = Value; }
  bool Pressed() const { return FPressed; }
  // A click as the user makes it: OnClick and the ModalResult.
  void Click() override;

 protected:
  TButton(TComponent* AOwner, TClass cls);
  void Paint() override;
  // The face between the frame and the caption (TBitBtn draws its glyph).
  virtual void PaintContent(TRect Rect);
  void WndProc(TMessage& Message) override;

 private:
  bool FDefault = false;
  bool FCancel = false;
  bool FPressed = false;
  int32_t FModalResult = 0;
};

void InitializeStdCtrls();
void FinalizeStdCtrls();

namespace stdctrls_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeStdCtrls(); }
  ~TUnitCounter() { FinalizeStdCtrls(); }
};
static const TUnitCounter UnitCounter;
}  // namespace stdctrls_detail
