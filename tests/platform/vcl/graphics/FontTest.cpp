/*
 * Exercises the font, pen and brush objects as descriptions from which GDI handles are made on
 * request. Setters change the description and report through OnChange; Handle then yields a GDI
 * object matching it, which the tests read back with GetObjectA. A handle can also go the other
 * way, with SetHandle filling the description from an existing GDI font. Streaming is covered
 * through the published property list and its stored flags.
 */
#include <gtest/gtest.h>

#include "GraphicsTestUtil.h"
#include "vcl/TypInfo.h"

TEST(FontTest, DefaultsAreTheLibrarys) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Pitch(), fpDefault);
  EXPECT_TRUE(font.Style().Empty());
}

// At 96 dpi the height is -(size * 96 / 72), rounded: size 10 gives 13.33 and so -13, size 14
// gives 18.67 and so -19. The way back rounds too: 13 * 72 / 96 is 9.75, which becomes 10 again.
TEST(FontTest, SizeAndHeightAreLinkedAt96Dpi) {
  struct Case {
    int size, height;
  } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {14, -19}, {24, -32}};
  for (const Case& c : cases) {
    TFont font;
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << "size " << c.size;
    font.SetHeight(c.height);
    EXPECT_EQ(font.Size(), c.size) << "height " << c.height;
  }
  TFont font;
  font.SetHeight(-20);  // 15 points
  EXPECT_EQ(font.Size(), 15);
  font.SetHeight(20);  // a cell height: negative size, as in the library
  EXPECT_EQ(font.Size(), -15);
}

TEST(FontTest, ChangesAreReportedOnceAndOnlyForNewValues) {
  TFont font;
  ChangeCounter changes;
  font.SetOnChange(changes.Event());
  // These values equal the defaults, so nothing may be reported. The six setters further down each
  // bring a new value and account for the count of 6.
  font.SetSize(8);
  font.SetName("MS Sans Serif");
  font.SetColor(clWindowText);
  font.SetName("");  // ignored
  EXPECT_EQ(changes.count, 0);
  font.SetSize(12);
  font.SetStyle(TFontStyles{fsBold, fsItalic});
  font.SetColor(clRed);
  font.SetName("Arial");
  font.SetCharset(RUSSIAN_CHARSET);
  font.SetPitch(fpFixed);
  EXPECT_EQ(changes.count, 6);
  EXPECT_EQ(changes.lastSender, &font);
}

TEST(FontTest, HandleIsMadeFromTheDescriptionAndRemadeAfterAChange) {
  TFont font;
  font.SetName("Arial");
  font.SetSize(12);
  font.SetStyle(TFontStyles{fsBold, fsUnderline});
  HFONT first = font.Handle();
  ASSERT_NE(first, nullptr);
  // Asking again without a change returns the same handle, so the font is not created anew on each
  // call.
  EXPECT_EQ(font.Handle(), first);
  LOGFONTA lf{};
  ASSERT_EQ(GetObjectA(first, sizeof(lf), &lf), static_cast<int>(sizeof(lf)));
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_STREQ(lf.lfFaceName, "Arial");

  font.SetColor(clRed);  // not part of the GDI font
  EXPECT_EQ(font.Handle(), first);
  // Size 20 is 26.67 pixels and rounds to -27. The new font appears with the next Handle call,
  // after which the first handle must no longer be used.
  font.SetSize(20);
  HFONT second = font.Handle();
  ASSERT_EQ(GetObjectA(second, sizeof(lf), &lf), static_cast<int>(sizeof(lf)));
  EXPECT_EQ(lf.lfHeight, -27);
  EXPECT_EQ(GetObjectType(first), 0u) << "the old handle is deleted";
}

TEST(FontTest, AdoptedHandleIsOwnedAndDescribesTheFont) {
  LOGFONTA lf{};
  lf.lfHeight = -15;
  lf.lfWeight = FW_BOLD;
  // Windows counts these angles in tenths of a degree, so 900 is a quarter turn. TFont has no
  // setter for it in these tests, which makes it a good sign of whether the adopted LOGFONT is
  // kept.
  lf.lfEscapement = lf.lfOrientation = 900;
  lf.lfCharSet = GREEK_CHARSET;
  std::snprintf(lf.lfFaceName, sizeof(lf.lfFaceName), "Times New Roman");
  HFONT h = CreateFontIndirectA(&lf);
  TFont font;
  ChangeCounter changes;
  font.SetOnChange(changes.Event());
  // Ownership of h passes to the font here, so the test must not delete it. The later size change
  // replaces h, and GetObjectType then returns 0 for it.
  font.SetHandle(h);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(font.Handle(), h);
  EXPECT_EQ(font.Name(), "Times New Roman");
  EXPECT_EQ(font.Height(), -15);
  EXPECT_TRUE(font.Style().Contains(fsBold));
  EXPECT_EQ(font.Charset(), GREEK_CHARSET);
  // A later change keeps the turn of the adopted font.
  font.SetSize(20);
  LOGFONTA made{};
  GetObjectA(font.Handle(), sizeof(made), &made);
  EXPECT_EQ(made.lfEscapement, 900);
  EXPECT_EQ(GetObjectType(h), 0u);
  // The value is no font handle, and SetHandle refuses it with an exception instead of storing it.
  EXPECT_THROW(font.SetHandle(reinterpret_cast<HFONT>(uintptr_t(0xFFF0))), EInvalidGraphicOperation);
}

TEST(FontTest, AssignCopiesEverythingAndReportsOnce) {
  TFont source;
  source.SetName("Courier New");
  source.SetSize(14);
  source.SetColor(clBlue);
  source.SetStyle(TFontStyles{fsStrikeOut});
  source.SetCharset(ANSI_CHARSET);
  TFont copy;
  ChangeCounter changes;
  copy.SetOnChange(changes.Event());
  // Several properties differ, yet the copy reports a single change, so listeners do not see a
  // half-copied font. The second Assign finds equal values and stays silent.
  copy.Assign(&source);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(copy.Name(), "Courier New");
  EXPECT_EQ(copy.Height(), source.Height());
  EXPECT_EQ(copy.Color(), clBlue);
  EXPECT_EQ(copy.Style(), source.Style());
  EXPECT_EQ(copy.Charset(), ANSI_CHARSET);
  copy.Assign(&source);
  EXPECT_EQ(changes.count, 1);
  TBrush brush;
  // A brush is a graphics object too, but its contents cannot be turned into a font, so Assign
  // raises an error.
  EXPECT_THROW(copy.Assign(&brush), EConvertError);
}

TEST(FontTest, PublishedPropertiesInTheLibrarysOrder) {
  std::vector<std::string> names;
  for (const TPropInfo* p : GetPropList(TFont::StaticClass())) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
  TFont font;
  // Asks whether a property would be written to a form file for this fresh font. Size needs no
  // entry because Height already determines it, and Pitch is still at its default.
  auto stored = [&](const char* name) { return GetPropInfo(TFont::StaticClass(), name)->IsStoredValue(&font); };
  EXPECT_TRUE(stored("Charset"));
  EXPECT_TRUE(stored("Color"));
  EXPECT_TRUE(stored("Height"));
  EXPECT_TRUE(stored("Name"));
  EXPECT_FALSE(stored("Pitch"));
  EXPECT_FALSE(stored("Size"));
  EXPECT_TRUE(stored("Style")) << "an empty style is still written";
  std::string ident;
  EXPECT_TRUE(IntToIdent("TFontCharset", DEFAULT_CHARSET, ident));
  EXPECT_EQ(ident, "DEFAULT_CHARSET");
}

TEST(FontTest, OutOfRangeValuesAreRefused) {
  TFont font;
  // The casts build values outside the enumerations, as damaged input might. A refused setter must
  // leave the old value in place, which the brush check at the end confirms.
  EXPECT_THROW(font.SetPitch(static_cast<TFontPitch>(7)), EInvalidGraphicOperation);
  TPen pen;
  EXPECT_THROW(pen.SetMode(static_cast<TPenMode>(16)), EInvalidGraphicOperation);
  EXPECT_THROW(pen.SetStyle(static_cast<TPenStyle>(-1)), EInvalidGraphicOperation);
  TBrush brush;
  EXPECT_THROW(brush.SetStyle(static_cast<TBrushStyle>(8)), EInvalidGraphicOperation);
  EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(FontTest, BrushAndPenDefaultsAndHandles) {
  TBrush brush;
  EXPECT_EQ(brush.Color(), clWhite);
  EXPECT_EQ(brush.Style(), bsSolid);
  ChangeCounter changes;
  brush.SetOnChange(changes.Event());
  brush.SetStyle(bsClear);
  // The colour is already white, so the second notification comes from the style going from
  // bsClear back to bsSolid.
  brush.SetColor(clWhite);
  EXPECT_EQ(brush.Style(), bsSolid) << "a colour makes a clear brush solid";
  EXPECT_EQ(changes.count, 2);
  LOGBRUSH lb{};
  ASSERT_EQ(GetObjectA(brush.Handle(), sizeof(lb), &lb), static_cast<int>(sizeof(lb)));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
  brush.SetStyle(bsCross);
  GetObjectA(brush.Handle(), sizeof(lb), &lb);
  // GDI splits a pattern brush into two fields: the style says only that it is hatched, and
  // lbHatch holds the pattern.
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));

  TPen pen;
  EXPECT_EQ(pen.Color(), clBlack);
  EXPECT_EQ(pen.Width(), 1);
  EXPECT_EQ(pen.Style(), psSolid);
  EXPECT_EQ(pen.Mode(), pmCopy);
  pen.SetColor(clBtnShadow);
  pen.SetWidth(3);
  LOGPEN lp{};
  ASSERT_EQ(GetObjectA(pen.Handle(), sizeof(lp), &lp), static_cast<int>(sizeof(lp)));
  // A system colour is resolved to RGB before it reaches GDI, since a COLORREF with the high bit
  // set would not name a system colour there.
  EXPECT_EQ(lp.lopnColor, static_cast<COLORREF>(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  std::vector<std::string> names;
  for (const TPropInfo* p : GetPropList(TPen::StaticClass())) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Color", "Mode", "Style", "Width"}));
}
