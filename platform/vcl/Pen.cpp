/*
 * Keeps a pen's colour, style, width and mode, and creates the GDI pen from them only when Handle
 * is called. Changing the colour, style or width drops the cached pen through Change, so the next
 * Handle call builds a new one. The mode stays outside the GDI pen and is given out as a code by
 * Rop2. The name lists and code tables are indexed by enum value, so their order must follow the
 * enums.
 */
#include "vcl/Pen.h"

#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

namespace {

const TEnumType& PenModeType() {
  static const TEnumType type{"TPenMode",
                              {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
                               "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask",
                               "pmNotMask", "pmXor", "pmNotXor"}};
  return type;
}

const TEnumType& PenStyleType() {
  static const TEnumType type{
      "TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};
  return type;
}

const int kPenStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};

// Indexed by TPenMode: pmCopy is 4 and picks R2_COPYPEN.
const int kPenModes[] = {R2_BLACK,       R2_WHITE,      R2_NOP,        R2_NOT,        R2_COPYPEN,    R2_NOTCOPYPEN,
                         R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN,  R2_NOTMERGEPEN,
                         R2_MASKPEN,     R2_NOTMASKPEN, R2_XORPEN,     R2_NOTXORPEN};

}  // namespace

TPen::~TPen() { FreeHandle(); }

void TPen::PublishProperties(TPropListBuilder& b) {
  b.Integer("Color", &TPen::Color, &TPen::SetColor, clBlack, "TColor");
  b.Enum("Mode", &TPen::Mode, &TPen::SetMode, PenModeType(), pmCopy);
  b.Enum("Style", &TPen::Style, &TPen::SetStyle, PenStyleType(), psSolid);
  b.Integer("Width", &TPen::Width, &TPen::SetWidth, 1);
}

void TPen::Assign(TPersistent* Source) {
  // A null source or one that is not a pen is left to the base class.
  if (Source == nullptr || !Source->InheritsFrom(TPen::StaticClass())) {
    TGraphicsObject::Assign(Source);
    return;
  }
  auto* src = static_cast<TPen*>(Source);
  if (src == this) return;
  if (FColor == src->FColor && FMode == src->FMode && FStyle == src->FStyle && FWidth == src->FWidth) return;
  // This has to be worked out before the fields are overwritten. When only the mode differs, the
  // existing GDI pen still fits and is kept.
  bool sameHandle = FColor == src->FColor && FStyle == src->FStyle && FWidth == src->FWidth;
  FColor = src->FColor;
  FMode = src->FMode;
  FStyle = src->FStyle;
  FWidth = src->FWidth;
  if (!sameHandle) FreeHandle();
  Changed();
}

HPEN TPen::Handle() {
  if (FHandle == nullptr) {
    LOGPEN lp{};
    lp.lopnStyle = static_cast<UINT>(kPenStyles[FStyle]);
    // GDI takes the width from x and ignores y.
    lp.lopnWidth = POINT{FWidth, 0};
    lp.lopnColor = ColorToColorRef(FColor);
    FHandle = CreatePenIndirect(&lp);
  }
  return FHandle;
}

void TPen::SetHandle(HPEN Value) {
  if (Value == FHandle) return;
  if (Value != nullptr) {
    LOGPEN lp{};
    // The new handle is checked before the old one is freed, so a bad handle raises with the pen
    // unchanged.
    if (GetObjectA(Value, sizeof(lp), &lp) != static_cast<int>(sizeof(lp)))
      throw EInvalidGraphicOperation("Invalid pen handle");
    FreeHandle();
    FHandle = Value;
    FColor = static_cast<TColor>(lp.lopnColor & 0xFFFFFF);
    FWidth = lp.lopnWidth.x;
    // psSolid remains when the style matches no table entry. For PS_DOT the loop stops changing
    // FStyle after index 2, psDot.
    FStyle = psSolid;
    for (int s = psSolid; s <= psInsideFrame; ++s)
      if (kPenStyles[s] == static_cast<int>(lp.lopnStyle & PS_STYLE_MASK)) FStyle = static_cast<TPenStyle>(s);
  } else {
    // A null handle drops the pen but keeps colour, style and width, so the next Handle call
    // builds a pen from them.
    FreeHandle();
  }
  Changed();
}

int TPen::Rop2() const { return kPenModes[FMode]; }

void TPen::FreeHandle() {
  if (FHandle != nullptr) {
    // An adopted pen is deleted here too, so the code that passed it to SetHandle must not delete
    // it.
    DeleteObject(FHandle);
    FHandle = nullptr;
  }
}

void TPen::Change() {
  FreeHandle();
  Changed();
}

void TPen::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Change();
}

void TPen::SetMode(TPenMode Value) {
  // The value indexes kPenModes in Rop2, so a number cast from outside the enum has to be stopped
  // here.
  if (Value < pmBlack || Value > pmNotXor) throw EInvalidGraphicOperation("Invalid pen mode " + std::to_string(Value));
  if (Value == FMode) return;
  FMode = Value;
  Changed();  // the mode is the canvas's ROP2, not part of the GDI pen
}

void TPen::SetStyle(TPenStyle Value) {
  if (Value < psSolid || Value > psInsideFrame)
    throw EInvalidGraphicOperation("Invalid pen style " + std::to_string(Value));
  if (Value == FStyle) return;
  FStyle = Value;
  Change();
}

void TPen::SetWidth(int32_t Value) {
  if (Value == FWidth) return;
  FWidth = Value;
  Change();
}
