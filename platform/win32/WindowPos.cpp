// SetWindowPos, ShowWindow, MoveWindow, BringWindowToTop, EnableWindow and
// the window states (minimized windows move off the screen to -32000,
// maximized ones cover the screen with their frame outside it).
#include <algorithm>

#include "win32/Desktop.h"
#include "win32/Focus.h"
#include "win32/Paint.h"
#include "win32/WindowObject.h"

namespace User {
namespace {

bool SameSize(const RECT& a, const RECT& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// The old area is composed to bring back what the window covered, the new one to show it there.
// Equal areas are done once.
void RecomposeAreas(const RECT& before, const RECT& after) {
  ComposeScreenRect(before);
  if (!EqualRect(&before, &after)) ComposeScreenRect(after);
}

}  // namespace

}  // namespace User

using namespace User;

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  // The shared reference keeps the object valid while the messages below run. A handler can still
  // destroy the window, hence the IsWindow tests after sending.
  auto keep = FindWindowObject(hwnd);
  if (!keep || keep->isDesktop) {
    SetLastError(keep ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Window* w = keep.get();
  // When both are asked for, showing wins.
  if (flags & SWP_SHOWWINDOW && flags & SWP_HIDEWINDOW) flags &= ~UINT(SWP_HIDEWINDOW);
  // The mask keeps the low ten flag bits, so kSwpNoClientSize and kSwpNoClientMove can only be set
  // further down.
  WINDOWPOS pos{hwnd, after, x, y, std::max(cx, 0), std::max(cy, 0), flags & 0x3FF};
  // Unchanged parts are filled with the present values, so the handler of WM_WINDOWPOSCHANGING
  // sees a complete rectangle and newRect can be built from pos alone.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!IsWindow(hwnd)) return FALSE;
  }
  const bool wasShown = IsShownOnScreen(w);
  // Measured before anything changes, and for the top-level window, since that is the one composed
  // on the screen.
  const RECT screenBefore = wasShown ? ScreenWindowRect(RootObject(w) ? RootObject(w) : w) : RECT{0, 0, 0, 0};
  const RECT oldRect = w->rect;
  const RECT oldClient = w->client;
  // Clamped again because the handler may have written a negative size.
  RECT newRect{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
  const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
  const bool sized = !SameSize(newRect, oldRect);

  if (!(pos.flags & SWP_NOZORDER)) PlaceInZOrder(w, pos.hwndInsertAfter);
  w->rect = newRect;
  if (sized || (flags & SWP_FRAMECHANGED)) {
    // The first rectangle goes in as the new window rectangle and comes back as the client
    // rectangle, both in parent coordinates. If the procedure takes off a frame of 4 and a caption
    // of 20, (100,100)-(400,300) becomes (104,124)-(396,296).
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = newRect;
    params.rgrc[1] = oldRect;
    params.rgrc[2] = oldClient;
    params.lppos = &pos;
    SendMessageA(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!IsWindow(hwnd)) return FALSE;
    w->client = params.rgrc[0];
  } else {
    // With the size unchanged the frame is too, so the client rectangle just moves along.
    OffsetRect(&w->client, newRect.left - oldRect.left, newRect.top - oldRect.top);
  }
  if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) w->style &= ~DWORD(WS_VISIBLE);

  const bool shown = IsShownOnScreen(w);
  const bool clientMoved = w->client.left != oldClient.left || w->client.top != oldClient.top;
  const bool clientSized = !SameSize(w->client, oldClient);
  // Compares the client area's offset inside the window, so a plain move does not count. If the
  // left edge goes from 10 to 30 and the client's from 14 to 34, the offset is 4 both times.
  const bool clientShifted = w->client.left - w->rect.left != oldClient.left - oldRect.left ||
                             w->client.top - w->rect.top != oldClient.top - oldRect.top;
  Window* root = RootObject(w);
  // Only a top-level window has a surface. It must fit the new size before the window is painted
  // and composed.
  if (root == w && sized) UpdateSurface(w);
  if (shown) {
    // A moved child is painted again because it lies elsewhere on its top-level window's bitmap. A
    // top-level window that only moved keeps its bitmap and is just composed at the new place.
    if (!wasShown || sized || clientSized || clientShifted || (root != w && moved)) InvalidateAll(w);
    else if (flags & SWP_FRAMECHANGED) InvalidateFrame(w);
  }
  if (root == w) {
    const RECT screenAfter = shown ? ScreenWindowRect(w) : RECT{0, 0, 0, 0};
    if (wasShown || shown) RecomposeAreas(screenBefore, screenAfter);
  } else if (Window* parent = ParentObject(w)) {
    // A child draws on its top-level window's bitmap: what it covered is
    // painted again.
    if (wasShown && (moved || sized || !shown)) {
      RECT old = oldRect;
      InvalidateWindow(parent, &old, true, false);
    }
  }

  // WM_WINDOWPOSCHANGED reports the final geometry, with the two extra flags telling its handler
  // what the client area did.
  pos.x = w->rect.left;
  pos.y = w->rect.top;
  pos.cx = w->rect.right - w->rect.left;
  pos.cy = w->rect.bottom - w->rect.top;
  if (!clientSized) pos.flags |= kSwpNoClientSize;
  if (!clientMoved) pos.flags |= kSwpNoClientMove;
  if (!(flags & SWP_NOACTIVATE) && IsTopLevel(w) && shown && GetActiveWindow() != hwnd)
    ActivateWindow(hwnd, WA_ACTIVE);
  // The change has been made by now, so this counts as success even if activation destroyed the
  // window.
  if (!IsWindow(hwnd)) return TRUE;
  if ((flags & SWP_HIDEWINDOW) && wasShown) {
    if (GetActiveWindow() == hwnd) ActivateOtherWindow(hwnd);
    // Read after the activation above, which may already have moved the focus. What is still
    // inside the hidden window goes to its parent, or to nobody for a top-level window.
    HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) {
      Window* parent = ParentObject(w);
      SetFocus(parent && !parent->isDesktop ? parent->handle : nullptr);
    }
  }
  if (!IsWindow(hwnd)) return TRUE;
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // SWP_NOACTIVATE is left out, so a visible top-level window is activated as well as raised.
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before, not whether the call worked. The state bits and
// the target rectangle are worked out first, then one SetWindowPos call applies them.
BOOL ShowWindow(HWND hwnd, int cmd) {
  auto keep = FindWindowObject(hwnd);
  if (!keep || keep->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Window* w = keep.get();
  const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  const bool topLevel = IsTopLevel(w);
  // Zero means that SetWindowPos may activate the window; this is never so for a child.
  UINT activate = topLevel ? 0 : SWP_NOACTIVATE;
  if (cmd == SW_HIDE) {
    if (!wasVisible) return FALSE;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    if (!IsWindow(hwnd)) return wasVisible;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return wasVisible;
  }
  switch (cmd) {
    case SW_SHOWNA: case SW_SHOWNOACTIVATE: case SW_SHOWMINNOACTIVE: activate = SWP_NOACTIVATE; break;
    default: break;
  }
  // Remembered before the style bits change; the choices below and the WM_SIZE test at the end
  // need the old state.
  const bool wasMin = (w->style & WS_MINIMIZE) != 0, wasMax = (w->style & WS_MAXIMIZE) != 0;
  RECT target = w->rect;
  UINT sizeFlags = SWP_NOMOVE | SWP_NOSIZE;
  WPARAM sizeKind = SIZE_RESTORED;
  bool stateChanged = false;
  if (cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE || cmd == SW_FORCEMINIMIZE) {
    if (!wasMin) {
      // Saved only from the normal state, or the maximized rectangle would replace it. A window at
      // (50,50)-(450,350) that is maximized, then minimized, then restored returns to that
      // rectangle.
      if (!wasMax) w->normalRect = w->rect;
      w->style = (w->style | WS_MINIMIZE) & ~DWORD(WS_MAXIMIZE);
      const int mw = GetSystemMetrics(SM_CXMINIMIZED), mh = GetSystemMetrics(SM_CYMINIMIZED);
      target = RECT{-32000, -32000, -32000 + mw, -32000 + mh};
      sizeFlags = 0;
      sizeKind = SIZE_MINIMIZED;
      stateChanged = true;
    }
    if (cmd == SW_MINIMIZE) activate = SWP_NOACTIVATE;
  } else if (cmd == SW_MAXIMIZE) {
    // A child window is not maximized here; the command then merely shows it.
    if (!wasMax && topLevel) {
      if (!wasMin) w->normalRect = w->rect;
      w->style = (w->style | WS_MAXIMIZE) & ~DWORD(WS_MINIMIZE);
      const int f = (w->style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
      // With a frame of 4 on a 1024 by 768 screen this gives (-4,-4)-(1028,772), so the client
      // area reaches the screen edges.
      target = RECT{-f, -f, GetSystemMetrics(SM_CXSCREEN) + f, GetSystemMetrics(SM_CYSCREEN) + f};
      sizeFlags = 0;
      sizeKind = SIZE_MAXIMIZED;
      stateChanged = true;
    }
  } else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL || cmd == SW_SHOWDEFAULT ||
             (cmd == SW_SHOWNOACTIVATE && (wasMin || wasMax))) {
    if (wasMin || wasMax) {
      w->style &= ~DWORD(WS_MINIMIZE | WS_MAXIMIZE);
      target = w->normalRect;
      sizeFlags = 0;
      stateChanged = true;
    }
  }
  if (!wasVisible) {
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!IsWindow(hwnd)) return wasVisible;
  }
  // Only a top-level window that may be activated is raised; otherwise the z-order stays and
  // HWND_TOP below is ignored.
  UINT flags = SWP_SHOWWINDOW | sizeFlags | activate | (topLevel && activate == 0 ? 0 : SWP_NOZORDER);
  // The frame is recalculated on a state change even if the size happens to be the same.
  SetWindowPos(hwnd, HWND_TOP, target.left, target.top, target.right - target.left, target.bottom - target.top,
               flags | (stateChanged ? SWP_FRAMECHANGED : 0));
  if (stateChanged && IsWindow(hwnd)) {
    Window* again = GetWindowObject(hwnd);
    RECT c = again->client;
    if (sizeKind != SIZE_RESTORED || wasMin || wasMax) {
      // WM_SIZE with the new state (WM_WINDOWPOSCHANGED sent the plain one
      // only when the size changed).
      SendMessageA(hwnd, WM_SIZE, sizeKind, MAKELPARAM(c.right - c.left, c.bottom - c.top));
    }
    // The active window must not stay minimized, so activation passes to another one.
    if (sizeKind == SIZE_MINIMIZED && GetActiveWindow() == hwnd) ActivateOtherWindow(hwnd);
  }
  return wasVisible;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  // Already in the wanted state: no message is sent. Enabling an enabled window compares true with
  // !FALSE and returns FALSE.
  if (bool(enable) == !wasDisabled) return wasDisabled;
  if (enable) {
    w->style &= ~DWORD(WS_DISABLED);
  } else {
    w->style |= WS_DISABLED;
    HWND focus = GetFocus();
    // The disabled bit is set before this, so handlers run by the focus change already see the
    // window as disabled.
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) SetFocus(nullptr);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}
