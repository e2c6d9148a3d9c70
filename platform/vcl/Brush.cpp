/*
 * Keeps a fill's colour, style and pattern bitmap, and turns them into a GDI brush only when
 * Handle() is read. The setters and Assign store their values and call Change(), which drops the
 * cached handle and then reports, so the next Handle() builds one from the new values. SetHandle
 * goes the other way: it takes in a finished brush and reads the fields back from it.
 */
#include "vcl/Brush.h"

#include "vcl/Bitmap.h"
#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

namespace {

const TEnumType& BrushStyleType() {
  static const TEnumType type{"TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                                              "bsBDiagonal", "bsCross", "bsDiagCross"}};
  return type;
}

}  // namespace

TBrush::~TBrush() { FreeHandle(); }

void TBrush::PublishProperties(TPropListBuilder& b) {
  b.Integer("Color", &TBrush::Color, &TBrush::SetColor, clWhite, "TColor");
  b.Enum("Style", &TBrush::Style, &TBrush::SetStyle, BrushStyleType(), bsSolid);
}

void TBrush::Assign(TPersistent* Source) {
  if (Source == nullptr || !Source->InheritsFrom(TBrush::StaticClass())) {
    TGraphicsObject::Assign(Source);
    return;
  }
  auto* src = static_cast<TBrush*>(Source);
  if (src == this) return;
  if (FColor == src->FColor && FStyle == src->FStyle && FBitmap == src->FBitmap) return;
  FColor = src->FColor;
  FStyle = src->FStyle;
  FBitmap = src->FBitmap;
  Change();
}

HBRUSH TBrush::Handle() {
  if (FHandle == nullptr) {
    LOGBRUSH lb{};
    lb.lbColor = ColorToColorRef(FColor);
    // A non-empty bitmap wins over FStyle; with an empty one the style decides.
    if (FBitmap != nullptr && !FBitmap->Empty()) {
      lb.lbStyle = BS_PATTERN;
      lb.lbHatch = reinterpret_cast<ULONG_PTR>(FBitmap->Handle());
    } else if (FStyle == bsSolid) {
      lb.lbStyle = BS_SOLID;
    } else if (FStyle == bsClear) {
      lb.lbStyle = BS_HOLLOW;
    } else {
      lb.lbStyle = BS_HATCHED;
      // Hatch numbers follow the order of the styles: bsFDiagonal is 4 and bsHorizontal 2, giving
      // 2, which is HS_FDIAGONAL.
      lb.lbHatch = static_cast<ULONG_PTR>(FStyle - bsHorizontal);
    }
    FHandle = CreateBrushIndirect(&lb);
  }
  return FHandle;
}

void TBrush::SetHandle(HBRUSH Value) {
  if (Value == FHandle) return;
  if (Value != nullptr) {
    LOGBRUSH lb{};
    // Checked before FreeHandle, so a bad handle raises with the brush unchanged.
    if (GetObjectA(Value, sizeof(lb), &lb) != static_cast<int>(sizeof(lb)))
      throw EInvalidGraphicOperation("Invalid brush handle");
    FreeHandle();
    FHandle = Value;
    FColor = static_cast<TColor>(lb.lbColor & 0xFFFFFF);
    FBitmap = nullptr;
    if (lb.lbStyle == BS_HOLLOW) FStyle = bsClear;
    else if (lb.lbStyle == BS_HATCHED && lb.lbHatch <= HS_DIAGCROSS)
      FStyle = static_cast<TBrushStyle>(bsHorizontal + static_cast<int>(lb.lbHatch));
    else FStyle = bsSolid;
  } else {
    FreeHandle();
  }
  // Changed() and not Change(), which would delete the brush just adopted. After a null Value the
  // colour and style stay, and the next Handle() builds from them.
  Changed();
}

void TBrush::FreeHandle() {
  if (FHandle != nullptr) {
    DeleteObject(FHandle);
    FHandle = nullptr;
  }
}

void TBrush::Change() {
  FreeHandle();
  Changed();
}

void TBrush::SetColor(TColor Value) {
  // The same colour still goes through on a bsClear brush, since it has to become bsSolid.
  if (Value == FColor && FStyle != bsClear) return;
  FColor = Value;
  // A colour makes a clear brush solid, as in the library.
  if (FStyle == bsClear) FStyle = bsSolid;
  Change();
}

void TBrush::SetStyle(TBrushStyle Value) {
  if (Value < bsSolid || Value > bsDiagCross)
    throw EInvalidGraphicOperation("Invalid brush style " + std::to_string(Value));
  if (Value == FStyle) return;
  FStyle = Value;
  Change();
}

void TBrush::SetBitmap(TBitmap* Value) {
  if (Value == FBitmap) return;
  FBitmap = Value;
  Change();
}
