// TPen: the lines of a canvas, with a GDI pen handle made on demand. Mode
// is the binary raster operation the canvas applies (SetROP2).
#pragma once

#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"
#include "win32/WinGdi.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TGraphicsObject {
  VCL_CLASS(TPen, TGraphicsObject)
 public:
  TPen() : TPen(StaticClass()) {}
  ~TPen() override;

  static void PublishProperties(TPropListBuilder& b);
  void Assign(TPersistent* Source) override;

  HPEN Handle();
  HPEN GetHandle() { return Handle(); }
  // Adopts a pen made elsewhere (owned from then on); colour, width and
  // style are read back from it.
  void SetHandle(HPEN Value);

  TColor Color() const { return FColor; }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  TPenMode Mode() const { return FMode; }
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode Value);
  TPenStyle Style() const { return FStyle; }
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  int32_t Width() const { return FWidth; }
  int32_t GetWidth() const { return FWidth; }
  // Widths below 1 are drawn 1 pixel wide, as GDI does.
  void SetWidth(int32_t Value);

  // The SetROP2 code of Mode.
  int Rop2() const;

 protected:
  explicit TPen(TClass cls) : TGraphicsObject(cls) {}

 private:
  void FreeHandle();
  void Change();

  TColor FColor = clBlack;
  TPenMode FMode = pmCopy;
  TPenStyle FStyle = psSolid;
  int32_t FWidth = 1;
  HPEN FHandle = nullptr;
};
