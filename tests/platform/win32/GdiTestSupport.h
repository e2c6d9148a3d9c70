// Shared helpers of the GDI tests: a memory DC with a bitmap to draw on.
#pragma once

#include <gtest/gtest.h>

#include "win32/Win32.h"

namespace gditest {

// A memory DC holding a fresh colour (or monochrome) bitmap.
class Canvas {
 public:
  Canvas(int width, int height, bool monochrome = false) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = monochrome ? CreateBitmap(width, height, 1, 1, nullptr) : CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
  void Fill(COLORREF color) const {
    HBRUSH b = CreateSolidBrush(color);
    BITMAP bm;
    GetObjectA(bitmap_, sizeof bm, &bm);
    RECT r{0, 0, bm.bmWidth, bm.bmHeight};
    FillRect(dc_, &r, b);
    DeleteObject(b);
  }
  // Bounding box of pixels that differ from background; empty when none.
  RECT InkBox(COLORREF background) const {
    BITMAP bm;
    GetObjectA(bitmap_, sizeof bm, &bm);
    RECT box{bm.bmWidth, bm.bmHeight, 0, 0};
    for (int y = 0; y < bm.bmHeight; ++y)
      for (int x = 0; x < bm.bmWidth; ++x)
        if (At(x, y) != background) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    if (box.right == 0) box = RECT{0, 0, 0, 0};
    return box;
  }
  int Count(COLORREF color, RECT area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += At(x, y) == color;
    return n;
  }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// A font from a height and face name (and weight, escapement).
inline HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, int escapement = 0) {
  return CreateFontA(height, 0, escapement, escapement, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

}  // namespace gditest
