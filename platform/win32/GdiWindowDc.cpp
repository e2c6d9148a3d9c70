// Window and screen DCs: GetDC, GetWindowDC, ReleaseDC, WindowFromDC and the
// hook through which the window system says where a window's DC draws.
#include "win32/GdiDc.h"
#include "win32/GdiSurface.h"

namespace Gdi {
namespace {

// Callbacks installed by SetWindowDcProvider. Either may be empty: WindowDc then fails for a
// window, and ReleaseDC skips the notice.
struct Provider {
  WindowDcProvider provide;
  WindowDcReleased released;
};

Provider& TheProvider() {
  static Provider provider;
  return provider;
}

WindowDcTarget ScreenTarget() {
  WindowDcTarget t;
  BitmapObj* screen = Lookup<BitmapObj>(ScreenBitmap());
  t.clip = {0, 0, screen ? screen->width : 0, screen ? screen->height : 0};
  return t;
}

// A null window takes the screen path without asking the provider. For a window, a missing
// provider or a refusal gives null before any DC object is created.
HDC WindowDc(HWND hWnd, bool wholeWindow) {
  if (!hWnd) return CreateSurfaceDC(ScreenTarget(), nullptr);
  Provider& p = TheProvider();
  if (!p.provide) return nullptr;
  WindowDcTarget target;
  if (!p.provide(hWnd, wholeWindow, target)) return nullptr;
  return CreateSurfaceDC(target, hWnd);
}

}  // namespace

void SetWindowDcProvider(WindowDcProvider provider, WindowDcReleased released) {
  TheProvider() = Provider{std::move(provider), std::move(released)};
}

HDC CreateSurfaceDC(const WindowDcTarget& target, HWND window) {
  // A target with no surface passes; a surface handle that names no bitmap is refused before the
  // DC exists, so nothing has to be undone.
  if (target.surface && !Lookup<BitmapObj>(target.surface)) return nullptr;
  auto [h, dc] = Create<DcObj>();
  if (!dc) return nullptr;
  dc->memory = false;
  dc->target = target;
  dc->window = window;
  dc->state = DefaultState(false);
  RetainState(dc->state);
  return static_cast<HDC>(h);
}

BOOL SetSurfaceDcTarget(HDC hdc, const WindowDcTarget& target) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc || dc->memory) return FALSE;
  if (target.surface && !Lookup<BitmapObj>(target.surface)) return FALSE;
  dc->target = target;
  return TRUE;
}

}  // namespace Gdi

using namespace Gdi;

HDC GetDC(HWND hWnd) { return WindowDc(hWnd, false); }

HDC GetWindowDC(HWND hWnd) { return WindowDc(hWnd, true); }

int ReleaseDC(HWND hWnd, HDC hDC) {
  DcObj* dc = Lookup<DcObj>(hDC);
  if (!dc || dc->memory) return 0;
  // Read before DeleteDC, since dc may not be valid afterwards. The callback gets this recorded
  // window, not hWnd; a screen DC records none and so causes no callback.
  HWND window = dc->window;
  (void)hWnd;  // Win32 ignores a mismatching window for common DCs as well
  DeleteDC(hDC);
  Provider& p = TheProvider();
  if (window && p.released) p.released(window);
  return 1;
}

HWND WindowFromDC(HDC hDC) {
  DcObj* dc = Lookup<DcObj>(hDC);
  return dc ? dc->window : nullptr;
}
