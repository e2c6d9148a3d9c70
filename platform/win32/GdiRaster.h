// Internal: the pixel loops behind every fill and blit. Each raster
// operation code (ROP3) is evaluated from its truth table: bit number
// (P * 4 + S * 2 + D) of the code's byte is the result for pattern bit P,
// source bit S and destination bit D, applied to all 24 colour bits at once.
#pragma once

#include <vector>

#include "win32/GdiDc.h"

namespace Gdi {

inline uint32_t EvalRop3(uint32_t code, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r = 0;
  if (code & 0x80) r |= p & s & d;
  if (code & 0x40) r |= p & s & ~d;
  if (code & 0x20) r |= p & ~s & d;
  if (code & 0x10) r |= p & ~s & ~d;
  if (code & 0x08) r |= ~p & s & d;
  if (code & 0x04) r |= ~p & s & ~d;
  if (code & 0x02) r |= ~p & ~s & d;
  if (code & 0x01) r |= ~p & ~s & ~d;
  return r & 0xFFFFFFu;
}

// Binary raster operations of pens (R2_BLACK .. R2_WHITE): bit (P * 2 + D)
// of (code - 1) is the result.
inline uint32_t EvalRop2(int code, uint32_t p, uint32_t d) {
  int c = code - 1;
  uint32_t r = 0;
  if (c & 8) r |= p & d;
  if (c & 4) r |= p & ~d;
  if (c & 2) r |= ~p & d;
  if (c & 1) r |= ~p & ~d;
  return r & 0xFFFFFFu;
}

inline bool RopUsesSource(uint32_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
inline bool RopUsesPattern(uint32_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }
inline bool RopUsesDest(uint32_t code) { return ((code >> 1) & 0x55) != (code & 0x55); }

// The ROP3 that applies a pen's binary operation with the brush as pen.
uint32_t Rop3FromRop2(int rop2);

// A brush as one drawing call sees it on one target.
struct Pattern {
  bool null = false;
  bool solid = true;
  uint32_t color = 0;
  std::vector<uint32_t> pixels;       // width x height
  std::vector<uint8_t> transparent;   // 1: leave the destination (hatch gaps, TRANSPARENT mode)
  int width = 0;
  int height = 0;
  int originX = 0;  // surface position of the pattern's (0, 0)
  int originY = 0;
  size_t IndexAt(int sx, int sy) const {
    int px = (sx - originX) % width;
    int py = (sy - originY) % height;
    if (px < 0) px += width;
    if (py < 0) py += height;
    return static_cast<size_t>(py) * width + px;
  }
};

// False for a bad brush handle. hbr may also be a system-colour value
// (COLOR_xxx + 1), as FillRect accepts.
bool RealizeBrush(const Target& target, HBRUSH hbr, Pattern& pattern);
Pattern SolidPattern(uint32_t pixel);

// How source pixels reach the destination.
struct Source {
  const uint32_t* base = nullptr;  // source pixel for surface point (x, y) of the destination:
  ptrdiff_t stride = 0;            //   base[(y + offsetY) * stride + x + offsetX]
  int offsetX = 0;
  int offsetY = 0;
  enum Convert { None, MonoToColour, ColourToMono } convert = None;
  uint32_t zeroPixel = 0;   // MonoToColour: destination text colour
  uint32_t onePixel = 0;    // MonoToColour: destination background colour
  uint32_t bkPixel = 0;     // ColourToMono: the source DC's background colour
  bool sameSurface = false; // source and destination share pixels (overlap-safe order)
};

// Applies code over the surface rectangle r of dst (r already clipped).
// pattern and source may be null when the code does not use them.
void RasterOp(BitmapObj& dst, const RECT& r, uint32_t code, const Pattern* pattern, const Source* source);

// Copies (through rop) from a bitmap object straight onto a DC, as BitBlt
// from a memory DC holding it would (with a white source background), but
// without selecting it: the bitmap may be selected into another DC.
BOOL BlitFromBitmap(HDC hdc, int x, int y, int cx, int cy, const BitmapObj& source, int sx, int sy, DWORD rop);

// Fills r with a pattern through a binary raster operation (pens, R2_*).
void FillRop2(BitmapObj& dst, const RECT& r, int rop2, uint32_t pixel);

}  // namespace Gdi
