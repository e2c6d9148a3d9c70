// Device contexts: memory DCs, saved states, modes and colours, coordinate
// origins, clipping and the device capabilities.
#include "win32/GdiDc.h"

#include "win32/EmuScreen.h"

namespace Gdi {

// Keeps the drawing state of device contexts and turns it into the Target that drawing calls use.
// Memory DCs draw on the bitmap selected into them, others on their surface or, without one, the
// screen. Settings live in the DC's state, which SaveDC copies onto a stack and RestoreDC brings
// back. ResolveTarget works out clip and offset afresh for each call, so a change shows in the
// next drawing call. Clips are stored in device coordinates, so moving an origin later does not
// move them.
BitmapObj* SurfaceOf(DcObj* dc) {
  if (dc->memory) return Lookup<BitmapObj>(dc->state.bitmap);
  return Lookup<BitmapObj>(dc->target.surface ? dc->target.surface : ScreenBitmap());
}

POINT SurfaceOffset(const DcObj* dc) {
  // With viewport origin 10, window origin 4 and a surface DC placed at 100, logical 0 lands on
  // surface column 106.
  POINT o{dc->state.viewportOrg.x - dc->state.windowOrg.x, dc->state.viewportOrg.y - dc->state.windowOrg.y};
  if (!dc->memory) {
    o.x += dc->target.origin.x;
    o.y += dc->target.origin.y;
  }
  return o;
}

bool ResolveTarget(HDC hdc, Target& t) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return false;
  BitmapObj* bm = SurfaceOf(dc);
  if (!bm) return false;
  t.dc = dc;
  t.bitmap = bm;
  t.monochrome = bm->monochrome;
  RECT clip{0, 0, bm->width, bm->height};
  POINT device{0, 0};
  if (!dc->memory) {
    // The surface DC's own clip is already in surface coordinates, so it is not shifted.
    clip = Intersect(clip, dc->target.clip);
    device = dc->target.origin;
  }
  if (dc->state.hasClip) {
    // The selected clip is in device coordinates and needs the DC's origin added before the two
    // can be intersected. The copy leaves the stored clip alone.
    RECT c = dc->state.clip;
    c.left += device.x;
    c.right += device.x;
    c.top += device.y;
    c.bottom += device.y;
    clip = Intersect(clip, c);
  }
  t.clip = clip;
  POINT off = SurfaceOffset(dc);
  t.dx = off.x;
  t.dy = off.y;
  return true;
}

}  // namespace Gdi

using namespace Gdi;

HDC CreateCompatibleDC(HDC hdc) {
  // Null is accepted. A given DC is only checked for validity; nothing is copied from it.
  if (hdc && !Lookup<DcObj>(hdc)) return nullptr;
  auto [h, dc] = Create<DcObj>();
  if (!dc) return nullptr;
  dc->memory = true;
  dc->state = DefaultState(true);
  // Balanced by the ReleaseState of the current state in DeleteDC.
  RetainState(dc->state);
  return static_cast<HDC>(h);
}

BOOL DeleteDC(HDC hdc) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return FALSE;
  // SaveDC retained each saved copy separately, so each needs its own release. Erase comes last
  // because these steps still read the object.
  for (const DcState& s : dc->saved) ReleaseState(s);
  ReleaseState(dc->state);
  Erase(hdc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  // The same state is now held twice, by the stack and as the current one, hence the extra retain.
  RetainState(dc->state);
  // The result is a level counted from 1, which RestoreDC takes back as is.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int nSavedDC) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return FALSE;
  int count = static_cast<int>(dc->saved.size());
  // Negative values count back from the newest: with three saved states, -1 gives level 3 and -3
  // gives level 1. Zero fails the range check.
  int level = nSavedDC < 0 ? count + 1 + nSavedDC : nSavedDC;
  if (level < 1 || level > count) return FALSE;
  // States newer than the requested one are discarded for good.
  while (static_cast<int>(dc->saved.size()) > level) {
    ReleaseState(dc->saved.back());
    dc->saved.pop_back();
  }
  ReleaseState(dc->state);
  // The stack's hold on this state passes to the current one, so it is neither retained nor
  // released here.
  dc->state = dc->saved.back();
  dc->saved.pop_back();
  if (BitmapObj* bm = Lookup<BitmapObj>(dc->state.bitmap)) {
    // The current bitmap may have changed since the save, so the restored one is marked as owned
    // by this DC again. Stock bitmaps get no owner.
    if (!bm->stock) bm->ownerDc = hdc;
  }
  return TRUE;
}

int GetDeviceCaps(HDC hdc, int index) {
  if (!Lookup<DcObj>(hdc)) return 0;
  int dpi = Emu::ScreenDpi();
  switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Pixels to millimetres at 25.4 mm per inch, scaled by ten to stay in integers: 1920 pixels at
    // 96 dpi give 1920 * 254 / 960 = 508.
    case HORZSIZE: return MulDiv(Emu::ScreenWidth(), 254, dpi * 10);
    case VERTSIZE: return MulDiv(Emu::ScreenHeight(), 254, dpi * 10);
    case HORZRES:
    case DESKTOPHORZRES: return Emu::ScreenWidth();
    case VERTRES:
    case DESKTOPVERTRES: return Emu::ScreenHeight();
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case SIZEPALETTE: return 0;
    case VREFRESH: return 60;
    default: return 0;
  }
}

// ---- colours and modes

#define DC_OR_FAIL(fail)            \
  DcObj* dc = Lookup<DcObj>(hdc);   \
  if (!dc) return fail

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  // The macro declares dc in this function and returns the given value for a bad handle, so it has
  // to come before any use of dc.
  DC_OR_FAIL(CLR_INVALID);
  COLORREF old = dc->state.bkColor;
  dc->state.bkColor = color;
  return old;
}

COLORREF GetBkColor(HDC hdc) {
  DC_OR_FAIL(CLR_INVALID);
  return dc->state.bkColor;
}

int SetBkMode(HDC hdc, int mode) {
  DC_OR_FAIL(0);
  // Refused modes leave the state unchanged. 0 can signal failure because neither valid mode is 0.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  int old = dc->state.bkMode;
  dc->state.bkMode = mode;
  return old;
}

int GetBkMode(HDC hdc) {
  DC_OR_FAIL(0);
  return dc->state.bkMode;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  DC_OR_FAIL(CLR_INVALID);
  COLORREF old = dc->state.textColor;
  dc->state.textColor = color;
  return old;
}

COLORREF GetTextColor(HDC hdc) {
  DC_OR_FAIL(CLR_INVALID);
  return dc->state.textColor;
}

int SetROP2(HDC hdc, int rop2) {
  DC_OR_FAIL(0);
  if (rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
  int old = dc->state.rop2;
  dc->state.rop2 = rop2;
  return old;
}

int GetROP2(HDC hdc) {
  DC_OR_FAIL(0);
  return dc->state.rop2;
}

int SetStretchBltMode(HDC hdc, int mode) {
  DC_OR_FAIL(0);
  if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int old = dc->state.stretchMode;
  // Stored and reported back only; StretchPixels takes the nearest pixel whatever the mode.
  dc->state.stretchMode = mode;
  return old;
}

int GetStretchBltMode(HDC hdc) {
  DC_OR_FAIL(0);
  return dc->state.stretchMode;
}

UINT SetTextAlign(HDC hdc, UINT align) {
  // 0 is a valid alignment (left, top), so failure needs a different value.
  DC_OR_FAIL(GDI_ERROR);
  UINT old = dc->state.textAlign;
  dc->state.textAlign = align;
  return old;
}

UINT GetTextAlign(HDC hdc) {
  DC_OR_FAIL(GDI_ERROR);
  return dc->state.textAlign;
}

COLORREF SetDCBrushColor(HDC hdc, COLORREF color) {
  DC_OR_FAIL(CLR_INVALID);
  COLORREF old = dc->state.dcBrushColor;
  dc->state.dcBrushColor = color;
  return old;
}

COLORREF SetDCPenColor(HDC hdc, COLORREF color) {
  DC_OR_FAIL(CLR_INVALID);
  COLORREF old = dc->state.dcPenColor;
  dc->state.dcPenColor = color;
  return old;
}

COLORREF GetNearestColor(HDC hdc, COLORREF color) {
  Target t;
  if (!ResolveTarget(hdc, t)) return CLR_INVALID;
  // Converting to a pixel and back gives the colour really drawn. On a monochrome target pure red
  // weighs 255 * 30 = 7650, below 12800, and comes back black.
  return ColorRefFromPixel(TargetPixel(t.monochrome, color));
}

// ---- coordinates

namespace {

// The member pointer selects which point of the state to change, so viewport, window and brush
// origins share this code.
BOOL SetPoint(HDC hdc, POINT DcState::*member, int x, int y, bool offset, LPPOINT old) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return FALSE;
  POINT& p = dc->state.*member;
  // Has to be read before the update below; a null pointer means the caller does not want the old
  // value.
  if (old) *old = p;
  if (offset) {
    p.x += x;
    p.y += y;
  } else {
    p = {x, y};
  }
  return TRUE;
}

BOOL GetPoint(HDC hdc, POINT DcState::*member, LPPOINT out) {
  DcObj* dc = Lookup<DcObj>(hdc);
  // Here a null pointer is an error, unlike in SetPoint.
  if (!dc || !out) return FALSE;
  *out = dc->state.*member;
  return TRUE;
}

}  // namespace

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPoint(hdc, &DcState::viewportOrg, x, y, false, lppt); }
BOOL GetViewportOrgEx(HDC hdc, LPPOINT lppoint) { return GetPoint(hdc, &DcState::viewportOrg, lppoint); }
BOOL OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPoint(hdc, &DcState::viewportOrg, x, y, true, lppt); }
BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPoint(hdc, &DcState::windowOrg, x, y, false, lppt); }
BOOL GetWindowOrgEx(HDC hdc, LPPOINT lppoint) { return GetPoint(hdc, &DcState::windowOrg, lppoint); }
BOOL OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPoint(hdc, &DcState::windowOrg, x, y, true, lppt); }
BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) { return SetPoint(hdc, &DcState::brushOrg, x, y, false, lppt); }
BOOL GetBrushOrgEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &DcState::brushOrg, lppt); }
BOOL GetCurrentPositionEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &DcState::position, lppt); }

// ---- clipping

namespace {

// The DC's clip in device coordinates, or the whole surface when it has none.
RECT DeviceClip(DcObj* dc) {
  if (dc->state.hasClip) return dc->state.clip;
  BitmapObj* bm = SurfaceOf(dc);
  // A DC whose bitmap is gone yields an empty rectangle, reported as NULLREGION.
  RECT r{0, 0, bm ? bm->width : 0, bm ? bm->height : 0};
  if (!dc->memory) {
    RECT c = Intersect(r, dc->target.clip);
    // Takes the surface clip back to device coordinates, the reverse of the shift in
    // ResolveTarget.
    r = {c.left - dc->target.origin.x, c.top - dc->target.origin.y, c.right - dc->target.origin.x,
         c.bottom - dc->target.origin.y};
  }
  return r;
}

int RegionType(const RECT& r) { return Empty(r) ? NULLREGION : SIMPLEREGION; }

}  // namespace

int SelectClipRgn(HDC hdc, HRGN hrgn) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return ERROR;
  if (!hrgn) {
    // The old rectangle stays in the state but is ignored while hasClip is false.
    dc->state.hasClip = false;
    return RegionType(DeviceClip(dc));
  }
  RegionObj* rgn = Lookup<RegionObj>(hrgn);
  if (!rgn) return ERROR;
  // Region coordinates are device coordinates.
  dc->state.hasClip = true;
  // The rectangle is copied, so later changes to the region do not reach the DC.
  dc->state.clip = rgn->rect;
  return RegionType(rgn->rect);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return ERROR;
  // Logical to device only: the surface DC's origin is left out because clips are stored without
  // it.
  POINT off{dc->state.viewportOrg.x - dc->state.windowOrg.x, dc->state.viewportOrg.y - dc->state.windowOrg.y};
  RECT r = Normalized(left + off.x, top + off.y, right + off.x, bottom + off.y);
  // Must run before hasClip is set, or DeviceClip would return a leftover rectangle instead of the
  // surface area.
  dc->state.clip = Intersect(DeviceClip(dc), r);
  dc->state.hasClip = true;
  return RegionType(dc->state.clip);
}

int GetClipBox(HDC hdc, LPRECT lprect) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc || !lprect) return ERROR;
  RECT r = DeviceClip(dc);
  BitmapObj* bm = SurfaceOf(dc);
  // A selected region may be larger than the bitmap, so a memory DC's box is cut to what can be
  // drawn.
  if (dc->memory && bm) r = Intersect(r, RECT{0, 0, bm->width, bm->height});
  // Subtracted to answer in logical coordinates: device columns 0 to 100 with viewport origin 10
  // become -10 to 90.
  POINT off{dc->state.viewportOrg.x - dc->state.windowOrg.x, dc->state.viewportOrg.y - dc->state.windowOrg.y};
  *lprect = {r.left - off.x, r.top - off.y, r.right - off.x, r.bottom - off.y};
  return RegionType(r);
}
