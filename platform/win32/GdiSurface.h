// Internal hook of the GDI for the window system (not part of Win32).
//
// A window DC is an ordinary DC whose drawing lands on a "surface": the
// emulated screen or any bitmap (a window's own backing bitmap that the
// window system composes onto the screen later). It is described by a
// WindowDcTarget:
//   surface  the bitmap drawn on; nullptr means the screen (ScreenBitmap()),
//   origin   where the DC's device point (0, 0) lies on that surface
//            (for a client DC: the client area's top-left corner),
//   clip     the surface rectangle the DC may touch (cut to the surface);
//            drawing outside it is dropped, GetClipBox reports it in the
//            DC's own coordinates.
//
// GetDC(hwnd) / GetWindowDC(hwnd) ask the provider that the window system
// registered with SetWindowDcProvider for the target of that window (client
// area, or whole window for GetWindowDC); a provider that answers false (no
// such window) makes them return 0. GetDC(0) and GetWindowDC(0) are the
// screen DC and need no provider. ReleaseDC(hwnd, dc) frees a DC made by
// GetDC/GetWindowDC/CreateSurfaceDC and then tells the provider's release
// hook (for example to compose the window's backing bitmap onto the screen).
// WindowFromDC answers the window a DC was made for.
//
// CreateSurfaceDC makes such a DC directly, for BeginPaint (clip = the
// update rectangle) or for painting non-client areas; free it with ReleaseDC
// or DeleteDC. A surface DC cannot select bitmaps (as with Win32's window
// DCs); everything else works as on a memory DC. When the surface bitmap is
// deleted while a DC draws on it, the DC's drawing calls fail.
#pragma once

#include <cstdint>
#include <functional>

#include "win32/WinGdi.h"

namespace Gdi {

struct WindowDcTarget {
  HBITMAP surface = nullptr;
  POINT origin{0, 0};
  RECT clip{0, 0, 0, 0};
};

// Answers the target of hwnd's DC; wholeWindow is true for GetWindowDC.
using WindowDcProvider = std::function<bool(HWND hwnd, bool wholeWindow, WindowDcTarget& target)>;
// Told after a window DC was released (and freed).
using WindowDcReleased = std::function<void(HWND hwnd)>;

void SetWindowDcProvider(WindowDcProvider provider, WindowDcReleased released = {});

// A DC drawing on the target; window is what WindowFromDC answers.
HDC CreateSurfaceDC(const WindowDcTarget& target, HWND window = nullptr);
// Moves an existing surface DC to another target (for example after the
// window moved). FALSE for a memory DC or a bad handle.
BOOL SetSurfaceDcTarget(HDC dc, const WindowDcTarget& target);

// The bitmap of the emulated screen (a stock object: never deleted).
HBITMAP ScreenBitmap();

// Direct access to a bitmap's pixels: 0x00RRGGBB values, row y at
// Row(y); a monochrome bitmap holds only 0x000000 and 0xFFFFFF.
struct PixelView {
  uint32_t* base = nullptr;  // row 0
  ptrdiff_t stride = 0;      // in pixels, may be negative
  int width = 0;
  int height = 0;
  bool monochrome = false;
  uint32_t* Row(int y) const { return base + stride * y; }
};
// False for a bad handle. The view stays valid until the bitmap is deleted.
bool LockPixels(HBITMAP bitmap, PixelView& view);

// Pixel <-> COLORREF.
inline uint32_t PixelFromColorRef(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF ColorRefFromPixel(uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

}  // namespace Gdi
