/*
 * Draws through GDI on a device context, selecting the canvas's own font, brush and pen only when
 * an operation needs them. FState records which of them, and whether a context, are in place;
 * RequiredState compares it with what an operation asks for and supplies the rest. A drawing
 * method runs Changing(), RequiredState, the GDI call and Changed(), in that order. Change events
 * from the font, brush and pen come back here to reselect an object already in use, and
 * DeselectHandles undoes the selections before the context is let go.
 */
#include "vcl/Canvas.h"

#include "vcl/Graphic.h"
#include <vector>

#include "vcl/SysUtils.h"

namespace {
const TCanvasStates kAllStates{csHandleValid, csFontValid, csPenValid, csBrushValid};
}

TCanvas::TCanvas(TClass cls) : TPersistent(cls) {
  FFont = new TFont;
  FFont->SetOnChange(TNotifyEvent(this, &TCanvas::FontChanged));
  FBrush = new TBrush;
  FBrush->SetOnChange(TNotifyEvent(this, &TCanvas::BrushChanged));
  FPen = new TPen;
  FPen->SetOnChange(TNotifyEvent(this, &TCanvas::PenChanged));
}

// The context is released first: this selects the font, brush and pen out of it before they are
// deleted.
TCanvas::~TCanvas() {
  SetHandle(nullptr);
  delete FFont;
  delete FBrush;
  delete FPen;
}

// Changing() comes before RequiredState, so if an OnChanging handler swaps the context or
// deselects objects, that is made good before the handle is returned.
HDC TCanvas::Handle() {
  Changing();
  RequiredState(kAllStates);
  return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
  if (Value == FHandle) return;
  if (FHandle != nullptr) {
    // Needs the old FHandle, so it runs before the handle is cleared.
    DeselectHandles();
    POINT p{0, 0};
    // The pen position lives in the context, so it is saved here and put into the next one by
    // MoveToEx below. A canvas moved to (10, 20) continues there on its new context.
    if (GetCurrentPositionEx(FHandle, &p)) FPenPos = TPoint(p);
    FHandle = nullptr;
    FState >> csHandleValid;
  }
  if (Value != nullptr) {
    FHandle = Value;
    FState << csHandleValid;
    MoveToEx(FHandle, FPenPos.x, FPenPos.y, nullptr);
  }
}

void TCanvas::RequiredState(TCanvasStates ReqState) {
  // Only what is missing gets selected: asking for handle and font with the handle already valid
  // leaves just the font.
  TCanvasStates needed = ReqState - FState;
  if (needed.Empty()) return;
  // The context comes first because the selections below go into it. The base CreateHandle makes
  // nothing, so a plain canvas without a context raises here.
  if (needed.Contains(csHandleValid)) {
    CreateHandle();
    if (FHandle == nullptr) throw EInvalidOperation("Canvas does not allow drawing");
  }
  if (needed.Contains(csFontValid)) SelectFont();
  if (needed.Contains(csPenValid)) SelectPen();
  if (needed.Contains(csBrushValid)) SelectBrush();
}

void TCanvas::SelectFont() {
  SelectObject(FHandle, FFont->Handle());
  SetTextColor(FHandle, ColorToColorRef(FFont->Color()));
  FState << csFontValid;
}

void TCanvas::SelectPen() {
  SelectObject(FHandle, FPen->Handle());
  SetROP2(FHandle, FPen->Rop2());
  FState << csPenValid;
}

void TCanvas::SelectBrush() {
  SelectObject(FHandle, FBrush->Handle());
  COLORREF color = ColorToColorRef(FBrush->Color());
  if (FBrush->Style() == bsSolid) {
    SetBkColor(FHandle, color);
    SetBkMode(FHandle, OPAQUE);
  } else {
    // Every style but bsSolid, hatches included, gets the inverted colour as background: 0x0000FF
    // becomes 0xFFFF00. The mask keeps the top byte zero, so the value stays a plain RGB colour.
    SetBkColor(FHandle, ~color & 0xFFFFFF);
    SetBkMode(FHandle, TRANSPARENT);
  }
  FState << csBrushValid;
}

// Stock objects take the place of the canvas's own, and only where the canvas had selected one.
// csHandleValid stays set, so the context remains and the next RequiredState selects afresh.
void TCanvas::DeselectHandles() {
  if (FHandle == nullptr) return;
  if (FState.Contains(csPenValid)) SelectObject(FHandle, GetStockObject(BLACK_PEN));
  if (FState.Contains(csBrushValid)) SelectObject(FHandle, GetStockObject(HOLLOW_BRUSH));
  if (FState.Contains(csFontValid)) SelectObject(FHandle, GetStockObject(SYSTEM_FONT));
  FState = FState - TCanvasStates{csPenValid, csBrushValid, csFontValid};
}

void TCanvas::Refresh() { DeselectHandles(); }

// A font not selected at the moment needs nothing here: its flag is clear, so the next
// RequiredState picks up the new values. The brush and pen handlers work the same way.
void TCanvas::FontChanged(TObject*) {
  if (FState.Contains(csFontValid)) SelectFont();
}

void TCanvas::BrushChanged(TObject*) {
  if (FState.Contains(csBrushValid)) SelectBrush();
}

void TCanvas::PenChanged(TObject*) {
  if (FState.Contains(csPenValid)) SelectPen();
}

void TCanvas::Changed() {
  if (FOnChange) FOnChange(this);
}

void TCanvas::Changing() {
  if (FOnChanging) FOnChanging(this);
}

TPoint TCanvas::PenPos() {
  RequiredState({csHandleValid});
  POINT p{0, 0};
  GetCurrentPositionEx(FHandle, &p);
  return TPoint(p);
}

TRect TCanvas::ClipRect() {
  RequiredState({csHandleValid});
  RECT r{0, 0, 0, 0};
  GetClipBox(FHandle, &r);
  return TRect(r);
}

TColor TCanvas::Pixels(int32_t X, int32_t Y) {
  RequiredState({csHandleValid});
  return static_cast<TColor>(GetPixel(FHandle, X, Y));
}

void TCanvas::SetPixels(int32_t X, int32_t Y, TColor Value) {
  Changing();
  RequiredState({csHandleValid, csPenValid});
  SetPixel(FHandle, X, Y, ColorToColorRef(Value));
  Changed();
}

void TCanvas::FillRect(const TRect& Rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  ::FillRect(FHandle, &Rect, FBrush->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& Rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  ::FrameRect(FHandle, &Rect, FBrush->Handle());
  Changed();
}

void TCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  Changing();
  RequiredState({csHandleValid, csBrushValid, csPenValid});
  ::Rectangle(FHandle, X1, Y1, X2, Y2);
  Changed();
}

// Fires no events, since moving the position draws nothing.
void TCanvas::MoveTo(int32_t X, int32_t Y) {
  RequiredState({csHandleValid});
  MoveToEx(FHandle, X, Y, nullptr);
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
  Changing();
  // The brush is needed as well as the pen because the gaps of a dashed pen follow the background
  // colour and mode that SelectBrush sets.
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::LineTo(FHandle, X, Y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  std::vector<POINT> points(Points.begin(), Points.end());
  ::Polyline(FHandle, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  TextOutA(FHandle, X, Y, Text.data(), static_cast<int>(Text.size()));
  // TextOutA leaves the current position alone by default, so it is moved here: text 40 wide
  // written at (10, 5) leaves the pen at (50, 5).
  MoveTo(X + TextWidth(Text), Y);
  Changed();
}

void TCanvas::TextRect(const TRect& Rect, int32_t X, int32_t Y, const std::string& Text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  UINT options = ETO_CLIPPED;
  // ETO_OPAQUE fills Rect with the context's background colour, as set by SelectBrush.
  if (FBrush->Style() != bsClear) options |= ETO_OPAQUE;
  ExtTextOutA(FHandle, X, Y, options, &Rect, Text.data(), static_cast<UINT>(Text.size()), nullptr);
  Changed();
}

SIZE TCanvas::TextExtent(const std::string& Text) {
  RequiredState({csHandleValid, csFontValid});
  SIZE size{0, 0};
  GetTextExtentPoint32A(FHandle, Text.data(), static_cast<int>(Text.size()), &size);
  return size;
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
  if (Canvas == nullptr) throw EInvalidGraphicOperation("CopyRect needs a source canvas");
  Changing();
  // Font and brush matter for a copy too: GDI turns a monochrome source into colours using this
  // context's text and background colours.
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  // The source is prepared through RequiredState and read by FHandle, not Handle(), so its
  // OnChanging does not fire for a mere read.
  Canvas->RequiredState({csHandleValid, csBrushValid});
  if (Dest.Width() == Source.Width() && Dest.Height() == Source.Height())
    BitBlt(FHandle, Dest.left, Dest.top, Dest.Width(), Dest.Height(), Canvas->FHandle, Source.left, Source.top,
           static_cast<DWORD>(FCopyMode));
  else
    StretchBlt(FHandle, Dest.left, Dest.top, Dest.Width(), Dest.Height(), Canvas->FHandle, Source.left, Source.top,
               Source.Width(), Source.Height(), static_cast<DWORD>(FCopyMode));
  Changed();
}

void TCanvas::Draw(int32_t X, int32_t Y, TGraphic* Graphic) {
  if (Graphic == nullptr || Graphic->Empty()) return;
  StretchDraw(TRect(X, Y, X + Graphic->Width(), Y + Graphic->Height()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
  if (Graphic == nullptr || Graphic->Empty()) return;
  Changing();
  RequiredState(kAllStates);
  // Set again after RequiredState because SelectBrush leaves the inverted colour as background for
  // a brush that is not solid, while a monochrome picture needs the brush colour itself for white.
  SetBkColor(FHandle, ColorToColorRef(FBrush->Color()));
  SetTextColor(FHandle, ColorToColorRef(FFont->Color()));
  Graphic->Draw(this, Rect);
  Changed();
}
