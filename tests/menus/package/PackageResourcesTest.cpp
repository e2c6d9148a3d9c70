// The package's resources: the palette bitmaps in their exact format, the
// about picture, and the look-up of resources by name.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "ZORMenuResources.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/GraphicsColors.h"
#include "vcl/SysUtils.h"
#include "win32/Emulation.h"

namespace {

uint32_t Le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (uint32_t(d[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& d, size_t at) { return uint16_t(d[at] | (d[at + 1] << 8)); }

// The colour of a pixel of an 8-bit bitmap resource, counted from the top.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
Rgb PixelOf(const std::vector<uint8_t>& d, int x, int yFromTop) {
  const int height = static_cast<int>(Le32(d, 8));
  const uint8_t index = d[40 + 1024 + (height - 1 - yFromTop) * 24 + x];
  return {d[40 + 4 * index + 2], d[40 + 4 * index + 1], d[40 + 4 * index]};
}

const char* const kPaletteNames[] = {"TZORMAINMENU", "TZORPOPUPMENU", "TZORFORMMENU", "TZORAPPLICATIONMENU"};

TEST(PackageResourcesTest, ThePaletteBitmapsHaveTheDocumentedFormat) {
  for (const char* name : kPaletteNames) {
    SCOPED_TRACE(name);
    const TZORResource* r = FindPackageResource(name, rtBitmap);
    ASSERT_NE(r, nullptr);
    const std::vector<uint8_t>& d = r->Data;
    ASSERT_EQ(d.size(), 1640u);
    EXPECT_EQ(Le32(d, 0), 40u);      // BITMAPINFOHEADER
    EXPECT_EQ(Le32(d, 4), 24u);      // width
    EXPECT_EQ(Le32(d, 8), 24u);      // height, positive: bottom-up
    EXPECT_EQ(Le16(d, 12), 1);       // planes
    EXPECT_EQ(Le16(d, 14), 8);       // bits per pixel
    EXPECT_EQ(Le32(d, 16), 0u);      // BI_RGB
    const uint32_t used = Le32(d, 32);
    EXPECT_TRUE(used == 0 || used == 256);
    // The bottom-left pixel (the first one stored) is the olive frame.
    const uint8_t first = d[40 + 1024];
    EXPECT_EQ((Rgb{d[40 + 4 * first + 2], d[40 + 4 * first + 1], d[40 + 4 * first]}), (Rgb{132, 132, 0}));
    // The frame runs round the picture.
    for (int i = 0; i < 24; ++i) {
      EXPECT_EQ(PixelOf(d, i, 0), (Rgb{132, 132, 0}));
      EXPECT_EQ(PixelOf(d, i, 23), (Rgb{132, 132, 0}));
      EXPECT_EQ(PixelOf(d, 0, i), (Rgb{132, 132, 0}));
      EXPECT_EQ(PixelOf(d, 23, i), (Rgb{132, 132, 0}));
    }
    // The picture is drawn in white, navy and black on a mottled ground.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 1; y < 23; ++y)
      for (int x = 1; x < 23; ++x) {
        const Rgb c = PixelOf(d, x, y);
        colours.insert({c.r, c.g, c.b});
      }
    EXPECT_TRUE(colours.count({255, 255, 255}));
    EXPECT_TRUE(colours.count({0, 0, 128}));
    EXPECT_TRUE(colours.count({0, 0, 0}));
    EXPECT_GE(colours.size(), 5u);  // two or more shades of the ground besides
  }
}

TEST(PackageResourcesTest, EachComponentHasAPictureOfItsOwn) {
  std::set<std::vector<uint8_t>> pictures;
  for (const char* name : kPaletteNames) pictures.insert(FindPackageResource(name, rtBitmap)->Data);
  EXPECT_EQ(pictures.size(), 4u);
}

TEST(PackageResourcesTest, BitmapsLoadAsPictures) {
  // The four side by side, enlarged, for looking at them.
  TBitmap sheet;
  sheet.SetWidth(4 * 24 * 6 + 5 * 8);
  sheet.SetHeight(24 * 6 + 16);
  sheet.Canvas()->Brush()->SetColor(clWhite);
  sheet.Canvas()->FillRect(TRect(0, 0, sheet.Width(), sheet.Height()));
  int left = 8;
  for (const char* name : kPaletteNames) {
    TBitmap bmp;
    LoadPackageBitmap(&bmp, name);
    sheet.Canvas()->StretchDraw(TRect(left, 8, left + 24 * 6, 8 + 24 * 6), &bmp);
    left += 24 * 6 + 8;
    EXPECT_EQ(bmp.Width(), 24) << name;
    EXPECT_EQ(bmp.Height(), 24) << name;
    EXPECT_EQ(bmp.Canvas()->Pixels(0, 23), static_cast<TColor>(RGB(132, 132, 0))) << name;
  }
  Emu::SaveBitmapPng(sheet.Handle(), ZOR_SOURCE_DIR "/out/design/palette-bitmaps.png");
  TBitmap about;
  LoadPackageBitmap(&about, "tzormenuaboutres");  // names compare without case
  EXPECT_EQ(about.Width(), 150);
  EXPECT_EQ(about.Height(), 200);
}

TEST(PackageResourcesTest, UnknownNamesAndWrongKindsAreNotFound) {
  EXPECT_EQ(FindPackageResource("TZORMENU", rtBitmap), nullptr);
  EXPECT_EQ(FindPackageResource("TZORMENUDSGNWND", rtBitmap), nullptr);
  EXPECT_EQ(FindPackageResource("TZORMAINMENU", rtRCData), nullptr);
  try {
    PackageBitmapFile("TZORNOTHING");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Resource TZORNOTHING not found");
  }
  EXPECT_EQ(PackageResources().size(), 6u);
}

}  // namespace
