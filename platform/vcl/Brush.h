// TBrush: the fill of a canvas, with a GDI brush handle made on demand.
// A brush with a Bitmap set paints that bitmap as a pattern (the brush
// refers to the bitmap, it does not own it). Setting a colour on a bsClear
// brush makes it bsSolid, as in the library. Setters report (OnChange) only
// real changes.
#pragma once

#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"
#include "win32/WinGdi.h"

class TBitmap;

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
  VCL_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() : TBrush(StaticClass()) {}
  ~TBrush() override;

  static void PublishProperties(TPropListBuilder& b);
  void Assign(TPersistent* Source) override;

  HBRUSH Handle();
  HBRUSH GetHandle() { return Handle(); }
  // Adopts a brush made elsewhere (owned from then on); its colour and style
  // are read back from it.
  void SetHandle(HBRUSH Value);

  TColor Color() const { return FColor; }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TBrushStyle Style() const { return FStyle; }
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle Value);
  TBitmap* Bitmap() const { return FBitmap; }
  void SetBitmap(TBitmap* Value);

 protected:
  explicit TBrush(TClass cls) : TGraphicsObject(cls) {}

 private:
  void FreeHandle();
  void Change();

  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  TBitmap* FBitmap = nullptr;
  HBRUSH FHandle = nullptr;
};
