// TPanel: bevels, border and caption.
#include "vcl/ControlProps.h"
#include "vcl/ExtCtrls.h"
#include "win32/WinUser.h"

const TEnumType& AlignmentType() {
  static const TEnumType type{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
  return type;
}

const TEnumType& BevelCutType() {
  static const TEnumType type{"TBevelCut", {"bvNone", "bvLowered", "bvRaised"}};
  return type;
}

void TPanel::PublishProperties(TPropListBuilder& b) {
  control_props::PublishCommon(b, clBtnFace, true);
  b.Enum("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment, AlignmentType(), taCenter);
  b.Enum("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner, BevelCutType(), bvNone);
  b.Enum("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, BevelCutType(), bvRaised);
  b.Integer("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1);
  b.Integer("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth, 0);
  control_props::PublishWinControl(b, false);
}

TCustomPanel::TCustomPanel(TComponent* AOwner, TClass cls) : TCustomControl(AOwner, cls) {
  SetControlStyle(ControlStyle() << csAcceptsControls << csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetAlignment(TAlignment Value) {
  // Only the caption moves, so a repaint is enough and the children keep their places.
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  // Turning a bevel on or off changes InnerRect, so the children are laid out again.
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelWidth(int32_t Value) {
  // Clamping comes before the comparison: setting 0 on a panel whose width is already 1 counts as
  // no change and causes no layout or repaint.
  if (Value < 1) Value = 1;
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Realign();
  Invalidate();
}

void TCustomPanel::SetBorderWidth(int32_t Value) {
  if (Value < 0) Value = 0;
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  Realign();
  Invalidate();
}

// The area inside border and bevels, which Paint reaches by the same steps. With both bevels on,
// BevelWidth 1 and BorderWidth 2, the inset is 2 + 1 + 1 = 4, so a 185 by 41 client area leaves
// 177 by 33.
TRect TCustomPanel::InnerRect() {
  TRect r = GetClientRect();
  int32_t inset = FBorderWidth;
  if (FBevelOuter != bvNone) inset += FBevelWidth;
  if (FBevelInner != bvNone) inset += FBevelWidth;
  InflateRect(&r, -inset, -inset);
  return r;
}

void TCustomPanel::AlignControls(TRect& Rect) {
  // The rectangle passed in is replaced, which keeps aligned children off the bevels and the
  // border.
  Rect = InnerRect();
  TCustomControl::AlignControls(Rect);
}

namespace {
// A bevel of Width pixels: light on the top-left for a raised cut, dark
// for a lowered one.
void Bevel(TCanvas* canvas, TRect& r, TBevelCut cut, int32_t width) {
  // r stays as it is here, just as InnerRect adds nothing for bvNone.
  if (cut == bvNone) return;
  TColor topLeft = cut == bvRaised ? clBtnHighlight : clBtnShadow;
  TColor bottomRight = cut == bvRaised ? clBtnShadow : clBtnHighlight;
  // Each pass draws a ring one pixel wide and shrinks r, which the caller gets back by reference.
  // GDI lines leave out their end pixel, so each corner belongs to the line that starts there, and
  // the bottom-left one keeps the top-left colour.
  for (int32_t i = 0; i < width; ++i) {
    canvas->Pen()->SetColor(topLeft);
    canvas->MoveTo(r.left, r.bottom - 1);
    canvas->LineTo(r.left, r.top);
    canvas->LineTo(r.right - 1, r.top);
    canvas->Pen()->SetColor(bottomRight);
    canvas->LineTo(r.right - 1, r.bottom - 1);
    canvas->LineTo(r.left, r.bottom - 1);
    InflateRect(&r, -1, -1);
  }
}
}  // namespace

void TCustomPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = GetClientRect();
  Bevel(canvas, r, FBevelOuter, FBevelWidth);
  InflateRect(&r, -FBorderWidth, -FBorderWidth);
  Bevel(canvas, r, FBevelInner, FBevelWidth);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  if (Caption().empty()) return;
  const SIZE size = canvas->TextExtent(Caption());
  // Centred unless one of the next two lines replaces x. With r from 1 to 184 and text 40 wide, x
  // is 1 + 143 / 2 = 72; right-justified it is 184 - 2 - 40 = 142.
  int32_t x = r.left + (r.Width() - size.cx) / 2;
  if (FAlignment == taLeftJustify) x = r.left + 2;
  if (FAlignment == taRightJustify) x = r.right - 2 - size.cx;
  canvas->TextRect(r, x, r.top + (r.Height() - size.cy) / 2, Caption());
}

namespace {
int& ExtCtrlsCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

void InitializeExtCtrls() {
  if (ExtCtrlsCounter()++ == 0) RegisterClasses({TPanel::StaticClass()});
}

void FinalizeExtCtrls() {
  // The test for a positive count comes first, so a surplus call neither drives the counter below
  // zero nor unregisters the class again.
  if (ExtCtrlsCounter() > 0 && --ExtCtrlsCounter() == 0) UnRegisterClass(TPanel::StaticClass());
}
