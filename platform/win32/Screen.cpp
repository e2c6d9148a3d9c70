// The emulated screen: one colour bitmap (a stock object) that the screen
// DC and window DCs draw on, and its controls in namespace Emu.
#include "win32/EmuScreen.h"

#include "win32/GdiBitmap.h"
#include "win32/GdiDc.h"
#include "win32/PngWriter.h"

namespace Gdi {
namespace {

struct Screen {
  HBITMAP bitmap = nullptr;
  int dpi = 96;
};

// Fills a new buffer and copies the overlapping top left part of the old picture into it. The old
// pixels are still read through bm.Row, so the bitmap's fields change only after the copy.
void Allocate(BitmapObj& bm, int width, int height, uint32_t fill) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
  for (int y = 0; y < std::min(height, bm.height); ++y)
    for (int x = 0; x < std::min(width, bm.width); ++x) pixels[static_cast<size_t>(y) * width + x] = bm.Row(y)[x];
  bm.pixels.swap(pixels);
  bm.width = width;
  bm.height = height;
  // Must follow the swap, because the old buffer is freed on return.
  bm.base = bm.pixels.data();
  bm.stride = width;
}

uint32_t DesktopPixel() { return PixelFromColorRef(GetSysColor(COLOR_BACKGROUND)); }

Screen& TheScreen() {
  // Runs once, at the first use of the screen, and makes it 1024 by 768.
  static Screen screen = [] {
    Screen s;
    auto [h, bm] = Create<BitmapObj>();
    bm->stock = true;
    Allocate(*bm, 1024, 768, DesktopPixel());
    s.bitmap = static_cast<HBITMAP>(h);
    return s;
  }();
  return screen;
}

// Dereferenced without a check, so the screen bitmap has to stay in the handle table.
BitmapObj& ScreenObj() { return *Lookup<BitmapObj>(TheScreen().bitmap); }

}  // namespace

HBITMAP ScreenBitmap() { return TheScreen().bitmap; }

}  // namespace Gdi

namespace Emu {

using namespace Gdi;

bool SavePng(const std::string& path) { return WritePng(ScreenObj(), path); }

bool SaveBitmapPng(HBITMAP bitmap, const std::string& path) {
  BitmapObj* bm = Lookup<BitmapObj>(bitmap);
  return bm && WritePng(*bm, path);
}

COLORREF ScreenPixel(int x, int y) {
  BitmapObj& bm = ScreenObj();
  // 0xFFFFFFFF is CLR_INVALID, the GetPixel answer for a point outside.
  if (x < 0 || y < 0 || x >= bm.width || y >= bm.height) return 0xFFFFFFFF;
  return ColorRefFromPixel(bm.Row(y)[x]);
}

int ScreenWidth() { return ScreenObj().width; }
int ScreenHeight() { return ScreenObj().height; }

bool SetScreenSize(int width, int height) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384) return false;
  // Limits the total as well as the sides: 16384 by 16384 passes the first test but means
  // 268435456 pixels.
  if (static_cast<long long>(width) * height > kMaxBitmapPixels) return false;
  // Resizes in place, so the handle from ScreenBitmap stays the same.
  Allocate(ScreenObj(), width, height, DesktopPixel());
  return true;
}

void ClearScreen(COLORREF color) {
  BitmapObj& bm = ScreenObj();
  std::fill(bm.pixels.begin(), bm.pixels.end(), PixelFromColorRef(color & 0xFFFFFF));
}

int ScreenDpi() { return TheScreen().dpi; }

void SetScreenDpi(int dpi) {
  // Values out of range are ignored and the old setting stays.
  if (dpi >= 24 && dpi <= 960) TheScreen().dpi = dpi;
}

}  // namespace Emu
