// Brushes and pens.
#include "win32/GdiDc.h"

using namespace Gdi;

// Creates brush and pen objects and returns their handles, or null when an argument is refused or
// no object can be made. The solid and hatch calls fill a LOGBRUSH and go through
// CreateBrushIndirect, which passes pattern brushes on to CreatePatternBrush; CreatePen likewise
// relies on CreatePenIndirect. Arguments are checked before Create runs, so a refused request
// leaves no object behind.
HBRUSH CreateBrushIndirect(const LOGBRUSH* plbrush) {
  if (!plbrush) return nullptr;
  if (plbrush->lbStyle == BS_PATTERN) return CreatePatternBrush(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
  if (plbrush->lbStyle != BS_SOLID && plbrush->lbStyle != BS_NULL && plbrush->lbStyle != BS_HATCHED) return nullptr;
  if (plbrush->lbStyle == BS_HATCHED && plbrush->lbHatch > HS_DIAGCROSS) return nullptr;
  auto [h, b] = Create<BrushObj>();
  if (!b) return nullptr;
  b->log = *plbrush;
  // The hatch field means something only for hatched brushes, so other styles store 0 whatever the
  // caller left there.
  if (b->log.lbStyle != BS_HATCHED) b->log.lbHatch = 0;
  return static_cast<HBRUSH>(h);
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH lb{BS_SOLID, color, 0};
  return CreateBrushIndirect(&lb);
}

HBRUSH CreateHatchBrush(int iHatch, COLORREF color) {
  if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) return nullptr;
  LOGBRUSH lb{BS_HATCHED, color, static_cast<ULONG_PTR>(iHatch)};
  return CreateBrushIndirect(&lb);
}

HBRUSH CreatePatternBrush(HBITMAP hbm) {
  BitmapObj* bm = Lookup<BitmapObj>(hbm);
  if (!bm) return nullptr;
  auto [h, b] = Create<BrushObj>();
  if (!b) return nullptr;
  b->log.lbStyle = BS_PATTERN;
  b->log.lbColor = 0;
  b->log.lbHatch = reinterpret_cast<ULONG_PTR>(hbm);
  // The pattern is copied: the bitmap may be deleted afterwards.
  b->patternWidth = bm->width;
  b->patternHeight = bm->height;
  b->monochromePattern = bm->monochrome;
  // Rows are packed without padding: in an 8-wide pattern, pixel (2, 1) is at index 10.
  b->pattern.resize(static_cast<size_t>(bm->width) * bm->height);
  for (int y = 0; y < bm->height; ++y)
    for (int x = 0; x < bm->width; ++x) b->pattern[static_cast<size_t>(y) * bm->width + x] = bm->Row(y)[x];
  return static_cast<HBRUSH>(h);
}

HPEN CreatePenIndirect(const LOGPEN* plpen) {
  if (!plpen) return nullptr;
  // Drops the cap, join and type bits, leaving the line style to be range checked.
  UINT style = plpen->lopnStyle & PS_STYLE_MASK;
  if (style > PS_INSIDEFRAME) return nullptr;
  auto [h, p] = Create<PenObj>();
  if (!p) return nullptr;
  p->log = *plpen;
  p->log.lopnStyle = style;
  if (p->log.lopnWidth.x < 0) p->log.lopnWidth.x = 0;
  // Styled lines exist only one pixel wide, as on Windows NT.
  if (style >= PS_DASH && style <= PS_DASHDOTDOT && p->log.lopnWidth.x > 1) p->log.lopnStyle = PS_SOLID;
  return static_cast<HPEN>(h);
}

HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
  // Only x of the POINT carries the pen width.
  LOGPEN lp{static_cast<UINT>(iStyle), POINT{cWidth, 0}, color};
  return CreatePenIndirect(&lp);
}
