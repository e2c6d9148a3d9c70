// TCanvas: drawing on a device context with a font, a brush and a pen.
//
// The canvas selects its font, brush and pen into the context on demand
// (before an operation that needs them, and whenever Handle() is read) and
// again at once when one of them changes while selected. Selecting the font
// also sets the context's text colour to the font colour; selecting the
// brush sets its background colour to the brush colour and the background
// mode to OPAQUE (TRANSPARENT for bsClear); selecting the pen sets the ROP2
// of its Mode. Reading Handle() fires OnChanging, since the caller may draw.
// Every drawing operation fires OnChanging before and OnChange after.
//
// A plain TCanvas draws on the context given with SetHandle (the caller
// keeps owning it; the canvas selects its objects out again when the handle
// changes and when the canvas goes). Without a context the drawing
// operations raise EInvalidOperation "Canvas does not allow drawing".
// A bitmap's canvas (TBitmap::Canvas) makes its own memory context.
#pragma once

#include <span>
#include <string>

#include "vcl/Brush.h"
#include "vcl/Font.h"
#include "vcl/GraphicsColors.h"
#include "vcl/Pen.h"
#include "vcl/Persistent.h"
#include "vcl/Types.h"
#include "win32/WinGdi.h"

class TGraphic;
class TBitmap;

typedef int32_t TCopyMode;
constexpr TCopyMode cmBlackness = BLACKNESS;
constexpr TCopyMode cmDstInvert = DSTINVERT;
constexpr TCopyMode cmMergeCopy = MERGECOPY;
constexpr TCopyMode cmMergePaint = MERGEPAINT;
constexpr TCopyMode cmNotSrcCopy = NOTSRCCOPY;
constexpr TCopyMode cmNotSrcErase = NOTSRCERASE;
constexpr TCopyMode cmPatCopy = PATCOPY;
constexpr TCopyMode cmPatInvert = PATINVERT;
constexpr TCopyMode cmPatPaint = PATPAINT;
constexpr TCopyMode cmSrcAnd = SRCAND;
constexpr TCopyMode cmSrcCopy = SRCCOPY;
constexpr TCopyMode cmSrcErase = SRCERASE;
constexpr TCopyMode cmSrcInvert = SRCINVERT;
constexpr TCopyMode cmSrcPaint = SRCPAINT;
constexpr TCopyMode cmWhiteness = WHITENESS;

enum TCanvasState { csHandleValid, csFontValid, csPenValid, csBrushValid };
typedef Set<TCanvasState> TCanvasStates;

class TCanvas : public TPersistent {
  VCL_CLASS(TCanvas, TPersistent)
 public:
  TCanvas() : TCanvas(StaticClass()) {}
  ~TCanvas() override;

  HDC Handle();
  HDC GetHandle() { return Handle(); }
  void SetHandle(HDC Value);
  bool HandleAllocated() const { return FHandle != nullptr; }

  TFont* Font() const { return FFont; }
  void SetFont(TFont* Value) { FFont->Assign(Value); }
  TBrush* Brush() const { return FBrush; }
  void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
  TPen* Pen() const { return FPen; }
  void SetPen(TPen* Value) { FPen->Assign(Value); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }

  TPoint PenPos();
  void SetPenPos(const TPoint& Value) { MoveTo(Value.x, Value.y); }
  // The part of the context that drawing may touch (GetClipBox).
  TRect ClipRect();

  // The colour at a point (GetPixel: -1 outside the bitmap) / sets it.
  TColor Pixels(int32_t X, int32_t Y);
  void SetPixels(int32_t X, int32_t Y, TColor Value);

  void FillRect(const TRect& Rect);
  void FrameRect(const TRect& Rect);
  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void Rectangle(const TRect& Rect) { Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom); }
  void MoveTo(int32_t X, int32_t Y);
  // Draws to (X, Y), leaving out the last pixel (GDI's LineTo).
  void LineTo(int32_t X, int32_t Y);
  void Polyline(std::span<const TPoint> Points);
  // Writes Text at (X, Y) in the font, with the brush behind it unless the
  // background mode is TRANSPARENT; the pen position moves past the text.
  void TextOut(int32_t X, int32_t Y, const std::string& Text);
  // TextOut clipped to Rect, whose background is filled with the brush
  // unless its style is bsClear.
  void TextRect(const TRect& Rect, int32_t X, int32_t Y, const std::string& Text);
  SIZE TextExtent(const std::string& Text);
  int32_t TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
  int32_t TextHeight(const std::string& Text) { return TextExtent(Text).cy; }
  // Copies Source of Canvas to Dest of this canvas with CopyMode
  // (stretched when the sizes differ).
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  // Paints a picture at (X, Y) at its own size / stretched to Rect. A
  // monochrome bitmap takes the font colour for black and the brush colour
  // for white.
  void Draw(int32_t X, int32_t Y, TGraphic* Graphic);
  void StretchDraw(const TRect& Rect, TGraphic* Graphic);
  // Selects the font, brush and pen out of the context (they are selected
  // again on the next use).
  void Refresh();

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  const TNotifyEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(const TNotifyEvent& Value) { FOnChanging = Value; }

 protected:
  explicit TCanvas(TClass cls);
  virtual void Changed();
  virtual void Changing();
  // Makes the context when the canvas has none (TBitmap's canvas does).
  virtual void CreateHandle() {}
  // Makes sure the context exists and the named objects are selected.
  void RequiredState(TCanvasStates ReqState);
  TCanvasStates State() const { return FState; }

 private:
  friend class TBitmap;
  friend class TCustomImageList;

  void SelectFont();
  void SelectBrush();
  void SelectPen();
  void DeselectHandles();
  void FontChanged(TObject* Sender);
  void BrushChanged(TObject* Sender);
  void PenChanged(TObject* Sender);

  HDC FHandle = nullptr;
  TCanvasStates FState;
  TFont* FFont = nullptr;
  TBrush* FBrush = nullptr;
  TPen* FPen = nullptr;
  TPoint FPenPos;
  TCopyMode FCopyMode = cmSrcCopy;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;
};
