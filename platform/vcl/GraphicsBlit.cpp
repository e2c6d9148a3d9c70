#include "vcl/GraphicsBlit.h"

void MaskedBlt(HDC Dest, int X, int Y, int W, int H, HDC Source, int SX, int SY, HDC Mask, int MX, int MY) {
  // Dest ^= Source; Dest &= ~Mask (transparent parts keep Dest ^ Source);
  // Dest ^= Source: opaque parts end as Source, transparent ones as Dest.
  BitBlt(Dest, X, Y, W, H, Source, SX, SY, SRCINVERT);
  COLORREF text = SetTextColor(Dest, 0x000000);
  COLORREF back = SetBkColor(Dest, 0xFFFFFF);
  BitBlt(Dest, X, Y, W, H, Mask, MX, MY, SRCAND);
  SetTextColor(Dest, text);
  SetBkColor(Dest, back);
  BitBlt(Dest, X, Y, W, H, Source, SX, SY, SRCINVERT);
}

void MakeColorMask(HDC MaskDC, int MX, int MY, int W, int H, HDC Source, int SX, int SY, COLORREF TransparentColor) {
  COLORREF back = SetBkColor(Source, TransparentColor);
  BitBlt(MaskDC, MX, MY, W, H, Source, SX, SY, SRCCOPY);
  SetBkColor(Source, back);
}
