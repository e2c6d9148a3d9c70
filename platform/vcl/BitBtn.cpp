// TBitBtn: a push button with a glyph.
#include "vcl/Buttons.h"
#include "vcl/ControlProps.h"
#include "vcl/Forms.h"
#include "win32/WinUser.h"

const TEnumType& BitBtnKindType() {
  static const TEnumType type{"TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                                              "bkAbort", "bkRetry", "bkIgnore", "bkAll"}};
  return type;
}

const TEnumType& ButtonLayoutType() {
  static const TEnumType type{"TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
  return type;
}

// ---------------------------------------------------------------- TBitBtn

namespace {
struct KindInfo {
  const char* Caption;
  int32_t ModalResult;
};
// Indexed by TBitBtnKind, so the rows must keep the order of the names in BitBtnKindType, eleven
// in both. Rows with mrNone, such as "&Help" and "&Close", give the button no modal result.
const KindInfo kKinds[] = {{"", mrNone},       {"OK", mrOk},         {"Cancel", mrCancel}, {"&Help", mrNone},
                           {"&Yes", mrYes},    {"&No", mrNo},        {"&Close", mrNone},   {"Abort", mrAbort},
                           {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll}};
}  // namespace

void TBitBtn::PublishProperties(TPropListBuilder& b) {
  b.Object("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph, TBitmap::StaticClass());
  b.Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, BitBtnKindType(), bkCustom);
  b.Enum("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout, ButtonLayoutType(), blGlyphLeft);
  b.Integer("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin, -1);
  b.Integer("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1, "TNumGlyphs");
  b.Integer("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4);
}

TBitBtn::TBitBtn(TComponent* AOwner, TClass cls) : TButton(AOwner, cls) {
  FGlyph = new TBitmap;
  FGlyph->SetOnChange(TNotifyEvent(this, &TBitBtn::GlyphChanged));
}

TBitBtn::~TBitBtn() {
  // The window goes first, so no paint message can reach PaintContent once the glyph is deleted.
  // Clearing the event keeps the bitmap from calling back into a button that is being destroyed.
  DestroyHandle();
  FGlyph->SetOnChange(TNotifyEvent());
  delete FGlyph;
  FGlyph = nullptr;
}

// The button keeps its own bitmap and does not store Value. The repaint comes through the bitmap's
// change event and GlyphChanged.
void TBitBtn::SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }

void TBitBtn::GlyphChanged(TObject*) { Invalidate(); }

void TBitBtn::SetNumGlyphs(int32_t Value) {
  // 0 becomes 1 and 7 becomes 4. The lower limit also keeps PaintContent from dividing by zero.
  Value = Value < 1 ? 1 : (Value > 4 ? 4 : Value);
  if (FNumGlyphs == Value) return;
  FNumGlyphs = Value;
  Invalidate();
}

void TBitBtn::SetKind(TBitBtnKind Value) {
  if (FKind == Value) return;
  FKind = Value;
  // During loading only the kind is stored, so a caption or modal result read from the form file
  // is not overwritten. Otherwise bkYes, for example, sets "&Yes", mrYes and Default.
  if (Value != bkCustom && !ComponentState().Contains(csLoading)) {
    SetCaption(kKinds[Value].Caption);
    SetModalResult(kKinds[Value].ModalResult);
    if (Value == bkOK || Value == bkYes) SetDefault(true);
    if (Value == bkCancel || Value == bkNo) SetCancel(true);
  }
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TBitBtn::SetMargin(int32_t Value) {
  // -1 centres the content; lower values are ignored, not raised to -1.
  if (FMargin == Value || Value < -1) return;
  FMargin = Value;
  Invalidate();
}

void TBitBtn::SetSpacing(int32_t Value) {
  if (FSpacing == Value) return;
  FSpacing = Value;
  Invalidate();
}

// Places glyph and caption as one block along the layout's direction. Take a 100 pixel wide Rect,
// a 32 pixel bitmap with two glyphs, a 30 pixel caption and spacing 4: the glyph is 16 wide, the
// total 50 and start 25. With blGlyphLeft the glyph begins at 25 and the text at 45; with
// blGlyphRight the text begins at 25 and the glyph at 59. A margin of 0 or more replaces the
// centring and counts from the glyph's side.
void TBitBtn::PaintContent(TRect Rect) {
  TCanvas* canvas = Canvas();
  const int32_t glyphWidth = FGlyph->Empty() ? 0 : FGlyph->Width() / FNumGlyphs;
  const int32_t glyphHeight = FGlyph->Empty() ? 0 : FGlyph->Height();
  SIZE text{0, 0};
  if (!Caption().empty()) {
    RECT measure{0, 0, 0, 0};
    DrawTextA(canvas->Handle(), Caption().c_str(), static_cast<int>(Caption().size()), &measure,
              DT_CALCRECT | DT_SINGLELINE);
    text.cx = measure.right;
    text.cy = measure.bottom;
  }
  const bool horizontal = FLayout == blGlyphLeft || FLayout == blGlyphRight;
  // Counts only when both parts are there; otherwise a lone glyph or caption would be off centre.
  const int32_t spacing = (glyphWidth > 0 && text.cx > 0) ? FSpacing : 0;
  const int32_t total = horizontal ? glyphWidth + spacing + text.cx : glyphHeight + spacing + text.cy;
  const int32_t extent = horizontal ? Rect.Width() : Rect.Height();
  const int32_t start = FMargin >= 0 ? FMargin : (extent - total) / 2;
  TPoint glyphAt, textAt;
  if (horizontal) {
    int32_t gy = Rect.top + (Rect.Height() - glyphHeight) / 2, ty = Rect.top + (Rect.Height() - text.cy) / 2;
    if (FLayout == blGlyphLeft) {
      glyphAt = TPoint(Rect.left + start, gy);
      textAt = TPoint(Rect.left + start + glyphWidth + spacing, ty);
    } else {
      textAt = TPoint(Rect.right - start - glyphWidth - spacing - text.cx, ty);
      glyphAt = TPoint(Rect.right - start - glyphWidth, gy);
    }
  } else {
    int32_t gx = Rect.left + (Rect.Width() - glyphWidth) / 2, tx = Rect.left + (Rect.Width() - text.cx) / 2;
    if (FLayout == blGlyphTop) {
      glyphAt = TPoint(gx, Rect.top + start);
      textAt = TPoint(tx, Rect.top + start + glyphHeight + spacing);
    } else {
      textAt = TPoint(tx, Rect.bottom - start - glyphHeight - spacing - text.cy);
      glyphAt = TPoint(gx, Rect.bottom - start - glyphHeight);
    }
  }
  if (glyphWidth > 0) {
    // The bottom-left pixel's colour is transparent.
    const int32_t index = (!Enabled() && FNumGlyphs > 1) ? 1 : 0;
    TCanvas* source = FGlyph->Canvas();
    const TColor transparent = source->Pixels(0, glyphHeight - 1);
    for (int32_t y = 0; y < glyphHeight; ++y)
      for (int32_t x = 0; x < glyphWidth; ++x) {
        // With two glyphs of 16 pixels, a disabled button reads columns 16 to 31 and an enabled
        // one 0 to 15. The transparent colour is taken from the first glyph in both cases.
        TColor c = source->Pixels(index * glyphWidth + x, y);
        if (c != transparent) canvas->SetPixels(glyphAt.x + x, glyphAt.y + y, c);
      }
  }
  if (text.cx > 0) {
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->SetColor(Enabled() ? clBtnText : clGrayText);
    RECT r{textAt.x, textAt.y, textAt.x + text.cx, textAt.y + text.cy};
    DrawTextA(canvas->Handle(), Caption().c_str(), static_cast<int>(Caption().size()), &r, DT_SINGLELINE);
  }
}

// ---------------------------------------------------------------- start-up

namespace {
int& ButtonsCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

// Calls are counted: the first registers the class, and only the FinalizeButtons that brings the
// count back to 0 removes it. After two initialisations, one finalisation leaves it registered. A
// finalisation at 0 does nothing, so the count can't become negative.
void InitializeButtons() {
  if (ButtonsCounter()++ == 0) RegisterClasses({TBitBtn::StaticClass()});
}

void FinalizeButtons() {
  if (ButtonsCounter() > 0 && --ButtonsCounter() == 0) UnRegisterClass(TBitBtn::StaticClass());
}
