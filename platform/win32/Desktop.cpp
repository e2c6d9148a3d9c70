/*
 * Connects window drawing to the emulated screen in two steps. When a DC is needed, the provider
 * callback finds the top-level window, brings its bitmap to the current size and returns that
 * bitmap with an origin and a clip rectangle. When the DC is released, the window's screen area is
 * rebuilt from the bitmaps. The bitmap and its recorded size live in the root window object and
 * must change together.
 */
#include "win32/Desktop.h"

#include <algorithm>

#include "win32/EmuScreen.h"

namespace User {
namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r;
  // Returns a definite empty rectangle, so further intersections stay empty.
  if (!IntersectRect(&r, &a, &b)) return RECT{0, 0, 0, 0};
  return r;
}

RECT Offset(RECT r, int dx, int dy) {
  OffsetRect(&r, dx, dy);
  return r;
}

void OnRelease(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  // The window may be gone by the time its DC is released. The desktop has no backing bitmap to
  // copy.
  if (w && !w->isDesktop) ComposeWindow(w);
}

}  // namespace

void EnsureWindowDcProvider() {
  // Installed again with every window: someone else may have replaced it.
  Gdi::SetWindowDcProvider(
      [](HWND hwnd, bool whole, Gdi::WindowDcTarget& target) {
        Window* w = GetWindowObject(hwnd);
        return w ? WindowDcTargetOf(w, whole, target) : false;
      },
      OnRelease);
}

// A size change starts a new bitmap in the button face colour and drops the old picture. If
// creation fails, the old bitmap and its size stay in place. Sizes below 1 are raised to 1.
void UpdateSurface(Window* root) {
  const int width = std::max(1, int(root->rect.right - root->rect.left));
  const int height = std::max(1, int(root->rect.bottom - root->rect.top));
  if (root->surface && root->surfaceWidth == width && root->surfaceHeight == height) return;
  HBITMAP fresh = CreateBitmap(width, height, 1, 32, nullptr);
  if (!fresh) return;
  Gdi::PixelView view;
  if (Gdi::LockPixels(fresh, view)) {
    uint32_t face = Gdi::PixelFromColorRef(GetSysColor(COLOR_BTNFACE));
    for (int y = 0; y < view.height; ++y) std::fill(view.Row(y), view.Row(y) + view.width, face);
  }
  if (root->surface) DeleteObject(root->surface);
  root->surface = fresh;
  root->surfaceWidth = width;
  root->surfaceHeight = height;
}

void FreeSurface(Window* root) {
  if (root->surface) DeleteObject(root->surface);
  root->surface = nullptr;
  root->surfaceWidth = root->surfaceHeight = 0;
}

bool WindowDcTargetOf(Window* w, bool whole, Gdi::WindowDcTarget& target) {
  if (w->isDesktop) {
    target.surface = nullptr;
    target.origin = POINT{0, 0};
    target.clip = RECT{0, 0, Emu::ScreenWidth(), Emu::ScreenHeight()};
    return true;
  }
  Window* root = RootObject(w);
  if (!root) return false;
  UpdateSurface(root);
  if (!root->surface) return false;
  const POINT rootOrigin = WindowOrigin(root);
  // Screen coordinates, shifted by the root's corner to become bitmap coordinates: a client area
  // at (110, 80) in a root at (100, 50) has its origin at (10, 30).
  const RECT own = whole ? ScreenWindowRect(w) : ScreenClientRect(w);
  RECT clip = Offset(own, -rootOrigin.x, -rootOrigin.y);
  // Each ancestor's client area cuts the clip further, so a child cannot draw outside any of them.
  for (Window* a = ParentObject(w); a && !a->isDesktop; a = ParentObject(a)) {
    clip = Intersect(clip, Offset(ScreenClientRect(a), -rootOrigin.x, -rootOrigin.y));
    if (a == root) break;
  }
  clip = Intersect(clip, RECT{0, 0, root->surfaceWidth, root->surfaceHeight});
  target.surface = root->surface;
  target.origin = POINT{own.left - rootOrigin.x, own.top - rootOrigin.y};
  target.clip = clip;
  return true;
}

void ComposeScreenRect(const RECT& area) {
  Gdi::PixelView screen;
  if (!Gdi::LockPixels(Gdi::ScreenBitmap(), screen)) return;
  RECT r = Intersect(area, RECT{0, 0, screen.width, screen.height});
  if (IsRectEmpty(&r)) return;
  const uint32_t desktop = Gdi::PixelFromColorRef(GetSysColor(COLOR_BACKGROUND));
  for (int y = r.top; y < r.bottom; ++y) std::fill(screen.Row(y) + r.left, screen.Row(y) + r.right, desktop);
  std::vector<HWND> order = TopLevelWindows();
  // Runs from the last window to the first, so the first in the list is copied last and ends up on
  // top.
  for (size_t i = order.size(); i-- > 0;) {
    Window* w = GetWindowObject(order[i]);
    if (!w || !w->surface || !IsShownOnScreen(w)) continue;
    const RECT wr = ScreenWindowRect(w);
    RECT part = Intersect(r, wr);
    if (IsRectEmpty(&part)) continue;
    Gdi::PixelView src;
    if (!Gdi::LockPixels(w->surface, src)) continue;
    // The window may have been resized since its bitmap was made; this keeps the copy inside the
    // bitmap's rows.
    part = Intersect(part, RECT{wr.left, wr.top, wr.left + src.width, wr.top + src.height});
    for (int y = part.top; y < part.bottom; ++y) {
      const uint32_t* from = src.Row(y - wr.top) + (part.left - wr.left);
      std::copy(from, from + (part.right - part.left), screen.Row(y) + part.left);
    }
  }
}

void ComposeWindow(Window* w) {
  Window* root = RootObject(w);
  if (!root || !IsShownOnScreen(root)) return;
  ComposeScreenRect(ScreenWindowRect(root));
}

}  // namespace User
