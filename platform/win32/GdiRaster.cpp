// The pixel loops of fills and blits.
#include "win32/GdiRaster.h"

#include <cstring>

namespace Gdi {
namespace {

// Fills, inverts and combines pixels in a bitmap. RealizeBrush turns a brush handle into a Pattern
// in the target's own pixel values, and RasterOp combines that pattern, an optional source and the
// destination row by row under a ternary raster operation code. FillRop2 does the same for a
// single colour and a binary pen mode. Rectangles are in surface coordinates and are not clipped
// here, so they must already lie inside the bitmap.
const uint8_t kHatch[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // HS_HORIZONTAL
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

void FillRows(BitmapObj& dst, const RECT& r, uint32_t pixel) {
  const int w = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = dst.Row(y) + r.left;
    for (int x = 0; x < w; ++x) row[x] = pixel;
  }
}

void InvertRows(BitmapObj& dst, const RECT& r) {
  const int w = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = dst.Row(y) + r.left;
    // The XOR covers the 24 colour bits and leaves the top byte as it is.
    for (int x = 0; x < w; ++x) row[x] ^= 0xFFFFFFu;
  }
}

// Reads one row of source pixels (already converted) for destination row y.
void FetchSource(const Source& s, int y, int left, int width, uint32_t* out) {
  // Source positions are destination positions plus an offset, so the same y and left serve both
  // bitmaps.
  const uint32_t* in = s.base + (y + s.offsetY) * s.stride + left + s.offsetX;
  switch (s.convert) {
    case Source::None:
      std::memmove(out, in, static_cast<size_t>(width) * 4);
      break;
    case Source::MonoToColour:
      for (int x = 0; x < width; ++x) out[x] = in[x] ? s.onePixel : s.zeroPixel;
      break;
    case Source::ColourToMono:
      // Pixels equal to bkPixel become white and the others black.
      for (int x = 0; x < width; ++x) out[x] = (in[x] & 0xFFFFFFu) == s.bkPixel ? 0xFFFFFFu : 0u;
      break;
  }
}

}  // namespace

// Bit i of the code is the result for pattern = bit 2 of i, source = bit 1 and destination = bit
// 0. The source bit is not looked at, so the code does not depend on a source: R2_COPYPEN gives
// 0xF0 and R2_XORPEN gives 0x5A.
uint32_t Rop3FromRop2(int rop2) {
  uint32_t code = 0;
  for (int i = 0; i < 8; ++i) {
    uint32_t p = (i >> 2) & 1 ? 0xFFFFFFu : 0u;
    uint32_t d = i & 1 ? 0xFFFFFFu : 0u;
    if (EvalRop2(rop2, p, d) & 1) code |= 1u << i;
  }
  return code;
}

Pattern SolidPattern(uint32_t pixel) {
  Pattern p;
  p.color = pixel;
  return p;
}

// Returns false, with p untouched, if the handle is no brush. A null brush is a success with
// p.null set, which the caller has to check before painting. Values 1 to 31 are system colour
// indices plus one.
bool RealizeBrush(const Target& t, HBRUSH hbr, Pattern& p) {
  uintptr_t value = reinterpret_cast<uintptr_t>(hbr);
  if (value >= 1 && value <= 31) hbr = GetSysColorBrush(static_cast<int>(value - 1));
  BrushObj* b = Lookup<BrushObj>(hbr);
  if (!b) return false;
  const DcState& st = t.dc->state;
  p = Pattern{};
  // For a window DC the pattern origin includes the window's place on the surface, so the pattern
  // is anchored to the window and not to the surface's corner.
  POINT device = t.dc->memory ? POINT{0, 0} : t.dc->target.origin;
  p.originX = st.brushOrg.x + device.x;
  p.originY = st.brushOrg.y + device.y;
  switch (b->log.lbStyle) {
    case BS_NULL:
      p.null = true;
      return true;
    case BS_SOLID:
      p.color = TargetPixel(t.monochrome, b->dcBrush ? st.dcBrushColor : b->log.lbColor);
      return true;
    case BS_HATCHED: {
      int style = static_cast<int>(b->log.lbHatch);
      if (style < 0 || style > HS_DIAGCROSS) style = HS_CROSS;
      p.solid = false;
      p.width = p.height = 8;
      p.pixels.resize(64);
      p.transparent.assign(64, 0);
      uint32_t ink = TargetPixel(t.monochrome, b->log.lbColor);
      uint32_t paper = TargetPixel(t.monochrome, st.bkColor);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          // Bit 7 is the leftmost pixel. Set bits take the brush colour; the others take the
          // background colour, or are marked to be skipped in TRANSPARENT mode.
          bool on = (kHatch[style][y] >> (7 - x)) & 1;
          p.pixels[y * 8 + x] = on ? ink : paper;
          p.transparent[y * 8 + x] = !on && st.bkMode == TRANSPARENT;
        }
      return true;
    }
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
    case BS_PATTERN8X8: {
      if (b->pattern.empty()) {
        p.color = TargetPixel(t.monochrome, 0xFFFFFF);
        return true;
      }
      p.solid = false;
      p.width = b->patternWidth;
      p.height = b->patternHeight;
      p.pixels.resize(b->pattern.size());
      uint32_t zero = TargetPixel(t.monochrome, st.textColor);
      uint32_t one = TargetPixel(t.monochrome, st.bkColor);
      for (size_t i = 0; i < b->pattern.size(); ++i) {
        uint32_t v = b->pattern[i];
        // Colour patterns are stored as pixels, but TargetPixel expects a COLORREF, so they are
        // converted before being reduced for a monochrome target.
        if (b->monochromePattern) p.pixels[i] = v ? one : zero;
        else p.pixels[i] = t.monochrome ? TargetPixel(true, ColorRefFromPixel(v)) : v;
      }
      return true;
    }
    default:
      p.color = TargetPixel(t.monochrome, b->log.lbColor);
      return true;
  }
}

void RasterOp(BitmapObj& dst, const RECT& r, uint32_t code, const Pattern* pat, const Source* src) {
  if (Empty(r)) return;
  code &= 0xFF;
  // An operand counts only if the code depends on it and the caller supplied it; a missing one is
  // read as 0.
  const bool useS = RopUsesSource(code) && src;
  const bool useP = RopUsesPattern(code) && pat;
  const bool solidP = !useP || pat->solid;
  const int w = r.right - r.left;

  // Fast paths.
  if (!useS && solidP) {
    // With no source and one colour, these codes need no per-pixel evaluation: black, white,
    // inverted destination, unchanged destination and plain pattern.
    if (code == 0x00) return FillRows(dst, r, 0);
    if (code == 0xFF) return FillRows(dst, r, 0xFFFFFFu);
    if (code == 0x55) return InvertRows(dst, r);
    if (code == 0xAA) return;
    if (code == 0xF0 && useP) return FillRows(dst, r, pat->color);
  }
  const bool copy = useS && code == 0xCC && src->convert == Source::None;

  std::vector<uint32_t> sourceRow(useS ? static_cast<size_t>(w) : 0);
  // Rows run bottom-up when the source lies above the destination on the
  // same pixels, so that no source row is overwritten before it is read.
  bool upward = useS && src->sameSurface && src->offsetY < 0;
  for (int i = 0; i < r.bottom - r.top; ++i) {
    // For rows 2 to 5 with offsetY -1, row 5 is written first and reads row 4 while that is still
    // intact.
    int y = upward ? r.bottom - 1 - i : r.top + i;
    uint32_t* row = dst.Row(y) + r.left;
    if (copy) {
      const uint32_t* in = src->base + (y + src->offsetY) * src->stride + r.left + src->offsetX;
      // memmove is needed because source and destination may overlap within the same row.
      std::memmove(row, in, static_cast<size_t>(w) * 4);
      continue;
    }
    // The whole source row is buffered before row is written, so a sideways overlap cannot feed
    // results back in as source.
    if (useS) FetchSource(*src, y, r.left, w, sourceRow.data());
    const uint32_t* s = useS ? sourceRow.data() : nullptr;
    if (solidP) {
      const uint32_t p = useP ? pat->color : 0;
      for (int x = 0; x < w; ++x) row[x] = EvalRop3(code, p, s ? s[x] : 0, row[x]);
    } else {
      for (int x = 0; x < w; ++x) {
        size_t k = pat->IndexAt(r.left + x, y);
        // The transparent list is filled for hatched brushes and empty for bitmap patterns, hence
        // the first test.
        if (!pat->transparent.empty() && pat->transparent[k]) continue;
        row[x] = EvalRop3(code, pat->pixels[k], s ? s[x] : 0, row[x]);
      }
    }
  }
}

// pixel must already be in the target's form, as from TargetPixel. R2_COPYPEN ignores the
// destination and so becomes a plain fill.
void FillRop2(BitmapObj& dst, const RECT& r, int rop2, uint32_t pixel) {
  if (Empty(r)) return;
  if (rop2 == R2_COPYPEN) return FillRows(dst, r, pixel);
  const int w = r.right - r.left;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = dst.Row(y) + r.left;
    for (int x = 0; x < w; ++x) row[x] = EvalRop2(rop2, pixel, row[x]);
  }
}

}  // namespace Gdi
