// Lines and shapes drawn with the pen and brush of a DC: MoveToEx, LineTo,
// Polyline, Rectangle, SetPixel/GetPixel and DrawEdge.
#include <cmath>
#include <cstdlib>

#include "win32/GdiRaster.h"

namespace Gdi {
namespace {

// Dash patterns of one-pixel styled pens: alternating on/off run lengths.
struct DashPattern {
  // Null runs mean a solid line; Step tests this before it touches the dash counters.
  const int* runs;
  int count;
};

const int kDash[] = {18, 6};
const int kDot[] = {3, 3};
const int kDashDot[] = {9, 6, 3, 6};
const int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

// Styles without an entry here, such as PS_SOLID and PS_INSIDEFRAME, get null runs and so draw
// unbroken.
DashPattern DashesOf(UINT style) {
  switch (style) {
    case PS_DASH: return {kDash, 2};
    case PS_DOT: return {kDot, 2};
    case PS_DASHDOT: return {kDashDot, 4};
    case PS_DASHDOTDOT: return {kDashDotDot, 6};
    default: return {nullptr, 0};
  }
}

// Carries a pen through one drawing call. Line cuts and walks, Bresenham picks the points, Step
// applies the dashes and Plot writes. dashRun and dashLeft live on between Line calls, which lets
// Rectangle carry its dash pattern round the corners.
struct PenPainter {
  Target t;
  uint32_t ink = 0;
  uint32_t paper = 0;
  bool opaqueGaps = false;
  int width = 1;
  int rop2 = R2_COPYPEN;
  DashPattern dashes{nullptr, 0};
  int dashRun = 0;
  int dashLeft = 0;

  void Plot(int x, int y, uint32_t pixel) {
    if (width <= 1) {
      if (x < t.clip.left || x >= t.clip.right || y < t.clip.top || y >= t.clip.bottom) return;
      uint32_t& d = t.bitmap->Row(y)[x];
      d = EvalRop2(rop2, pixel, d);
      return;
    }
    // A wide pen stamps a square on each point. With width 4, half is 1 and the square covers x -
    // 1 to x + 2.
    int half = (width - 1) / 2;
    RECT r = Intersect(RECT{x - half, y - half, x - half + width, y - half + width}, t.clip);
    FillRop2(*t.bitmap, r, rop2, pixel);
  }

  void Step(int x, int y) {
    if (!dashes.runs) return Plot(x, y, ink);
    // Even runs are ink and odd runs are gaps. For PS_DASH, 18 points are inked, then dashRun
    // becomes 1 and dashLeft 6 for the gap. Points outside the clip count too, so clipping does
    // not shift the dashes.
    bool on = (dashRun % 2) == 0;
    if (on) Plot(x, y, ink);
    else if (opaqueGaps) Plot(x, y, paper);
    if (--dashLeft <= 0) {
      dashRun = (dashRun + 1) % dashes.count;
      dashLeft = dashes.runs[dashRun];
    }
  }

  // A line from (x0, y0) to (x1, y1) in surface coordinates, the end point
  // left out. Very long lines are first cut to the clip area (plus the pen
  // width), so that far-away end points cost nothing.
  void Line(int x0, int y0, int x1, int y1) {
    // The differences are taken in 64 bits because two far-apart int coordinates can overflow an
    // int.
    long long span = std::max(std::llabs(static_cast<long long>(x1) - x0), std::llabs(static_cast<long long>(y1) - y0));
    if (span <= 8192) return Bresenham(x0, y0, x1, y1);
    // The margin keeps points just outside the clip whose wide-pen square still reaches into it.
    double pad = width + 2;
    double lo[2] = {t.clip.left - pad, t.clip.top - pad}, hi[2] = {t.clip.right + pad, t.clip.bottom + pad};
    double p0[2] = {static_cast<double>(x0), static_cast<double>(y0)};
    double d[2] = {static_cast<double>(x1) - x0, static_cast<double>(y1) - y0};
    double t0 = 0, t1 = 1;
    // Narrows the parameter range [t0, t1] of the line to the part inside the padded box, one axis
    // at a time. For a horizontal line from x = 0 to 100000, a clip of 0 to 100 and width 1, pad
    // is 3 and t1 becomes 0.00103, so the walk ends at x = 103.
    for (int axis = 0; axis < 2; ++axis) {
      // A line parallel to this axis would divide by zero below; it is either wholly outside the
      // box here or not limited by this axis.
      if (d[axis] == 0) {
        if (p0[axis] < lo[axis] || p0[axis] > hi[axis]) return;
        continue;
      }
      double a = (lo[axis] - p0[axis]) / d[axis], b = (hi[axis] - p0[axis]) / d[axis];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    if (t0 > t1) return;
    int ax = static_cast<int>(std::lround(p0[0] + t0 * d[0])), ay = static_cast<int>(std::lround(p0[1] + t0 * d[1]));
    int bx = static_cast<int>(std::lround(p0[0] + t1 * d[0])), by = static_cast<int>(std::lround(p0[1] + t1 * d[1]));
    // The cut end is an inner point of the real line, so it has to be plotted, while Bresenham
    // leaves out its end. With t1 still 1 the end is the real one and stays undrawn.
    if (t1 < 1) {
      Bresenham(ax, ay, bx, by);
      Step(bx, by);
    } else {
      Bresenham(ax, ay, x1, y1);
    }
  }

  void Bresenham(int x0, int y0, int x1, int y1) {
    // dy is held negative, so err balances both axes in integers. From (0, 0) to (4, 2), dx is 4,
    // dy is -2 and err starts at 2; the points stepped are (0, 0), (1, 1), (2, 1) and (3, 2). Both
    // ifs use the same e2, which allows a diagonal move in one round.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
      Step(x0, y0);
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
};

// False when nothing is to be drawn (bad DC, bad or null pen).
bool MakePainter(HDC hdc, PenPainter& p) {
  // The target is resolved before the pen is looked at, so a false result does not by itself mean
  // a bad DC; callers have to tell the two apart.
  if (!ResolveTarget(hdc, p.t)) return false;
  PenObj* pen = Lookup<PenObj>(p.t.dc->state.pen);
  if (!pen || pen->log.lopnStyle == PS_NULL) return false;
  const DcState& st = p.t.dc->state;
  p.ink = TargetPixel(p.t.monochrome, pen->dcPen ? st.dcPenColor : pen->log.lopnColor);
  p.paper = TargetPixel(p.t.monochrome, st.bkColor);
  p.opaqueGaps = st.bkMode == OPAQUE;
  // A pen of width 0 still draws one pixel wide.
  p.width = std::max<LONG>(1, pen->log.lopnWidth.x);
  p.rop2 = st.rop2;
  p.dashes = DashesOf(pen->log.lopnStyle);
  // Step counts down from dashLeft, so it must start at the full first run or the first dash would
  // end after one point.
  if (p.dashes.runs) p.dashLeft = p.dashes.runs[0];
  return true;
}

}  // namespace
}  // namespace Gdi

using namespace Gdi;

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return FALSE;
  if (lppt) *lppt = dc->state.position;
  dc->state.position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return FALSE;
  POINT from = dc->state.position;
  // The position moves before the pen is examined, so a null pen still advances it.
  dc->state.position = {x, y};
  PenPainter p;
  // With a null pen nothing is drawn but the call succeeds; resolving the target again separates
  // that case from a DC that cannot be drawn on.
  if (!MakePainter(hdc, p)) return ResolveTarget(hdc, p.t) ? TRUE : FALSE;
  p.Line(p.t.ToSurfaceX(from.x), p.t.ToSurfaceY(from.y), p.t.ToSurfaceX(x), p.t.ToSurfaceY(y));
  return TRUE;
}

// Each segment leaves out its end point and the next one starts there, so inner vertices are
// plotted by one segment and the last point stays undrawn.
BOOL Polyline(HDC hdc, const POINT* apt, int cpt) {
  if (!apt || cpt < 2 || !Lookup<DcObj>(hdc)) return FALSE;
  POINT saved{0, 0};
  MoveToEx(hdc, apt[0].x, apt[0].y, &saved);
  for (int i = 1; i < cpt; ++i) LineTo(hdc, apt[i].x, apt[i].y);
  MoveToEx(hdc, saved.x, saved.y, nullptr);  // Polyline leaves the current position alone
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Target t;
  if (!ResolveTarget(hdc, t)) return FALSE;
  RECT r = Normalized(left, top, right, bottom);
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
  PenObj* pen = Lookup<PenObj>(t.dc->state.pen);
  bool hasPen = pen && pen->log.lopnStyle != PS_NULL;
  // Interior with the brush (through the pen's binary raster operation).
  Pattern pattern;
  if (RealizeBrush(t, t.dc->state.brush, pattern) && !pattern.null) {
    // With a pen the fill leaves a one-pixel frame for the outline, and without one it gives up
    // the last column and row. For (0, 0, 10, 10) the fill covers 1 to 8 with a pen and 0 to 8
    // without.
    RECT inner = hasPen ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                        : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    RECT s{t.ToSurfaceX(inner.left), t.ToSurfaceY(inner.top), t.ToSurfaceX(inner.right), t.ToSurfaceY(inner.bottom)};
    RasterOp(*t.bitmap, Intersect(s, t.clip), Rop3FromRop2(t.dc->state.rop2), &pattern, nullptr);
  }
  if (!hasPen) return TRUE;
  PenPainter p;
  if (!MakePainter(hdc, p)) return TRUE;
  // rr and b are the last column and row inside the rectangle, not the exclusive edges.
  int l = t.ToSurfaceX(r.left), tp = t.ToSurfaceY(r.top), rr = t.ToSurfaceX(r.right) - 1,
      b = t.ToSurfaceY(r.bottom) - 1;
  // Moves the path inwards so the pen's squares stay within the rectangle. With width 4, half is
  // 1: the left side moves in by 1 and the right by 2, matching the uneven square that Plot
  // stamps.
  if (p.width > 1 && pen->log.lopnStyle == PS_INSIDEFRAME) {
    int half = (p.width - 1) / 2;
    l += half;
    tp += half;
    rr -= p.width - 1 - half;
    b -= p.width - 1 - half;
  }
  if (rr <= l || b <= tp) {
    p.Line(l, tp, rr + 1, tp);
    return TRUE;
  }
  // The four sides run in a closed loop and each omits its end point, so every corner starts
  // exactly one side. A second visit would undo a corner under an inverting operation such as
  // R2_NOT.
  p.Line(l, tp, rr, tp);
  p.Line(rr, tp, rr, b);
  p.Line(rr, b, l, b);
  p.Line(l, b, l, tp);
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Target t;
  if (!ResolveTarget(hdc, t)) return CLR_INVALID;
  int sx = t.ToSurfaceX(x), sy = t.ToSurfaceY(y);
  if (sx < t.clip.left || sx >= t.clip.right || sy < t.clip.top || sy >= t.clip.bottom) return CLR_INVALID;
  uint32_t pixel = TargetPixel(t.monochrome, color);
  t.bitmap->Row(sy)[sx] = pixel;
  // Returns the colour actually stored, which on a monochrome target can differ from the one asked
  // for.
  return ColorRefFromPixel(pixel);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) { return SetPixel(hdc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC hdc, int x, int y) {
  Target t;
  if (!ResolveTarget(hdc, t)) return CLR_INVALID;
  int sx = t.ToSurfaceX(x), sy = t.ToSurfaceY(y);
  if (sx < t.clip.left || sx >= t.clip.right || sy < t.clip.top || sy >= t.clip.bottom) return CLR_INVALID;
  return ColorRefFromPixel(t.bitmap->Row(sy)[sx]);
}

namespace {

// right and bottom are exclusive, as FillRect takes them.
void EdgeLine(HDC hdc, int left, int top, int right, int bottom, int colorIndex) {
  RECT r{left, top, right, bottom};
  FillRect(hdc, &r, GetSysColorBrush(colorIndex));
}

// One ring of an edge: top/left in one colour, bottom/right in another.
void Ring(HDC hdc, RECT& r, UINT flags, int topLeft, int bottomRight) {
  // Bottom and right are painted after top and left, so the top-right and bottom-left corners end
  // up in the bottomRight colour when both sides are requested.
  if (flags & BF_TOP) EdgeLine(hdc, r.left, r.top, r.right, r.top + 1, topLeft);
  if (flags & BF_LEFT) EdgeLine(hdc, r.left, r.top, r.left + 1, r.bottom, topLeft);
  if (flags & BF_BOTTOM) EdgeLine(hdc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  if (flags & BF_RIGHT) EdgeLine(hdc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
  // Only sides that were drawn move in, so the next ring or the middle fill starts right inside
  // this one.
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_BOTTOM) --r.bottom;
  if (flags & BF_RIGHT) --r.right;
}

}  // namespace

BOOL DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  if (!qrc || !Lookup<DcObj>(hdc)) return FALSE;
  // The rings shrink a copy; the caller's rectangle changes only with BF_ADJUST, and then receives
  // the area left inside the edge.
  RECT r = *qrc;
  bool mono = grfFlags & BF_MONO, flat = grfFlags & BF_FLAT;
  if (edge & BDR_OUTER) {
    if (mono) Ring(hdc, r, grfFlags, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    else if (flat) Ring(hdc, r, grfFlags, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    else if (edge & BDR_RAISEDOUTER) Ring(hdc, r, grfFlags, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    else Ring(hdc, r, grfFlags, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  }
  if (edge & BDR_INNER) {
    if (mono || flat) Ring(hdc, r, grfFlags, COLOR_BTNFACE, COLOR_BTNFACE);
    else if (edge & BDR_RAISEDINNER) Ring(hdc, r, grfFlags, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    else Ring(hdc, r, grfFlags, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  }
  if (grfFlags & BF_MIDDLE) FillRect(hdc, &r, GetSysColorBrush(mono ? COLOR_WINDOW : COLOR_BTNFACE));
  if (grfFlags & BF_ADJUST) *qrc = r;
  return TRUE;
}
