// The class library's Buttons unit, as far as used here: TBitBtn, a push
// button with a glyph.
#pragma once

#include "vcl/StdCtrls.h"

class TBitmap;

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

const TEnumType& BitBtnKindType();
const TEnumType& ButtonLayoutType();

// Modal results the kinds give (mrNone .. mrAll).
enum : int32_t { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8 };

class TBitBtn : public TButton {
  VCL_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* AOwner) : TBitBtn(AOwner, StaticClass()) {}
  ~TBitBtn() override;
  static void PublishProperties(TPropListBuilder& b);

  // The picture (its bottom-left pixel's colour is transparent); with
  // NumGlyphs > 1 the first of the side-by-side images is used, the second
  // while disabled.
  TBitmap* Glyph() const { return FGlyph; }
  void SetGlyph(TBitmap* Value);
  int32_t NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int32_t Value);
  // Setting a kind other than bkCustom gives the kind's caption and modal
  // result (the library's standard buttons).
  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind Value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout Value);
  int32_t Margin() const { return FMargin; }
  void SetMargin(int32_t Value);
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t Value);

 protected:
  TBitBtn(TComponent* AOwner, TClass cls);
  void PaintContent(TRect Rect) override;

 private:
  void GlyphChanged(TObject* Sender);
  TBitmap* FGlyph = nullptr;
  int32_t FNumGlyphs = 1;
  TBitBtnKind FKind = bkCustom;
  TButtonLayout FLayout = blGlyphLeft;
  int32_t FMargin = -1;
  int32_t FSpacing = 4;
};

void InitializeButtons();
void FinalizeButtons();

namespace buttons_detail {
struct TUnitCounter {
  TUnitCounter() { InitializeButtons(); }
  ~TUnitCounter() { FinalizeButtons(); }
};
static const TUnitCounter UnitCounter;
}  // namespace buttons_detail
