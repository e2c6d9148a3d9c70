/*
 * Checks that colour constants, their RGB values and their text forms agree. System colours carry
 * the high bit plus an index and are looked up through GetSysColor, while plain colours stand for
 * themselves. The text conversions depend on identifiers that InitializeGraphics and
 * FinalizeGraphics count in and out, so the last test must leave that count as it found it.
 */
#include <gtest/gtest.h>

#include "GraphicsTestUtil.h"
#include "vcl/TypInfo.h"

TEST(ColorTest, ConstantsHaveTheLibrarysValues) {
  EXPECT_EQ(clHighlight, static_cast<TColor>(0x8000000D));
  EXPECT_EQ(clBtnFace, static_cast<TColor>(0x8000000F));
  EXPECT_EQ(clInfoBk, static_cast<TColor>(0x80000018));
  EXPECT_EQ(clNone, 0x1FFFFFFF);
  EXPECT_EQ(clDefault, 0x20000000);
  // Plain colours are laid out as 0x00BBGGRR, so navy has 0x80 in the blue byte and red fills the
  // lowest byte.
  EXPECT_EQ(clNavy, 0x800000);
  EXPECT_EQ(clRed, 0x0000FF);
}

TEST(ColorTest, SystemColorsComeFromGetSysColor) {
  for (int index : {COLOR_MENU, COLOR_HIGHLIGHT, COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_MENUTEXT})
    EXPECT_EQ(ColorToRGB(clSystemColor | index), static_cast<int32_t>(GetSysColor(index))) << index;
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  EXPECT_EQ(ColorToRGB(clNone), clNone);
}

TEST(ColorTest, IdentifiersConvertBothWays) {
  struct Case {
    TColor color;
    const char* text;
  } cases[] = {{clBlack, "clBlack"},         {clWhite, "clWhite"},        {clGray, "clGray"},
               {clSilver, "clSilver"},       {clBtnFace, "clBtnFace"},    {clHighlight, "clHighlight"},
               {cl3DDkShadow, "cl3DDkShadow"}, {clNone, "clNone"},        {clDefault, "clDefault"},
               {0x123456, "$00123456"},      {static_cast<TColor>(0x80000063), "$80000063"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ColorToString(c.color), c.text);
    EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
  }
  EXPECT_EQ(StringToColor("clltgray"), clSilver);
  // A plain number is read as decimal: 255 is 0x0000FF, which is clRed.
  EXPECT_EQ(StringToColor("255"), clRed);
  int32_t value = 0;
  EXPECT_TRUE(IdentToInt("TColor", "clMenuText", value));
  EXPECT_EQ(value, clMenuText);
  EXPECT_FALSE(IdentToColor("clNoSuchColour", value));
  EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
}

TEST(ColorTest, ShutDownRemovesTheIdentifiersAndStartUpRestoresThem) {
  int32_t value = 0;
  InitializeGraphics();  // one more start-up: counted
  FinalizeGraphics();
  EXPECT_TRUE(IdentToColor("clRed", value)) << "the earlier start-ups are still active";
  int shutDowns = 0;
  // How many start-ups are active is not known here, so the loop counts the shut-downs it takes;
  // the limit of 1000 ends it if the identifiers never go. The same number of start-ups follows,
  // or later tests in this process would find no colour names.
  while (IdentToColor("clRed", value) && shutDowns < 1000) {
    FinalizeGraphics();
    ++shutDowns;
  }
  EXPECT_FALSE(IdentToColor("clRed", value)) << "the last shut-down removes them";
  for (int i = 0; i < shutDowns; ++i) InitializeGraphics();
  EXPECT_TRUE(IdentToColor("clRed", value));
  EXPECT_EQ(StringToColor("clBtnFace"), clBtnFace);
}
