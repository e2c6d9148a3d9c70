// The classic colour scheme and the device capabilities.
#include "GdiTestSupport.h"

namespace {

struct ColorCase {
  int index;
  COLORREF color;
};

class SysColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(SysColorTest, ClassicSchemeColourAndBrush) {
  EXPECT_EQ(GetSysColor(GetParam().index), GetParam().color);
  LOGBRUSH lb{};
  // Stops the test if the brush cannot be read. Otherwise the zeroed structure would pass as a
  // match in the cases that expect black.
  ASSERT_TRUE(GetObjectA(GetSysColorBrush(GetParam().index), sizeof lb, &lb));
  EXPECT_EQ(lb.lbColor, GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(
    Classic, SysColorTest,
    ::testing::Values(ColorCase{COLOR_MENU, RGB(192, 192, 192)}, ColorCase{COLOR_MENUTEXT, RGB(0, 0, 0)},
                      ColorCase{COLOR_HIGHLIGHT, RGB(0, 0, 128)}, ColorCase{COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                      ColorCase{COLOR_BTNFACE, RGB(192, 192, 192)}, ColorCase{COLOR_BTNSHADOW, RGB(128, 128, 128)},
                      ColorCase{COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, ColorCase{COLOR_WINDOW, RGB(255, 255, 255)},
                      ColorCase{COLOR_WINDOWTEXT, RGB(0, 0, 0)}, ColorCase{COLOR_GRAYTEXT, RGB(128, 128, 128)},
                      ColorCase{COLOR_ACTIVECAPTION, RGB(0, 0, 128)}, ColorCase{COLOR_BACKGROUND, RGB(0, 128, 128)},
                      ColorCase{COLOR_3DDKSHADOW, RGB(0, 0, 0)}, ColorCase{COLOR_INFOBK, RGB(255, 255, 225)}));

TEST(SysColorTest, OutOfRangeIndexIsBlackAndNoBrush) {
  // Zero is also the value of a real black, so the colour alone cannot reveal a bad index. The
  // missing brush can.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(999), 0u);
  EXPECT_EQ(GetSysColorBrush(999), nullptr);
}

TEST(SysColorTest, SystemBrushesSurviveDeleteObject) {
  HBRUSH b = GetSysColorBrush(COLOR_MENU);
  DeleteObject(b);
  // The handle must still be a brush after the delete call, since system brushes are shared by
  // everyone who asks for them.
  EXPECT_EQ(GetObjectType(b), static_cast<DWORD>(OBJ_BRUSH));
}

TEST(DeviceCapsTest, ScreenResolutionAndDepth) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  // The memory DC has to report the screen's values, including 32 bits per pixel, although the
  // bitmap it starts with is monochrome and one pixel in size.
  for (HDC dc : {screen, memory}) {
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    // Relies on the default screen size, so a test that changes the size has to restore it.
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

}  // namespace
