// Points and rectangles of the class library: TPoint and TRect are Win32's
// POINT and RECT (so &r passes straight to a GDI call) with the library's
// helpers Point, Rect and Bounds.
#pragma once

#include "win32/WinDef.h"

struct TPoint : POINT {
  TPoint() : POINT{0, 0} {}
  TPoint(LONG ax, LONG ay) : POINT{ax, ay} {}
  TPoint(const POINT& p) : POINT(p) {}
  LONG X() const { return x; }
  LONG Y() const { return y; }
  bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const TPoint& o) const { return !(*this == o); }
};

// Right and bottom lie one past the last covered pixel, so Width needs no + 1. Nothing sorts the
// edges: with right < left they are kept as given and Width is negative.
struct TRect : RECT {
  TRect() : RECT{0, 0, 0, 0} {}
  TRect(LONG aLeft, LONG aTop, LONG aRight, LONG aBottom) : RECT{aLeft, aTop, aRight, aBottom} {}
  TRect(const RECT& r) : RECT(r) {}
  TRect(const TPoint& topLeft, const TPoint& bottomRight)
      : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
  LONG Left() const { return left; }
  LONG Top() const { return top; }
  LONG Right() const { return right; }
  LONG Bottom() const { return bottom; }
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  TPoint TopLeft() const { return TPoint(left, top); }
  TPoint BottomRight() const { return TPoint(right, bottom); }
  // Inverted edges count as empty as well as zero sizes: (10, 0, 5, 8) has width -5 and is empty.
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // Leaving out right and bottom gives a shared edge to one neighbour: x = 10 is outside Rect(0,
  // 0, 10, 10) but inside Rect(10, 0, 20, 10).
  bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const TRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const TRect& o) const { return !(*this == o); }
};

inline TPoint Point(LONG AX, LONG AY) { return TPoint(AX, AY); }
inline TRect Rect(LONG ALeft, LONG ATop, LONG ARight, LONG ABottom) { return TRect(ALeft, ATop, ARight, ABottom); }
// Takes a size where Rect takes the far corner: Bounds(10, 20, 30, 40) equals Rect(10, 20, 40,
// 60).
inline TRect Bounds(LONG ALeft, LONG ATop, LONG AWidth, LONG AHeight) {
  return TRect(ALeft, ATop, ALeft + AWidth, ATop + AHeight);
}
