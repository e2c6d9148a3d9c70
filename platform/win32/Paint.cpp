// InvalidateRect, ValidateRect, UpdateWindow, RedrawWindow, BeginPaint,
// EndPaint and the search for windows to paint.
#include "win32/Paint.h"

#include <set>

#include "win32/Desktop.h"
#include "win32/GdiSurface.h"

namespace User {
namespace {

// Memory DCs that MakePaintDc gave out in place of window DCs. FreePaintDc looks here to choose
// DeleteDC or ReleaseDC, so a DC has to stay listed until it is freed.
std::set<HDC>& MemoryPaintDcs() {
  static std::set<HDC> dcs;
  return dcs;
}

// Moves the client rectangle to the origin: {10, 20, 110, 70} becomes {0, 0, 100, 50}.
RECT ClientBounds(const Window* w) {
  return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

bool NeedsPaint(const Window* w) { return w->updatePending || w->ncPending || w->internalPaint; }

// Depth first: a window is found before its children, and one that is not shown hides its whole
// subtree from the search.
HWND SearchPaint(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !IsShownOnScreen(w)) return nullptr;
  if (NeedsPaint(w)) return hwnd;
  for (HWND c : w->children)
    if (HWND found = SearchPaint(c)) return found;
  return nullptr;
}

void EraseNow(Window* w, HDC dc) {
  // Cleared before the send, so a handler that asks for the update rectangle with erase set does
  // not start a second erase. The handler may also destroy the window, so w must not be used after
  // the send.
  w->erasePending = false;
  SendMessageA(w->handle, WM_ERASEBKGND, WPARAM(dc), 0);
}

HDC MakePaintDc(Window* w, const RECT& area) {
  Gdi::WindowDcTarget target;
  // A window without a drawing target still gets a usable DC, but a memory one.
  if (!WindowDcTargetOf(w, false, target)) {
    HDC dc = CreateCompatibleDC(nullptr);
    MemoryPaintDcs().insert(dc);
    return dc;
  }
  // The area is in client coordinates and target.clip is relative to the surface. With the origin
  // at (100, 200), {0, 0, 50, 20} becomes {100, 200, 150, 220} before the two are intersected.
  RECT clip = area;
  OffsetRect(&clip, target.origin.x, target.origin.y);
  RECT both;
  if (!IntersectRect(&both, &clip, &target.clip)) both = RECT{0, 0, 0, 0};
  target.clip = both;
  return Gdi::CreateSurfaceDC(target, w->handle);
}

void FreePaintDc(HWND hwnd, HDC dc) {
  if (MemoryPaintDcs().erase(dc)) {
    DeleteDC(dc);
    return;
  }
  ReleaseDC(hwnd, dc);
}

}  // namespace

HWND NextWindowToPaint(HWND filter) {
  // HWND(-1) asks GetMessage for thread messages alone, so that filter finds no window to paint.
  if (filter && filter != HandleFromIndex<HWND>(UINT_PTR(-1))) return SearchPaint(filter);
  if (filter) return nullptr;
  for (HWND top : TopLevelWindows())
    if (HWND found = SearchPaint(top)) return found;
  return nullptr;
}

void ValidateAfterPaint(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w) return;
  // Clears the requests even if the WM_PAINT handler did not call BeginPaint; otherwise
  // NextWindowToPaint would keep returning this window.
  w->updatePending = w->ncPending = w->internalPaint = w->erasePending = false;
  w->update = RECT{0, 0, 0, 0};
}

void InvalidateWindow(Window* w, const RECT* clientRect, bool erase, bool frame) {
  if (!w || w->isDesktop || !IsShownOnScreen(w)) return;
  // Set before the clipping below, so the frame is repainted even when the rectangle misses the
  // client area.
  if (frame) w->ncPending = true;
  RECT area = ClientBounds(w);
  if (clientRect && !IntersectRect(&area, clientRect, &area)) return;
  if (IsRectEmpty(&area)) return;
  // Keeps one bounding box: {0, 0, 10, 10} and {50, 50, 60, 60} become {0, 0, 60, 60}. Without a
  // pending update the old rectangle means nothing and is replaced.
  if (w->updatePending) UnionRect(&w->update, &w->update, &area);
  else w->update = area;
  w->updatePending = true;
  // An earlier erase request survives a later call without erase.
  if (erase) w->erasePending = true;
  for (HWND c : w->children) {
    Window* child = GetWindowObject(c);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    RECT inChild;
    if (!IntersectRect(&inChild, &area, &child->rect)) continue;
    const bool hitsFrame = !EqualRect(&child->rect, &child->client);
    // Goes from the parent's client coordinates to the child's. For a child with rect {10, 10,
    // 110, 60} and client {12, 12, 108, 58}, the area {0, 0, 50, 50} first gives {10, 10, 50, 50},
    // then {-2, -2, 38, 38}; the recursive call clips that to {0, 0, 38, 38}.
    OffsetRect(&inChild, -child->client.left, -child->client.top);
    InvalidateWindow(child, &inChild, true, hitsFrame);
  }
}

void InvalidateAll(Window* w) { InvalidateWindow(w, nullptr, true, true); }

void InvalidateFrame(Window* w) {
  if (w && !w->isDesktop && IsShownOnScreen(w)) w->ncPending = true;
}

}  // namespace User

using User::Window;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    // A null window invalidates the top-level windows completely; rect and erase play no part.
    for (HWND top : User::TopLevelWindows()) User::InvalidateAll(User::GetWindowObject(top));
    return TRUE;
  }
  Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (w->isDesktop) return InvalidateRect(nullptr, rect, erase);
  User::InvalidateWindow(w, rect, erase != 0, false);
  return TRUE;
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  if (!region) return InvalidateRect(hwnd, nullptr, erase);
  RECT box;
  // The region is reduced to its bounding box, so an L-shaped one invalidates the missing corner
  // too.
  if (GetRgnBox(region, &box) == ERROR) return FALSE;
  return InvalidateRect(hwnd, &box, erase);
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    if (!hwnd) return TRUE;
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (!w->updatePending) return TRUE;
  RECT rest;
  if (!rect) {
    rest = RECT{0, 0, 0, 0};
  } else {
    RECT cut;
    if (!IntersectRect(&cut, rect, &w->update)) return TRUE;
    // What remains must be one rectangle. From {0, 0, 100, 100}, validating {0, 0, 100, 40} leaves
    // {0, 40, 100, 100}, but validating {0, 0, 40, 40} leaves the area unchanged.
    if (EqualRect(&cut, &w->update)) rest = RECT{0, 0, 0, 0};
    else SubtractRect(&rest, &w->update, &cut);
  }
  if (IsRectEmpty(&rest)) {
    // Frame and internal paint requests stay, so WM_PAINT may still follow.
    w->updatePending = false;
    w->erasePending = false;
    w->update = RECT{0, 0, 0, 0};
  } else {
    w->update = rest;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (rect) *rect = w->updatePending ? w->update : RECT{0, 0, 0, 0};
  if (erase && w->erasePending && w->updatePending) {
    HDC dc = User::MakePaintDc(w, w->update);
    User::EraseNow(w, dc);
    User::FreePaintDc(hwnd, dc);
  }
  // The erase handler may have destroyed the window, so it is looked up again. Erasing leaves the
  // update area pending.
  w = User::GetWindowObject(hwnd);
  return w && w->updatePending && !IsRectEmpty(&w->update);
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (User::IsShownOnScreen(w) && User::NeedsPaint(w)) {
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    User::ValidateAfterPaint(hwnd);
  }
  return TRUE;
}

namespace {

void UpdateTree(HWND hwnd) {
  UpdateWindow(hwnd);
  Window* w = User::GetWindowObject(hwnd);
  if (!w) return;
  // A copy, because paint handlers may create or destroy windows while the loop runs.
  std::vector<HWND> children = w->children;
  for (HWND c : children) UpdateTree(c);
}

void EraseTreeNow(HWND hwnd, bool children) {
  Window* w = User::GetWindowObject(hwnd);
  if (!w || !User::IsShownOnScreen(w)) return;
  if (w->ncPending) {
    // Cleared first, so a later BeginPaint does not send WM_NCPAINT again. The wParam 1 stands for
    // the whole frame.
    w->ncPending = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
  }
  w = User::GetWindowObject(hwnd);
  if (w && w->erasePending && w->updatePending) {
    HDC dc = User::MakePaintDc(w, w->update);
    User::EraseNow(w, dc);
    User::FreePaintDc(hwnd, dc);
  }
  w = User::GetWindowObject(hwnd);
  if (!children || !w) return;
  std::vector<HWND> list = w->children;
  for (HWND c : list) EraseTreeNow(c, true);
}

}  // namespace

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  if (!hwnd) {
    for (HWND top : User::TopLevelWindows()) RedrawWindow(top, rect, region, flags | RDW_ALLCHILDREN);
    return TRUE;
  }
  Window* w = User::GetWindowObject(hwnd);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  RECT box;
  // A region takes precedence over rect and counts as its bounding box.
  if (region && GetRgnBox(region, &box) != ERROR) rect = &box;
  if (flags & RDW_INVALIDATE) {
    User::InvalidateWindow(w, rect, (flags & RDW_ERASE) != 0, (flags & RDW_FRAME) != 0);
    if (flags & RDW_INTERNALPAINT) w->internalPaint = User::IsShownOnScreen(w);
  } else if (flags & RDW_VALIDATE) {
    ValidateRect(hwnd, rect);
    if (flags & RDW_NOFRAME) w->ncPending = false;
    if (flags & RDW_NOERASE) w->erasePending = false;
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
  }
  // Updating wins over RDW_ERASENOW, since BeginPaint does the pending erase itself.
  if (flags & RDW_UPDATENOW) {
    if (flags & RDW_ALLCHILDREN) UpdateTree(hwnd);
    else UpdateWindow(hwnd);
  } else if (flags & RDW_ERASENOW) {
    EraseTreeNow(hwnd, (flags & RDW_ALLCHILDREN) != 0);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  Window* w = User::GetWindowObject(hwnd);
  if (!w || !ps) {
    SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (w->ncPending) {
    w->ncPending = false;
    SendMessageA(hwnd, WM_NCPAINT, 1, 0);
    w = User::GetWindowObject(hwnd);
    if (!w) return nullptr;
  }
  const RECT area = w->updatePending ? w->update : RECT{0, 0, 0, 0};
  const bool erase = w->erasePending;
  // The state is reset before the erase message goes out, so whatever a handler invalidates from
  // here on starts a new update area.
  w->updatePending = false;
  w->erasePending = false;
  w->internalPaint = false;
  w->update = RECT{0, 0, 0, 0};
  *ps = PAINTSTRUCT{};
  ps->rcPaint = area;
  ps->hdc = User::MakePaintDc(w, area);
  ps->fErase = TRUE;
  // fErase stays TRUE when the handler returns 0, which leaves the background to the painting
  // code.
  if (erase && !IsRectEmpty(&area)) ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(ps->hdc), 0) ? FALSE : TRUE;
  else ps->fErase = FALSE;
  return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  // BeginPaint has already validated the window, so just the DC is left to give back.
  User::FreePaintDc(hwnd, ps->hdc);
  return TRUE;
}

BOOL LockWindowUpdate(HWND) { return TRUE; }
