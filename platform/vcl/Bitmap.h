// TBitmap: a picture held in a GDI bitmap (monochrome, or 32-bit colour),
// with a canvas to draw on and the BMP file format.
//
// Pixels. The GDI keeps colour bitmaps at 32 bits; PixelFormat records the
// format the bitmap is saved in (the one it was loaded with, or the one set),
// and the colour table of a loaded 1-, 4- or 8-bit file is kept for saving.
// Monochrome bitmaps (PixelFormat pf1bit with a black-and-white table) are
// GDI monochrome bitmaps: their pixels are black (0) or white (1).
// A 1-bit file whose two colours are black and white (either order) loads
// as a monochrome bitmap; with other colours it loads as a colour bitmap.
//
// Copies. Changing the size keeps the picture in the common area and fills
// the new area with the canvas brush (white when no canvas was made).
// Monochrome(true) converts a colour bitmap as the GDI does: pixels of the
// canvas brush colour (white without a canvas) become white, all others
// black. Monochrome(false) turns black pixels into the canvas font colour
// and white ones into the brush colour (black and white without a canvas).
//
// Handle() gives the HBITMAP (the bitmap keeps owning it) after taking it
// out of the canvas's device context, so it can be selected elsewhere; the
// canvas makes a new context on its next use. SetHandle adopts a bitmap
// (owned from then on). ReleaseHandle hands the HBITMAP over to the caller
// and keeps a copy of the picture.
//
// Changes. Every change fires OnChange: size, format, loading, assigning,
// adopting a handle and every drawing operation of Canvas(). Drawing on
// Canvas()->Handle() with GDI calls directly reports nothing.
//
// Streams. LoadFromStream reads a BMP file (BITMAPFILEHEADER, then a
// BITMAPINFOHEADER or a longer version of it, or a BITMAPCOREHEADER;
// 1, 4, 8, 16, 24 or 32 bits; BI_RGB or BI_BITFIELDS, bottom-up or
// top-down; run-length compressed files are refused) and leaves the stream
// after the file. SaveToStream writes a bottom-up BI_RGB file in
// PixelFormat (pfDevice and pf32bit: 32 bits; pf16bit: 5-6-5 bit fields). ReadData/WriteData are the "Data"
// property: a 4-byte little-endian size, then the BMP file. Malformed data
// raises EInvalidGraphic naming what is wrong; sizes are checked against the
// bytes present before anything is allocated, and a bitmap may hold at most
// 2^26 pixels.
//
// Transparent drawing (Transparent true): the TransparentColor is left out
// when the bitmap is drawn on a canvas. With TransparentMode tmAuto the
// colour is that of the bottom-left pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/Graphic.h"
#include "vcl/GraphicsColors.h"
#include "win32/WinGdi.h"

class TCanvas;
class TBitmapCanvas;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
  VCL_CLASS(TBitmap, TGraphic)
 public:
  TBitmap() : TBitmap(StaticClass()) {}
  ~TBitmap() override;

  // A deep copy of another bitmap; nullptr empties this one.
  void Assign(TPersistent* Source) override;

  TCanvas* Canvas();
  TCanvas* GetCanvas() { return Canvas(); }

  HBITMAP Handle();
  HBITMAP GetHandle() { return Handle(); }
  void SetHandle(HBITMAP Value);
  HBITMAP ReleaseHandle();
  bool HandleAllocated() const { return FHandle != nullptr; }

  bool Empty() const override { return FWidth == 0 || FHeight == 0; }
  int32_t Width() const override { return FWidth; }
  int32_t Height() const override { return FHeight; }
  void SetWidth(int32_t Value) override { SetSize(Value, FHeight); }
  void SetHeight(int32_t Value) override { SetSize(FWidth, Value); }
  // Raises EInvalidGraphic for a negative size or one above 2^26 pixels.
  void SetSize(int32_t AWidth, int32_t AHeight);

  bool Monochrome() const { return FMonochrome; }
  bool GetMonochrome() const { return FMonochrome; }
  void SetMonochrome(bool Value);
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  TPixelFormat GetPixelFormat() const { return FPixelFormat; }
  // pf1bit makes the bitmap monochrome; any other format a colour bitmap
  // saved in that format (pfCustom is refused with EInvalidGraphic).
  void SetPixelFormat(TPixelFormat Value);

  TColor TransparentColor();
  void SetTransparentColor(TColor Value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode Value);

  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;
  void ReadData(TStream* Stream) override;
  void WriteData(TStream* Stream) override;

  // The picture's pixels, 0x00BBGGRR (COLORREF order), top row first
  // (Width() * Height() values; none when empty).
  std::vector<COLORREF> GetPixels();

 protected:
  explicit TBitmap(TClass cls);
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;

 private:
  friend class TBitmapCanvas;
  friend class TCustomImageList;

  // The device context the bitmap is selected into (its canvas's).
  HDC ImageDC();
  void FreeContext();
  void ReplaceHandle(HBITMAP NewHandle, int32_t AWidth, int32_t AHeight, bool AMonochrome);
  HBITMAP CopyImage(int32_t AWidth, int32_t AHeight, bool AMonochrome);
  // Loads a BMP file; the result is the number of bytes it occupies.
  size_t ReadBmp(const uint8_t* Data, size_t Size);
  void Change() { Changed(this); }

  HBITMAP FHandle = nullptr;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  bool FMonochrome = false;
  TPixelFormat FPixelFormat = pfDevice;
  std::vector<COLORREF> FColorTable;  // of a loaded 1/4/8-bit colour file
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  TBitmapCanvas* FCanvas = nullptr;
};
