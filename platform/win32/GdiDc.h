// Internal: what a DC draws on, coordinate mapping and colour conversion.
#pragma once

#include <algorithm>

#include "win32/GdiObjects.h"

namespace Gdi {

// Surface coordinates are kept within +-2^29 so that no sum overflows;
// nothing drawable lies that far out.
inline int ClampCoord(long long v) {
  constexpr long long kLimit = 1LL << 29;
  return static_cast<int>(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v);
}

// The drawing target of a DC for one call: the surface pixels, the clip in
// surface coordinates (already cut to the surface) and the offset from
// logical to surface coordinates.
struct Target {
  DcObj* dc = nullptr;
  BitmapObj* bitmap = nullptr;
  RECT clip{0, 0, 0, 0};
  int dx = 0;
  int dy = 0;
  bool monochrome = false;
  int ToSurfaceX(long long x) const { return ClampCoord(x + dx); }
  int ToSurfaceY(long long y) const { return ClampCoord(y + dy); }
};

// False for a bad DC or a DC whose surface bitmap was deleted.
bool ResolveTarget(HDC hdc, Target& target);
// The bitmap a DC draws on (memory: the selected bitmap; surface DCs: the
// surface), nullptr when gone.
BitmapObj* SurfaceOf(DcObj* dc);
// Logical -> surface offset of a DC.
POINT SurfaceOffset(const DcObj* dc);

// Palette-relative colour forms (0x01xxxxxx, 0x02xxxxxx) are taken as RGB.
inline COLORREF PlainColor(COLORREF c) { return c & 0x00FFFFFF; }

inline bool IsBright(COLORREF c) {
  return (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) >= 128 * 100;
}

// The pixel value a colour takes on the target (monochrome: black or white).
inline uint32_t TargetPixel(bool monochrome, COLORREF c) {
  c = PlainColor(c);
  if (monochrome) return IsBright(c) ? 0xFFFFFFu : 0u;
  return PixelFromColorRef(c);
}

inline RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

inline bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

inline RECT Normalized(int x1, int y1, int x2, int y2) {
  return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace Gdi
