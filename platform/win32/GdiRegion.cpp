// Rectangular regions (the clip regions of this stand-in are rectangles).
#include "win32/GdiDc.h"

using namespace Gdi;

// Keeps each region as a single rectangle. Creation and SetRectRgn both pass their corners through
// Normalized before storing them, so GetRgnBox can copy the stored rectangle out as it stands and
// only has to tell an empty one from a filled one.
HRGN CreateRectRgn(int x1, int y1, int x2, int y2) {
  auto [h, rgn] = Create<RegionObj>();
  if (!rgn) return nullptr;
  rgn->rect = Normalized(x1, y1, x2, y2);
  return static_cast<HRGN>(h);
}

HRGN CreateRectRgnIndirect(const RECT* lprect) {
  if (!lprect) return nullptr;
  return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

BOOL SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  RegionObj* rgn = Lookup<RegionObj>(hrgn);
  if (!rgn) return FALSE;
  rgn->rect = Normalized(left, top, right, bottom);
  return TRUE;
}

int GetRgnBox(HRGN hrgn, LPRECT lprc) {
  RegionObj* rgn = Lookup<RegionObj>(hrgn);
  if (!rgn || !lprc) return ERROR;
  *lprc = rgn->rect;
  return Empty(rgn->rect) ? NULLREGION : SIMPLEREGION;
}
