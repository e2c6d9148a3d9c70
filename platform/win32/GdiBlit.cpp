// Blits and fills: BitBlt, StretchBlt, PatBlt, the DIB-to-device calls,
// FillRect, FrameRect, InvertRect and DrawFocusRect.
#include <cstdlib>

#include "win32/GdiBitmap.h"
#include "win32/GdiDib.h"
#include "win32/GdiRaster.h"

namespace Gdi {
namespace {

// Copies, stretches and fills rectangles of pixels on the surface a DC draws on. A call first
// resolves its DC to a Target, because coordinate mapping, clip and brush all depend on it, then
// cuts the mapped rectangle to the clip and hands it to RasterOp. Unscaled copies between DCs go
// there directly. Scaled or mirrored copies and DIB sources pass through StretchPixels, which
// samples the source into a temporary buffer first. DIBs are decoded whole to 32-bit pixels before
// that. DrawFocusRect flips its pixels itself.
RECT SurfaceRect(const Target& t, int x, int y, int cx, int cy) {
  return Normalized(t.ToSurfaceX(x), t.ToSurfaceY(y), t.ToSurfaceX(static_cast<long long>(x) + cx),
                    t.ToSurfaceY(static_cast<long long>(y) + cy));
}

// The source of a blit from a DC's surface onto target t.
Source SourceFrom(const Target& t, const Target& s) {
  Source src;
  src.base = s.bitmap->base;
  src.stride = s.bitmap->stride;
  // True when both DCs draw on one bitmap, where the source and destination rectangles can
  // overlap.
  src.sameSurface = s.bitmap == t.bitmap;
  if (s.monochrome && !t.monochrome) {
    // Going to colour, both colours come from the destination DC: 0 pixels take its text colour, 1
    // pixels its background colour.
    src.convert = Source::MonoToColour;
    src.zeroPixel = TargetPixel(false, t.dc->state.textColor);
    src.onePixel = TargetPixel(false, t.dc->state.bkColor);
  } else if (!s.monochrome && t.monochrome) {
    src.convert = Source::ColourToMono;
    // Going to monochrome, the colour to compare with is the source DC's background, not the
    // destination's.
    src.bkPixel = PixelFromColorRef(PlainColor(s.dc->state.bkColor));
  }
  return src;
}

// Realizes the DC's brush when code uses it; false when nothing is to be
// drawn (bad or null brush).
bool PatternFor(const Target& t, uint32_t code, Pattern& pattern) {
  // A code that ignores the brush succeeds with the pattern untouched, so a bad brush cannot stop
  // a plain SRCCOPY. Callers answer TRUE when this returns false.
  if (!RopUsesPattern(code)) return true;
  if (!RealizeBrush(t, t.dc->state.brush, pattern)) return false;
  return !pattern.null;
}

// Surface pixels of a DIB, decoded top-down.
struct DecodedDib {
  DibLayout layout;
  // Holds width * height values with row 0 at the top whatever the DIB's own order, so the stride
  // is simply the width.
  std::vector<uint32_t> pixels;
};

// The bits start at scan startScan, not at scan 0: input line i is scan startScan + i, and
// RowOfScan picks the row it lands in.
bool DecodeDib(const void* bits, const BITMAPINFO* bmi, UINT usage, UINT startScan, UINT lines, DecodedDib& out) {
  if (!bits || !ParseDibHeader(bmi, usage, out.layout)) return false;
  const DibLayout& l = out.layout;
  // The header alone allows 65535 x 65535, so the product is taken in 64 bits and checked before
  // allocating. 8192 x 8192 is exactly the limit and still passes.
  if (static_cast<long long>(l.width) * l.height > kMaxBitmapPixels) return false;
  out.pixels.assign(static_cast<size_t>(l.width) * l.height, 0xFFFFFFu);
  const uint8_t* data = static_cast<const uint8_t*>(bits);
  for (UINT i = 0; i < lines; ++i) {
    int scan = static_cast<int>(startScan + i);
    // Ends the loop at the DIB's height when the caller passes a larger line count, as
    // StretchDIBits does to mean all scans.
    if (scan >= l.height) break;
    DecodeScanLine(l, data + i * l.stride, out.pixels.data() + static_cast<size_t>(l.RowOfScan(scan)) * l.width);
  }
  return true;
}

}  // namespace

// Stretches (nearest pixel, mirrored for negative extents) from a pixel
// source onto the target. srcBk: background colour for colour -> mono.
BOOL StretchPixels(const Target& t, int xDest, int yDest, int wDest, int hDest, const uint32_t* sbase,
                   ptrdiff_t sstride, int sw, int sh, bool smono, COLORREF srcBk, int xSrc, int ySrc, int wSrc,
                   int hSrc, DWORD rop) {
  // The ternary raster code sits in bits 16 to 23: SRCCOPY, 0x00CC0020, gives 0xCC.
  uint32_t code = (rop >> 16) & 0xFF;
  Pattern pattern;
  if (!PatternFor(t, code, pattern)) return TRUE;
  if (wDest == 0 || hDest == 0 || wSrc == 0 || hSrc == 0) return TRUE;
  // Only a sign difference mirrors; two negative extents cancel out.
  bool mirrorX = (wDest < 0) != (wSrc < 0);
  bool mirrorY = (hDest < 0) != (hSrc < 0);
  RECT dst = SurfaceRect(t, xDest, yDest, wDest, hDest);
  // A negative extent runs back from the start point: xSrc 10 with wSrc -4 covers columns 6 to 9.
  int srcLeft = wSrc < 0 ? xSrc + wSrc : xSrc;
  int srcTop = hSrc < 0 ? ySrc + hSrc : ySrc;
  int aw = std::abs(wSrc), ah = std::abs(hSrc);
  int dw = dst.right - dst.left, dh = dst.bottom - dst.top;
  RECT clipped = Intersect(dst, t.clip);
  // Past this point dw and dh are above zero, which the divisions below rely on.
  if (Empty(clipped)) return TRUE;
  int cw = clipped.right - clipped.left, ch = clipped.bottom - clipped.top;
  // Only the visible part is sampled, and all of it before anything is drawn, so reading from the
  // surface being written gives the old pixels.
  std::vector<uint32_t> buffer(static_cast<size_t>(cw) * ch);
  std::vector<uint8_t> valid(buffer.size(), 0);
  bool anyMissing = false;
  for (int y = 0; y < ch; ++y) {
    // Counted from the unclipped rectangle, so clipping hides pixels without shifting the scale.
    int dy = clipped.top + y - dst.top;
    if (mirrorY) dy = dh - 1 - dy;
    int sy = srcTop + static_cast<int>((static_cast<long long>(dy) * ah) / dh);
    for (int x = 0; x < cw; ++x) {
      int dx = clipped.left + x - dst.left;
      if (mirrorX) dx = dw - 1 - dx;
      // Truncating division picks the source column: stretching 4 columns to 8, dx 5 gives 5 * 4 /
      // 8 = 2. The 64-bit product keeps large extents from overflowing.
      int sx = srcLeft + static_cast<int>((static_cast<long long>(dx) * aw) / dw);
      if (sx < 0 || sy < 0 || sx >= sw || sy >= sh) {
        anyMissing = true;
        continue;
      }
      buffer[static_cast<size_t>(y) * cw + x] = sbase[sy * sstride + sx];
      valid[static_cast<size_t>(y) * cw + x] = 1;
    }
  }
  (void)anyMissing;
  Source src;
  src.base = buffer.data();
  src.stride = cw;
  // RasterOp works in surface coordinates, so the offset brings column clipped.left back to buffer
  // column 0.
  src.offsetX = -clipped.left;
  src.offsetY = -clipped.top;
  if (smono && !t.monochrome) {
    src.convert = Source::MonoToColour;
    src.zeroPixel = TargetPixel(false, t.dc->state.textColor);
    src.onePixel = TargetPixel(false, t.dc->state.bkColor);
  } else if (!smono && t.monochrome) {
    src.convert = Source::ColourToMono;
    src.bkPixel = PixelFromColorRef(PlainColor(srcBk));
  }
  // Rows of valid pixels: run row by row so missing source pixels stay untouched.
  for (int y = 0; y < ch; ++y) {
    int x = 0;
    // Splits the row into runs of valid pixels: flags 0 1 1 0 1 draw columns 1 to 2, then column
    // 4.
    while (x < cw) {
      while (x < cw && !valid[static_cast<size_t>(y) * cw + x]) ++x;
      int start = x;
      while (x < cw && valid[static_cast<size_t>(y) * cw + x]) ++x;
      if (x > start) {
        RECT run{clipped.left + start, clipped.top + y, clipped.left + x, clipped.top + y + 1};
        RasterOp(*t.bitmap, run, code, &pattern, &src);
      }
    }
  }
  return TRUE;
}

BOOL BlitFromBitmap(HDC hdc, int x, int y, int cx, int cy, const BitmapObj& source, int sx, int sy, DWORD rop) {
  Target t;
  if (!ResolveTarget(hdc, t)) return FALSE;
  // Equal extents on both sides make the scale 1, and a colour source on a monochrome target is
  // compared with white.
  return StretchPixels(t, x, y, cx, cy, source.base, source.stride, source.width, source.height, source.monochrome,
                       0xFFFFFF, sx, sy, cx, cy, rop);
}

}  // namespace Gdi

using namespace Gdi;

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  // StretchBlt returns here only for non-negative extents, so the two functions cannot call each
  // other endlessly.
  if (cx < 0 || cy < 0) return StretchBlt(hdc, x, y, cx, cy, hdcSrc, x1, y1, cx, cy, rop);
  Target t;
  if (!ResolveTarget(hdc, t)) return FALSE;
  uint32_t code = (rop >> 16) & 0xFF;
  RECT dst = Intersect(SurfaceRect(t, x, y, cx, cy), t.clip);
  // Codes such as PATCOPY never look at hdcSrc, which may then be null.
  if (!RopUsesSource(code)) {
    Pattern pattern;
    if (!PatternFor(t, code, pattern)) return TRUE;
    RasterOp(*t.bitmap, dst, code, &pattern, nullptr);
    return TRUE;
  }
  Target s;
  if (!ResolveTarget(hdcSrc, s)) return FALSE;
  // Source pixel of destination surface point (X, Y): (X + ox, Y + oy).
  int ox = ClampCoord(static_cast<long long>(s.ToSurfaceX(x1)) - t.ToSurfaceX(x));
  int oy = ClampCoord(static_cast<long long>(s.ToSurfaceY(y1)) - t.ToSurfaceY(y));
  RECT sourceArea{0, 0, s.bitmap->width, s.bitmap->height};
  // Reading from a surface DC is limited to that DC's own area. A clip region selected into the
  // source DC does not limit reading.
  if (!s.dc->memory) sourceArea = Intersect(sourceArea, s.dc->target.clip);
  // The source area moved into destination coordinates: columns 0 to 100 with ox 30 can supply
  // destination columns -30 to 70. Pixels beyond that stay unchanged.
  RECT reach{sourceArea.left - ox, sourceArea.top - oy, sourceArea.right - ox, sourceArea.bottom - oy};
  dst = Intersect(dst, reach);
  if (Empty(dst)) return TRUE;
  Pattern pattern;
  if (!PatternFor(t, code, pattern)) return TRUE;
  Source src = SourceFrom(t, s);
  src.offsetX = ox;
  src.offsetY = oy;
  RasterOp(*t.bitmap, dst, code, &pattern, &src);
  return TRUE;
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop) {
  uint32_t code = (rop >> 16) & 0xFF;
  if (wDest == wSrc && hDest == hSrc && wDest >= 0 && hDest >= 0)
    return BitBlt(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, rop);
  Target t;
  if (!ResolveTarget(hdcDest, t)) return FALSE;
  // PatBlt accepts negative extents too, since SurfaceRect orders the corners.
  if (!RopUsesSource(code)) return PatBlt(hdcDest, xDest, yDest, wDest, hDest, rop);
  Target s;
  if (!ResolveTarget(hdcSrc, s)) return FALSE;
  // Only the start point is mapped; the mapping is a pure offset, so extents stay as they are.
  int sx = s.ToSurfaceX(xSrc), sy = s.ToSurfaceY(ySrc);
  return StretchPixels(t, xDest, yDest, wDest, hDest, s.bitmap->base, s.bitmap->stride, s.bitmap->width,
                       s.bitmap->height, s.monochrome, s.dc->state.bkColor, sx, sy, wSrc, hSrc, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  Target t;
  if (!ResolveTarget(hdc, t)) return FALSE;
  uint32_t code = (rop >> 16) & 0xFF;
  // There is no source DC here, so a code that needs one is refused.
  if (RopUsesSource(code)) return FALSE;
  Pattern pattern;
  if (!PatternFor(t, code, pattern)) return TRUE;
  RasterOp(*t.bitmap, Intersect(SurfaceRect(t, x, y, w, h), t.clip), code, &pattern, nullptr);
  return TRUE;
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* lpBits, const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) {
  Target t;
  if (!ResolveTarget(hdc, t)) return 0;
  DecodedDib dib;
  if (!DecodeDib(lpBits, lpbmi, iUsage, 0, 0x7FFFFFFF, dib)) return 0;
  const DibLayout& l = dib.layout;
  // Source y is counted from the DIB's bottom for bottom-up DIBs.
  int top = l.topDown ? ySrc : l.height - ySrc - SrcHeight;
  // For a bottom-up DIB of height 8, ySrc 2 and SrcHeight 3 give top 3, which is rows 3 to 5. Even
  // 1-bit DIBs count as colour, because decoding has already applied their palette.
  StretchPixels(t, xDest, yDest, DestWidth, DestHeight, dib.pixels.data(), l.width, l.width, l.height, false,
                0xFFFFFF, xSrc, top, SrcWidth, SrcHeight, rop);
  return l.height;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT StartScan,
                      UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi, UINT ColorUse) {
  Target t;
  if (!ResolveTarget(hdc, t)) return 0;
  DecodedDib dib;
  if (!DecodeDib(lpvBits, lpbmi, ColorUse, StartScan, cLines, dib)) return 0;
  const DibLayout& l = dib.layout;
  int top = l.topDown ? ySrc : l.height - ySrc - static_cast<int>(h);
  StretchPixels(t, xDest, yDest, static_cast<int>(w), static_cast<int>(h), dib.pixels.data(), l.width, l.width,
                l.height, false, 0xFFFFFF, xSrc, top, static_cast<int>(w), static_cast<int>(h), SRCCOPY);
  return static_cast<int>(cLines);
}

namespace {

BOOL FillWith(HDC hdc, const RECT& r, HBRUSH hbr, uint32_t code) {
  Target t;
  if (!ResolveTarget(hdc, t)) return FALSE;
  Pattern pattern;
  // Unlike the blits, a fill reports a brush that cannot be realized as failure, while a null
  // brush succeeds without drawing.
  if (!RealizeBrush(t, hbr, pattern)) return FALSE;
  if (pattern.null) return TRUE;
  RECT s{t.ToSurfaceX(r.left), t.ToSurfaceY(r.top), t.ToSurfaceX(r.right), t.ToSurfaceY(r.bottom)};
  RasterOp(*t.bitmap, Intersect(s, t.clip), code, &pattern, nullptr);
  return TRUE;
}

}  // namespace

int FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  if (!lprc) return 0;
  // 0xF0 is the PATCOPY code: the brush replaces the destination.
  return FillWith(hDC, *lprc, hbr, 0xF0);
}

int FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  if (!lprc) return 0;
  const RECT& r = *lprc;
  // An empty rectangle succeeds if the DC is valid; the brush is not checked.
  if (r.right <= r.left || r.bottom <= r.top) return Lookup<DcObj>(hDC) ? 1 : 0;
  BOOL ok = FillWith(hDC, RECT{r.left, r.top, r.right, r.top + 1}, hbr, 0xF0);
  // The first edge proves the DC and brush usable, so later results are ignored.
  if (!ok) return 0;
  FillWith(hDC, RECT{r.left, r.bottom - 1, r.right, r.bottom}, hbr, 0xF0);
  // The sides leave out the corner rows: a frame from row 0 to 5 gets sides on rows 1 to 3.
  FillWith(hDC, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, hbr, 0xF0);
  FillWith(hDC, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, hbr, 0xF0);
  return 1;
}

BOOL InvertRect(HDC hDC, const RECT* lprc) {
  if (!lprc) return FALSE;
  Target t;
  if (!ResolveTarget(hDC, t)) return FALSE;
  RECT s{t.ToSurfaceX(lprc->left), t.ToSurfaceY(lprc->top), t.ToSurfaceX(lprc->right), t.ToSurfaceY(lprc->bottom)};
  // 0x55 inverts the destination and needs neither brush nor source. Repeating the call restores
  // the pixels.
  RasterOp(*t.bitmap, Intersect(s, t.clip), 0x55, nullptr, nullptr);
  return TRUE;
}

BOOL DrawFocusRect(HDC hDC, const RECT* lprc) {
  if (!lprc) return FALSE;
  Target t;
  if (!ResolveTarget(hDC, t)) return FALSE;
  RECT s{t.ToSurfaceX(lprc->left), t.ToSurfaceY(lprc->top), t.ToSurfaceX(lprc->right), t.ToSurfaceY(lprc->bottom)};
  auto dot = [&](int x, int y) {
    // The clip lies within the surface, so this test also keeps Row(y)[x] in bounds. Flipping
    // every other pixel means a second identical call erases the rectangle.
    if (x >= t.clip.left && x < t.clip.right && y >= t.clip.top && y < t.clip.bottom && ((x + y) & 1) == 0)
      t.bitmap->Row(y)[x] ^= 0xFFFFFFu;
  };
  for (int x = s.left; x < s.right; ++x) {
    dot(x, s.top);
    // In a rectangle one row high both edges are the same row, and flipping it twice would leave
    // nothing visible.
    if (s.bottom - 1 > s.top) dot(x, s.bottom - 1);
  }
  for (int y = s.top + 1; y < s.bottom - 1; ++y) {
    dot(s.left, y);
    if (s.right - 1 > s.left) dot(s.right - 1, y);
  }
  return TRUE;
}
