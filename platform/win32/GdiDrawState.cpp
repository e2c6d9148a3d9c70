// DrawStateA: text, prefixed text, bitmaps and callback images drawn
// normal, disabled (embossed: highlight colour one pixel right and down,
// then shadow colour in place) or in one colour (DSS_MONO).
#include <cstring>

#include "win32/GdiBitmap.h"
#include "win32/GdiRaster.h"
#include "win32/GdiText.h"

namespace Gdi {
namespace {

// Paints the pixels of mask (width x height, 1 = ink) at logical (x, y).
void PaintMask(HDC hdc, const std::vector<uint8_t>& mask, int width, int height, int x, int y, COLORREF color) {
  // The mask is placed in surface coordinates and cut to the clip rectangle first, so a mask that
  // hangs over an edge is trimmed. If the DC has no target, nothing is painted.
  Target t;
  if (!ResolveTarget(hdc, t)) return;
  uint32_t pixel = TargetPixel(t.monochrome, color);
  int sx = t.ToSurfaceX(x), sy = t.ToSurfaceY(y);
  RECT r = Intersect(RECT{sx, sy, sx + width, sy + height}, t.clip);
  for (int yy = r.top; yy < r.bottom; ++yy) {
    uint32_t* row = t.bitmap->Row(yy);
    // Shifting m back by sx lets surface x index it directly: with sx = 10, m[10] is the first
    // mask byte of the row.
    const uint8_t* m = mask.data() + static_cast<size_t>(yy - sy) * width - sx;
    for (int xx = r.left; xx < r.right; ++xx)
      if (m[xx]) row[xx] = pixel;
  }
}

// Ink of a bitmap for the disabled and mono states: everything not white.
std::vector<uint8_t> InkOf(const BitmapObj& bm, int width, int height) {
  // The mask starts without ink and the loops stop at the smaller size, so an area larger than the
  // bitmap stays unpainted in the excess.
  std::vector<uint8_t> mask(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < std::min(height, bm.height); ++y)
    for (int x = 0; x < std::min(width, bm.width); ++x)
      mask[static_cast<size_t>(y) * width + x] = (bm.Row(y)[x] & 0xFFFFFF) != 0xFFFFFF;
  return mask;
}

// Win32 lets a system colour index plus one stand in for a brush handle, so the value 16 means
// colour 15. These values cannot clash with table handles, which start at 256. A handle that is
// not a brush gives the fallback.
COLORREF BrushColor(HBRUSH hbr, COLORREF fallback) {
  uintptr_t value = reinterpret_cast<uintptr_t>(hbr);
  if (value >= 1 && value <= 31) return GetSysColor(static_cast<int>(value - 1));
  BrushObj* b = Lookup<BrushObj>(hbr);
  return b ? b->log.lbColor : fallback;
}

// Disabled wins over mono when both bits are set, and then the brush is ignored. The shadow pass
// comes second so that it covers the highlight where the two overlap.
void PaintState(HDC hdc, UINT state, HBRUSH hbr, const std::vector<uint8_t>& mask, int w, int h, int x, int y) {
  if (state & DSS_DISABLED) {
    PaintMask(hdc, mask, w, h, x + 1, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    PaintMask(hdc, mask, w, h, x, y, GetSysColor(COLOR_BTNSHADOW));
  } else {
    PaintMask(hdc, mask, w, h, x, y, BrushColor(hbr, GetTextColor(hdc)));
  }
}

BOOL DrawTextState(HDC hdc, HBRUSH hbr, LPCSTR text, size_t length, int x, int y, int cx, int cy, UINT type,
                   UINT state) {
  // DT_NOCLIP means cx and cy place the text but do not cut it off.
  UINT fmt = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
  if (type == DST_TEXT) fmt |= DT_NOPREFIX;
  if (state & DSS_HIDEPREFIX) fmt |= DT_HIDEPREFIX;
  if (state & DSS_PREFIXONLY) fmt |= DT_PREFIXONLY;
  std::string copy(text, length);
  // A missing extent is measured. The measuring rectangle starts at 0, 0, so its right and bottom
  // are the width and height; an extent given by the caller is kept.
  if (cx <= 0 || cy <= 0) {
    RECT calc{0, 0, 0, 0};
    DrawTextExA(hdc, copy.data(), static_cast<int>(length), &calc, fmt | DT_CALCRECT, nullptr);
    if (cx <= 0) cx = calc.right;
    if (cy <= 0) cy = calc.bottom;
  }
  if (!(state & (DSS_DISABLED | DSS_MONO))) {
    RECT r{x, y, x + cx, y + cy};
    DrawTextExA(hdc, copy.data(), static_cast<int>(length), &r, fmt, nullptr);
    return TRUE;
  }
  COLORREF oldText = GetTextColor(hdc);
  // The background must be transparent here, or the second disabled pass would erase the highlight
  // left by the first. Mode and text colour are put back before returning.
  int oldMode = SetBkMode(hdc, TRANSPARENT);
  auto drawAt = [&](int ox, int oy, COLORREF color) {
    SetTextColor(hdc, color);
    RECT r{ox, oy, ox + cx, oy + cy};
    DrawTextExA(hdc, copy.data(), static_cast<int>(length), &r, fmt, nullptr);
  };
  if (state & DSS_DISABLED) {
    drawAt(x + 1, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    drawAt(x, y, GetSysColor(COLOR_BTNSHADOW));
  } else {
    drawAt(x, y, BrushColor(hbr, oldText));
  }
  SetTextColor(hdc, oldText);
  SetBkMode(hdc, oldMode);
  return TRUE;
}

BOOL DrawBitmapState(HDC hdc, HBRUSH hbr, HBITMAP hbm, int x, int y, int cx, int cy, UINT state) {
  BitmapObj* bm = Lookup<BitmapObj>(hbm);
  if (!bm) return FALSE;
  if (cx <= 0) cx = bm->width;
  if (cy <= 0) cy = bm->height;
  // The plain copy is limited to the bitmap's own size, while the ink path can take a larger cx
  // and cy because its mask pads with empty pixels.
  if (state & (DSS_DISABLED | DSS_MONO)) {
    PaintState(hdc, state, hbr, InkOf(*bm, cx, cy), cx, cy, x, y);
    return TRUE;
  }
  return BlitFromBitmap(hdc, x, y, std::min(cx, bm->width), std::min(cy, bm->height), *bm, 0, 0, SRCCOPY);
}

BOOL DrawComplexState(HDC hdc, HBRUSH hbr, DRAWSTATEPROC proc, LPARAM lData, WPARAM wData, int x, int y, int cx,
                      int cy, UINT state) {
  if (!proc || cx <= 0 || cy <= 0) return FALSE;
  if (!(state & (DSS_DISABLED | DSS_MONO))) {
    // Moving the viewport origin lets the callback draw from 0, 0 and still land at x, y. The
    // saved origin is restored whatever the callback returns.
    POINT old;
    OffsetViewportOrgEx(hdc, x, y, &old);
    BOOL ok = proc(hdc, lData, wData, cx, cy);
    SetViewportOrgEx(hdc, old.x, old.y, nullptr);
    return ok;
  }
  // Draw into a white scratch bitmap, then paint its ink.
  HDC scratch = CreateCompatibleDC(nullptr);
  auto [hbm, bm] = NewBitmap(cx, cy, false);
  if (!scratch || !bm) {
    if (scratch) DeleteDC(scratch);
    if (hbm) DeleteObject(hbm);
    return FALSE;
  }
  // White counts as "no ink", so the bitmap must be white before the callback draws, and anything
  // the callback draws in white is lost.
  std::fill(bm->pixels.begin(), bm->pixels.end(), 0xFFFFFFu);
  HGDIOBJ oldBitmap = SelectObject(scratch, hbm);
  HGDIOBJ oldFont = SelectObject(scratch, GetCurrentObject(hdc, OBJ_FONT));
  SetTextColor(scratch, 0);
  SetBkMode(scratch, TRANSPARENT);
  BOOL ok = proc(scratch, lData, wData, cx, cy);
  // The ink is copied out before the cleanup because bm belongs to the object table and dies with
  // hbm. The bitmap is then deselected first, since DeleteObject refuses one that is still
  // selected.
  std::vector<uint8_t> mask = InkOf(*bm, cx, cy);
  SelectObject(scratch, oldFont);
  SelectObject(scratch, oldBitmap);
  DeleteDC(scratch);
  DeleteObject(hbm);
  PaintState(hdc, state, hbr, mask, cx, cy, x, y);
  return ok;
}

}  // namespace
}  // namespace Gdi

using namespace Gdi;

BOOL DrawStateA(HDC hdc, HBRUSH hbrFore, DRAWSTATEPROC qfnCallBack, LPARAM lData, WPARAM wData, int x, int y, int cx,
                int cy, UINT uFlags) {
  if (!Lookup<DcObj>(hdc)) return FALSE;
  // The low four bits select the kind of image and the rest the state: 0x0024 splits into type 4
  // (DST_BITMAP) and state 0x0020 (DSS_DISABLED).
  UINT type = uFlags & 0x000F;
  UINT state = uFlags & 0xFFF0;
  switch (type) {
    case DST_TEXT:
    case DST_PREFIXTEXT: {
      LPCSTR text = reinterpret_cast<LPCSTR>(lData);
      if (!text) return FALSE;
      size_t length = wData ? static_cast<size_t>(wData) : std::strlen(text);
      // With a callback the text goes the DST_COMPLEX way: cx and cy must be positive, and wData
      // is passed on unchanged, even when it is 0.
      if (qfnCallBack) return DrawComplexState(hdc, hbrFore, qfnCallBack, lData, wData, x, y, cx, cy, state);
      return DrawTextState(hdc, hbrFore, text, length, x, y, cx, cy, type, state);
    }
    case DST_BITMAP:
      return DrawBitmapState(hdc, hbrFore, reinterpret_cast<HBITMAP>(lData), x, y, cx, cy, state);
    case DST_COMPLEX:
      return DrawComplexState(hdc, hbrFore, qfnCallBack, lData, wData, x, y, cx, cy, state);
    default:
      return FALSE;  // icons are not part of this stand-in
  }
}
