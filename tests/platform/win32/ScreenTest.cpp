// The emulated screen, the screen DC and window DCs through the provider hook.
#include <cstdio>
#include <fstream>

#include "GdiTestSupport.h"
#include "win32/Emulation.h"
#include "win32/GdiSurface.h"

namespace {

TEST(ScreenTest, ScreenDcDrawsOnTheScreen) {
  EXPECT_EQ(Emu::ScreenWidth(), 1024);
  EXPECT_EQ(Emu::ScreenHeight(), 768);
  HDC dc = GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
  // The screen DC belongs to no window.
  EXPECT_EQ(WindowFromDC(dc), nullptr);
  RECT r{100, 100, 110, 110};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(Emu::ScreenPixel(105, 105), RGB(0, 0, 0));
  EXPECT_EQ(Emu::ScreenPixel(99, 99), GetSysColor(COLOR_BACKGROUND));
  // Columns -1 and 1024 lie just outside the two side edges of the 1024-pixel screen.
  EXPECT_EQ(Emu::ScreenPixel(-1, 0), CLR_INVALID);
  EXPECT_EQ(Emu::ScreenPixel(1024, 0), CLR_INVALID);
  // A screen DC cannot select bitmaps.
  HBITMAP bm = CreateBitmap(2, 2, 1, 32, nullptr);
  EXPECT_EQ(SelectObject(dc, bm), nullptr);
  DeleteObject(bm);
  EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
  // The first release ended the handle's life as a DC, so a second one reports failure.
  EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
}

TEST(ScreenTest, SavePngWritesAFileAndFailsCleanlyOnABadPath) {
  std::string path = testing::TempDir() + "gdi_screen.png";
  ASSERT_TRUE(Emu::SavePng(path));
  std::ifstream in(path, std::ios::binary);
  // A PNG file starts with an 8-byte signature whose first byte is not text. The letters follow at
  // offset 1, which is where the comparison starts.
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::remove(path.c_str());
  EXPECT_FALSE(Emu::SavePng("/nonexistent-dir/x.png"));
}

TEST(ScreenTest, ResizingKeepsTheHandleWorking) {
  HDC dc = GetDC(nullptr);
  // The DC was obtained before the change and has to follow it: both its reported width and its
  // drawing at the new last pixel (639, 479) are checked.
  ASSERT_TRUE(Emu::SetScreenSize(640, 480));
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 640);
  SetPixel(dc, 639, 479, RGB(1, 2, 3));
  EXPECT_EQ(Emu::ScreenPixel(639, 479), RGB(1, 2, 3));
  // A zero width is refused.
  EXPECT_FALSE(Emu::SetScreenSize(0, 10));
  ReleaseDC(nullptr, dc);
  // Other tests expect the screen to be 1024 by 768, so the size has to be put back.
  Emu::SetScreenSize(1024, 768);
}

TEST(WindowDcTest, ProviderPlacesAndClipsTheWindowDc) {
  HWND window = reinterpret_cast<HWND>(0x4242);
  int released = 0;
  // The provider says where a window's DC lies: origin is the screen position of the DC's (0, 0),
  // clip is in screen coordinates, and whole tells GetWindowDC from GetDC. Returning false makes
  // GetDC fail. Both lambdas refer to locals of this test, so they must be unhooked before it
  // ends.
  Gdi::SetWindowDcProvider(
      [&](HWND h, bool whole, Gdi::WindowDcTarget& t) {
        if (h != window) return false;
        t.origin = whole ? POINT{200, 200} : POINT{204, 223};
        t.clip = whole ? RECT{200, 200, 300, 260} : RECT{204, 223, 296, 256};
        return true;
      },
      [&](HWND h) { released += h == window; });
  HDC dc = GetDC(window);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(WindowFromDC(dc), window);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box.left, 0);
  // The clip box is given in the DC's own coordinates: 296 - 204 = 92.
  EXPECT_EQ(box.right, 92);
  RECT all{-100, -100, 1000, 1000};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(Emu::ScreenPixel(204, 223), RGB(255, 255, 255));
  // Right and bottom edges are exclusive, so (295, 255) is the last pixel inside and column 296
  // stays untouched.
  EXPECT_EQ(Emu::ScreenPixel(295, 255), RGB(255, 255, 255));
  EXPECT_NE(Emu::ScreenPixel(296, 255), RGB(255, 255, 255));
  EXPECT_NE(Emu::ScreenPixel(203, 223), RGB(255, 255, 255));
  SetPixel(dc, 0, 0, RGB(9, 8, 7));
  EXPECT_EQ(Emu::ScreenPixel(204, 223), RGB(9, 8, 7));
  EXPECT_EQ(ReleaseDC(window, dc), 1);
  // Shows that the release callback ran once for this window.
  EXPECT_EQ(released, 1);
  EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x999)), nullptr);
  HDC whole = GetWindowDC(window);
  SetPixel(whole, 0, 0, RGB(1, 1, 1));
  EXPECT_EQ(Emu::ScreenPixel(200, 200), RGB(1, 1, 1));
  ReleaseDC(window, whole);
  // Removes the provider together with its references to window and released.
  Gdi::SetWindowDcProvider({});
}

TEST(WindowDcTest, SurfaceDcOnABackingBitmap) {
  HDC screen = GetDC(nullptr);
  HBITMAP backing = CreateCompatibleBitmap(screen, 50, 40);
  ReleaseDC(nullptr, screen);
  Gdi::WindowDcTarget target;
  target.surface = backing;
  // Here origin and clip count in pixels of the backing bitmap, so the DC's (0, 0) is column 10 of
  // row 5.
  target.origin = {10, 5};
  target.clip = {10, 5, 50, 40};
  HDC dc = Gdi::CreateSurfaceDC(target);
  ASSERT_NE(dc, nullptr);
  SetPixel(dc, 0, 0, RGB(7, 7, 7));
  Gdi::PixelView view;
  ASSERT_TRUE(Gdi::LockPixels(backing, view));
  // Reads the bitmap's memory directly, without a DC, to prove where the pixel was stored.
  EXPECT_EQ(Gdi::ColorRefFromPixel(view.Row(5)[10]), RGB(7, 7, 7));
  DeleteDC(dc);
  // Deleting the bitmap still succeeds after its DC is gone, so the DC did not take the bitmap
  // with it.
  EXPECT_TRUE(DeleteObject(backing));
}

}  // namespace
