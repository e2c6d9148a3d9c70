// The class library's ExtCtrls unit, as far as used here: TPanel.
#pragma once

#include "vcl/Controls.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised };

const TEnumType& AlignmentType();
const TEnumType& BevelCutType();

// A container with a bevelled frame and a caption drawn in its middle.
class TCustomPanel : public TCustomControl {
  VCL_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* AOwner) : TCustomPanel(AOwner, StaticClass()) {}

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int32_t Value);
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t Value);
  // The client area less the bevels and the border.
  TRect InnerRect();

 protected:
  TCustomPanel(TComponent* AOwner, TClass cls);
  void Paint() override;
  void AlignControls(TRect& Rect) override;

 private:
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int32_t FBevelWidth = 1;
  int32_t FBorderWidth = 0;
};

class TPanel : public TCustomPanel {
  VCL_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* AOwner) : TPanel(AOwner, StaticClass()) {}
  static void PublishProperties(TPropListBuilder& b);

 protected:
  TPanel(TComponent* AOwner, TClass cls) : TCustomPanel(AOwner, cls) {}
};

void InitializeExtCtrls();
void FinalizeExtCtrls();

namespace extctrls_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeExtCtrls(); }
  ~TUnitCounter() { FinalizeExtCtrls(); }
};
static const TUnitCounter UnitCounter;
}  // namespace extctrls_detail
