// Rectangle helpers of user32.
#include <algorithm>

#include "win32/WinUser.h"

BOOL SetRect(LPRECT r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  // Negative amounts shrink the rectangle and may turn it inside out: {0, 0, 10, 10} by -6 gives
  // {6, 6, 4, 4}, which IsRectEmpty reports as empty.
  r->left -= dx;
  r->top -= dy;
  r->right += dx;
  r->bottom += dy;
  return TRUE;
}

BOOL OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // Built in a local, so dst may be the same rectangle as a or b. Rectangles that merely touch,
  // such as {0, 0, 10, 10} and {10, 0, 20, 10}, have no width in common and count as disjoint.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  // An empty rectangle adds nothing, not even its position; {0, 0, 0, 0} does not stretch the
  // union to the origin.
  if (IsRectEmpty(a)) {
    if (IsRectEmpty(b)) {
      *dst = RECT{0, 0, 0, 0};
      return FALSE;
    }
    *dst = *b;
    return TRUE;
  }
  if (IsRectEmpty(b)) {
    *dst = *a;
    return TRUE;
  }
  *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
  return TRUE;
}

// a minus b, when the result is a rectangle (b covers a whole side of a).
BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT cut;
  if (IsRectEmpty(a)) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *dst = *a;
  // *dst already holds a here, so dst may be a but must not be b.
  if (!IntersectRect(&cut, a, b)) return TRUE;
  // Full width cut: {0, 0, 100, 100} minus {-5, 0, 200, 30} leaves {0, 30, 100, 100}. A band
  // through the middle would leave two pieces, so a stays whole.
  if (cut.left == a->left && cut.right == a->right) {
    if (cut.top == a->top) dst->top = cut.bottom;
    else if (cut.bottom == a->bottom) dst->bottom = cut.top;
  } else if (cut.top == a->top && cut.bottom == a->bottom) {
    if (cut.left == a->left) dst->left = cut.right;
    else if (cut.right == a->right) dst->right = cut.left;
  }
  if (IsRectEmpty(dst)) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* r, POINT pt) {
  if (!r) return FALSE;
  // Right and bottom edges are outside: {0, 0, 10, 10} contains (9, 9) but not (10, 9).
  return pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}
