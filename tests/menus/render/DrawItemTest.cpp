// Painting owner-drawn entries, through the pixels of the target: fills and
// frames of the selection styles, dividers, the choice of image and its
// disabled forms, pictures, captions and shortcuts, bar items, the
// submenu's background picture, and the copy of only the entry's rectangle.
#include "RenderFixtures.h"
#include "ZORDrawHelpers.h"

namespace {

// Sends draw requests to menu entries and reads the resulting pixels back from a bitmap. A typical
// test sets properties of the menu and its items, then calls PaintSubmenu, which measures the
// visible entries, fills the target with clFuchsia and draws them one below the other. Pixel
// positions are derived from the rectangles it returns, so properties must be set before painting,
// and the rectangles hold just for that painting. Tests that need exact sizes call Draw with a
// rectangle of their own. System colours go through Rgb before a comparison, because a pixel reads
// back as a plain RGB value.
constexpr UINT kSelected = ODS_SELECTED, kDisabled = ODS_DISABLED, kChecked = ODS_CHECKED;

class DrawItem : public RenderTest {
 protected:
  DrawItem() { SetFonts("Arial", 10); }

  // The bounding box of the pixels of Color inside Area; empty when none.
  static TRect InkBox(TBitmap& Bitmap, const TRect& Area, TColor Color) {
    // The box starts inside out, so the first matching pixel sets all four sides. With Area (0, 0,
    // 10, 10) it starts as (10, 10, -1, -1), and a lone match at (3, 4) makes it (3, 4, 4, 5).
    TRect box(Area.right, Area.bottom, Area.left - 1, Area.top - 1);
    for (int32_t y = Area.top; y < Area.bottom; ++y)
      for (int32_t x = Area.left; x < Area.right; ++x)
        if (Pixel(Bitmap, x, y) == Color) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          // Right and bottom are exclusive, as in Area, so Width() of the result is the number of
          // columns from the first to the last match.
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    // Without a match the box is still inside out, and an empty rectangle is returned in its
    // place. Its sides are 0, so callers test the width before they trust upper limits on them.
    return box.right > box.left ? box : TRect();
  }

  // PaintSubmenu resizes and refills this bitmap, so a test can paint into it repeatedly without
  // pixels of an earlier round showing through.
  TBitmap FTarget;
};

// ---------------------------------------------------------------- selection

TEST_F(DrawItem, SelectionFillAndFullSelect) {
  // An entry with an image makes the whole submenu reserve an image column, 16 + 4 pixels wide
  // from -1, so the text rectangle starts at 19 even for the entry without an image.
  UseImages({clRed});
  auto items = AddAll(Root(), {"Image", "Plain"});
  items[0]->SetImageIndex(0);
  FMenu->SetSelectedColor(clTeal);
  struct Case {
    const char* name;
    int entry;
    bool fullSelect;
    UINT state;
    // FullSelect extends the fill over the image column except beside an enabled image. A disabled
    // image does not hold the fill back.
    bool imageColumnFilled;
  } cases[] = {
      {"plain, FullSelect off", 1, false, kSelected, false},
      {"plain, FullSelect on", 1, true, kSelected, true},
      {"image, FullSelect on", 0, true, kSelected, false},
      {"disabled image, FullSelect on", 0, true, kSelected | kDisabled, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FMenu->SetFullSelect(c.fullSelect);
    // Just the entry under test gets a state. The other one is painted with 0, so it can show that
    // the fill stays inside its own entry.
    auto rects = PaintSubmenu(Root(), FTarget, [&](TZORMenuItem* item) { return item == items[c.entry] ? c.state : 0; });
    const TRect& r = rects[c.entry];
    int32_t mid = (r.top + r.bottom) / 2;
    EXPECT_EQ(Pixel(FTarget, r.right - 3, mid), clTeal);   // text rectangle
    EXPECT_EQ(Pixel(FTarget, 19, r.top + 1), clTeal);      // its left edge
    // The image covers columns 1 to 16, so column 0 shows the fill of the image column even when
    // the entry has an image.
    EXPECT_EQ(Pixel(FTarget, 0, mid) == clTeal, c.imageColumnFilled);
    // With two entries, 1 - c.entry is the index of the other one: 0 for 1, and 1 for 0.
    EXPECT_EQ(Pixel(FTarget, r.right - 3, rects[1 - c.entry].top + 2), Rgb(clMenu));  // the other entry
  }
}

TEST_F(DrawItem, NoSelectionColourChangesOnlyTheFontAndTheImageBox) {
  UseImages({clRed});
  auto items = AddAll(Root(), {"Image", "Plain"});
  items[0]->SetImageIndex(0);
  // clNone switches the fill off and selNormal asks for no frame, which leaves the font and the
  // image box as the possible signs of selection.
  FMenu->SetSelectedColor(clNone);
  FMenu->SetSelectType(selNormal);
  TBitmap normal, selected;
  auto normalRects = PaintSubmenu(Root(), normal);
  PaintSubmenu(Root(), selected, [](TZORMenuItem*) { return kSelected; });
  // The plain entry: the same pixels.
  const TRect& plain = normalRects[1];
  // The fixture gives the normal and the selected font the same face and size, and this test
  // leaves their colours alone, so the text must match too. ASSERT_EQ ends the test at the first
  // difference instead of reporting thousands of pixels.
  for (int32_t y = plain.top; y < plain.bottom; ++y)
    for (int32_t x = plain.left; x < plain.right; ++x) ASSERT_EQ(Pixel(normal, x, y), Pixel(selected, x, y)) << x << "," << y;
  // The image entry: a raised box around the image (image at 1, top + 1).
  const TRect& image = normalRects[0];
  // The 16 pixel image is centred vertically, so its top is half the height less 8. For an entry
  // 19 high that is 9 - 8 = 1 pixel below the entry's top. The box lies one pixel outside the
  // image, at rows top - 1 and top + 17 and at column 18 on the right.
  int32_t top = image.top + image.Height() / 2 - 8;
  EXPECT_EQ(Pixel(normal, 5, top - 1), Rgb(clMenu));
  EXPECT_EQ(Pixel(selected, 5, top - 1), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(selected, 18, top + 5), Rgb(clBtnShadow));
  EXPECT_EQ(Pixel(selected, 5, top + 17), Rgb(clBtnShadow));
}

TEST_F(DrawItem, RaisedAndSunkenFrames) {
  Add(Root(), "Framed");
  struct Case {
    TZORSelectType type;
    bool fullSelect;
    // The frame uses two colours, one for the left and top edges and one for the right and bottom
    // edges. Sunken is raised with the two swapped.
    TColor topLeft, bottomRight;
  } cases[] = {
      {selRaised, false, clBtnHighlight, clBtnShadow},
      {selSunken, false, clBtnShadow, clBtnHighlight},
      {selRaised, true, clBtnHighlight, clBtnShadow},
  };
  UseImages({clRed});  // an image column, and the entry has no image
  Add(Root(), "With image")->SetImageIndex(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.fullSelect ? " full" : ""));
    FMenu->SetSelectType(c.type);
    FMenu->SetFullSelect(c.fullSelect);
    FMenu->SetSelectedColor(clNone);
    auto rects = PaintSubmenu(Root(), FTarget, [&](TZORMenuItem* item) { return item == Root()->Items(0) ? kSelected : 0; });
    const TRect& r = rects[0];
    // With FullSelect the frame begins at the image column, at -1. Its left edge then falls
    // outside the bitmap and cannot be read, so that check is skipped below and 0 serves as the
    // start for the top and bottom edges.
    int32_t left = c.fullSelect ? 0 : 19;  // the image column starts at -1, the text at 19
    if (!c.fullSelect) {
      EXPECT_EQ(Pixel(FTarget, left, r.top + 5), Rgb(c.topLeft));
    }
    EXPECT_EQ(Pixel(FTarget, left + 5, r.top), Rgb(c.topLeft));
    EXPECT_EQ(Pixel(FTarget, left + 5, r.bottom - 1), Rgb(c.bottomRight));
    EXPECT_EQ(Pixel(FTarget, r.right - 1, r.top + 5), Rgb(c.bottomRight));
    // Column 5 lies in the image column, so the top edge shows there exactly when the frame spans
    // the full entry.
    EXPECT_EQ(Pixel(FTarget, 5, r.top) == Rgb(c.topLeft), c.fullSelect);
  }
}

// ---------------------------------------------------------------- dividers

TEST_F(DrawItem, DividerLinesWithAndWithoutCaption) {
  // Red occurs in neither the divider lines nor the menu background, so red pixels can only come
  // from the divider's caption.
  FMenu->DividerFont()->SetColor(clRed);
  for (const char* caption : {"-", "Group"}) {
    SCOPED_TRACE(caption);
    // A new parent per round gives a submenu in which the divider is the first entry, so rects[0]
    // belongs to it.
    TZORMenuItem* parent = Add(Root(), "Parent");
    TZORMenuItem* divider = Add(parent, caption);
    divider->SetDivider(true);
    Add(parent, "Below");
    auto rects = PaintSubmenu(parent, FTarget);
    const TRect& r = rects[0];
    // No image column: the divider rectangle runs from -1 to the right edge.
    int32_t midX = -1 + (r.right + 1) / 2, midY = r.top + r.Height() / 2;
    if (std::string(caption) == "-") {
      // A dash is painted as an unbroken line two pixels high, shadow above highlight, from edge
      // to edge. The dash itself is not drawn as text, hence no red.
      for (int32_t x = 0; x < r.right; ++x) {
        ASSERT_EQ(Pixel(FTarget, x, midY), Rgb(clBtnShadow)) << x;
        ASSERT_EQ(Pixel(FTarget, x, midY + 1), Rgb(clBtnHighlight)) << x;
      }
      EXPECT_FALSE(Contains(FTarget, r, clRed));
      continue;
    }
    SIZE text = Extent(FMenu->DividerFont(), caption);
    // The height of the gap comes from "W", not from the caption, so it does not depend on which
    // letters the caption has.
    int32_t halfWidth = text.cx / 2, halfHeight = Extent(FMenu->DividerFont(), "W").cy / 2;
    // The line stops one pixel clear of the text on both sides. If r.right is 99, midX is 49; a
    // caption 30 wide then gives a gap from 34 - 1 = 33 to 64 + 1 = 65, so the line ends at column
    // 32 and resumes at 65.
    TRect gap(midX - halfWidth - 1, midY - halfHeight + 1, midX + halfWidth + 1, midY + halfHeight + 1);
    EXPECT_EQ(Pixel(FTarget, gap.left - 1, midY), Rgb(clBtnShadow));
    EXPECT_EQ(Pixel(FTarget, gap.right, midY), Rgb(clBtnShadow));
    EXPECT_EQ(Pixel(FTarget, gap.left - 1, midY + 1), Rgb(clBtnHighlight));
    // Inside the gap a pixel may be background or text, so the check merely rules out the line's
    // colour.
    EXPECT_NE(Pixel(FTarget, gap.left, midY), Rgb(clBtnShadow));
    EXPECT_NE(Pixel(FTarget, gap.right - 1, midY + 1), Rgb(clBtnHighlight));
    TRect ink = InkBox(FTarget, r, clRed);
    EXPECT_GE(ink.left, gap.left);
    EXPECT_LE(ink.right, gap.right);
    EXPECT_GE(ink.top, gap.top);  // DT_VCENTER alone does not centre: the text starts at the top of C
  }
}

// ---------------------------------------------------------------- images

TEST_F(DrawItem, ImageChoice) {
  // Each index has a colour of its own, so one pixel tells which image was chosen: 1 is lime for
  // the normal image, 3 yellow for the checked one and 5 purple for the disabled one.
  UseImages({clRed, clLime, clBlue, clYellow, clAqua, clPurple});
  struct Case {
    const char* name;
    // With -1 the item has no disabled image, and the painting falls back to an embossed form.
    // When there is one, it wins over the checked image.
    int32_t disabledIndex;
    UINT state;
    TColor shown;  // clNone: none of the images' colours
  } cases[] = {
      {"normal", 5, 0, clLime},
      {"checked", 5, kChecked, clYellow},
      {"disabled", 5, kDisabled, clPurple},
      {"disabled and checked", 5, kDisabled | kChecked, clPurple},
      {"disabled, no disabled image", -1, kDisabled, clNone},
      {"checked, disabled, no disabled image", -1, kDisabled | kChecked, clNone},
  };
  TZORMenuItem* item = Add(Root(), "Item");
  item->SetImageIndex(1);
  item->SetCheckedIndex(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    item->SetDisabledImageIndex(c.disabledIndex);
    auto rects = PaintSubmenu(Root(), FTarget, [&](TZORMenuItem*) { return c.state; });
    int32_t top = rects[0].top + rects[0].Height() / 2 - 8;
    TColor centre = Pixel(FTarget, 9, top + 8);
    if (c.shown != clNone) {
      EXPECT_EQ(centre, c.shown);
      // The first and last pixel of the image, columns 1 and 16, pin down its position and its
      // full 16 x 16 size, which the centre alone would not.
      EXPECT_EQ(Pixel(FTarget, 1, top), c.shown);
      EXPECT_EQ(Pixel(FTarget, 16, top + 15), c.shown);
    } else {
      EXPECT_EQ(centre, Rgb(clMenu));  // a solid image has no dark pixels to emboss
    }
  }
}

TEST_F(DrawItem, DisabledImageIsEmbossed) {
  // An empty list is attached to the menu first, and the image is added afterwards with clNone, so
  // no colour of it is masked out.
  TImageList* images = UseImages({});
  TBitmap image;
  FillBitmap(image, 16, 16, clWhite);
  image.Canvas()->Brush()->SetColor(clBlack);
  // The black square covers pixels 4 to 11 in both directions. Its embossed copy in the highlight
  // colour is shifted by one, to 5 to 12, so row and column 12 belong to the copy alone.
  image.Canvas()->FillRect(TRect(4, 4, 12, 12));
  images->AddMasked(&image, clNone);
  Add(Root(), "Disabled")->SetImageIndex(0);
  // The embossed image leaves out the colour of its bottom-left pixel,
  // white: so does a white clBtnHighlight (the classic scheme's), while
  // another highlight colour shows one pixel right of and below the shape.
  const COLORREF classic = GetSysColor(COLOR_BTNHIGHLIGHT);
  for (COLORREF highlight : {classic, static_cast<COLORREF>(RGB(255, 255, 160))}) {
    SCOPED_TRACE(highlight);
    INT index = COLOR_BTNHIGHLIGHT;
    // The system colour is changed before painting because the embossing takes its highlight from
    // there.
    SetSysColors(1, &index, &highlight);
    auto rects = PaintSubmenu(Root(), FTarget, [](TZORMenuItem*) { return kDisabled; });
    int32_t left = 1, top = rects[0].top + rects[0].Height() / 2 - 8;
    TColor offset = highlight == classic ? Rgb(clMenu) : static_cast<TColor>(highlight);
    EXPECT_EQ(Pixel(FTarget, left + 4, top + 4), Rgb(clBtnShadow));
    EXPECT_EQ(Pixel(FTarget, left + 11, top + 11), Rgb(clBtnShadow));
    EXPECT_EQ(Pixel(FTarget, left + 12, top + 12), offset);
    // Column 12 at row 5 is the top right corner of the shifted copy, and (12, 12) above is its
    // bottom right corner.
    EXPECT_EQ(Pixel(FTarget, left + 12, top + 5), offset);
    // The white parts are left out.
    EXPECT_EQ(Pixel(FTarget, left + 1, top + 1), Rgb(clMenu));
    EXPECT_EQ(Pixel(FTarget, left + 14, top + 14), Rgb(clMenu));
  }
  // The system colour outlives this test, so the original value is put back. The loop uses EXPECT
  // checks, which do not leave the test, so a failed one still gets here.
  INT index = COLOR_BTNHIGHLIGHT;
  SetSysColors(1, &index, &classic);
}

TEST_F(DrawItem, ImageIndexBeyondTheListPaintsNothing) {
  UseImages({clRed});
  // The list holds one image, so 4 is past its end. It differs from -1, which would mean that no
  // image was asked for.
  Add(Root(), "Missing")->SetImageIndex(4);
  auto rects = PaintSubmenu(Root(), FTarget, [](TZORMenuItem*) { return kSelected; });
  FMenu->SetSelectedColor(clNone);
  rects = PaintSubmenu(Root(), FTarget, [](TZORMenuItem*) { return kSelected; });
  // Columns 0 to 18 are the image column. Red there would be a stray image, and the highlight
  // colour would be the raised box that a selected entry gets around a real image.
  EXPECT_FALSE(Contains(FTarget, TRect(0, 0, 19, rects[0].bottom), clRed));
  EXPECT_FALSE(Contains(FTarget, TRect(0, 0, 19, rects[0].bottom), Rgb(clBtnHighlight)));
}

// ---------------------------------------------------------------- pictures and texts

TEST_F(DrawItem, PictureWithAndWithoutCaptionOnTop) {
  FMenu->MenuFont()->SetColor(clRed);
  TBitmap picture;
  FillBitmap(picture, 60, 16, clLime);
  picture.Canvas()->Brush()->SetColor(clBlue);
  // The picture is lime with a blue strip in columns 50 to 59. Drawn from -1, the strip lands on
  // target columns 49 to 58, so column 52 tells whether blue was treated as transparent.
  picture.Canvas()->FillRect(TRect(50, 0, 60, 16));
  struct Case {
    bool captionOnTop;
    TColor transparent;
  } cases[] = {{false, clNone}, {true, clNone}, {false, clBlue}};
  TZORMenuItem* item = Add(Root(), "Caption");
  item->AsBitmapItem()->SetBitmap(&picture);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.captionOnTop << " " << c.transparent);
    item->AsBitmapItem()->SetCaptionOnTop(c.captionOnTop);
    item->AsBitmapItem()->SetTransparentColor(c.transparent);
    auto rects = PaintSubmenu(Root(), FTarget);
    // No image column: the text rectangle, and the picture, start at -1.
    TRect area(0, rects[0].top, 49, rects[0].top + 16);
    EXPECT_EQ(Pixel(FTarget, 0, rects[0].top), clLime);
    EXPECT_EQ(Pixel(FTarget, 48, rects[0].top + 15), clLime);
    // The area ends before the blue strip. Red inside it can only be the caption, which appears
    // over the picture just when CaptionOnTop is set.
    EXPECT_EQ(Contains(FTarget, area, clRed), c.captionOnTop);
    EXPECT_EQ(Pixel(FTarget, 52, rects[0].top + 3), c.transparent == clBlue ? Rgb(clMenu) : clBlue);
  }
}

TEST_F(DrawItem, CaptionAndShortCutPlaces) {
  FMenu->MenuFont()->SetColor(clRed);
  Add(Root(), "W", scCtrl | 'S');
  auto rects = PaintSubmenu(Root(), FTarget);
  const TRect& r = rects[0];
  // The shortcut column begins where "Ctrl+S", a tab and a "W" still fit before the right edge.
  // Splitting the entry there lets one colour serve for both texts.
  int32_t split = r.right - Extent(FMenu->MenuFont(), "Ctrl+S\tW").cx;
  TRect caption = InkBox(FTarget, TRect(0, r.top, split, r.bottom), clRed);
  TRect shortCut = InkBox(FTarget, TRect(split, r.top, r.right, r.bottom), clRed);
  // The caption starts at item.Left + 1 (text rectangle at -1, plus 2).
  EXPECT_GE(caption.left, 1);
  // One pixel of slack allows for the blank margin a glyph can have on its left.
  EXPECT_LE(caption.left, 2);
  // An empty box has its sides at 0 and would pass the upper limits that follow, so the shortcut
  // must first be shown to exist.
  ASSERT_GT(shortCut.Width(), 0);
  EXPECT_LE(shortCut.left, split + 2);
  EXPECT_LE(shortCut.right, r.right - Extent(FMenu->MenuFont(), "\tW").cx + 1);
  // Both vertically centred on the height of "W".
  int32_t textTop = r.top + r.Height() / 2 - Extent(FMenu->MenuFont(), "W").cy / 2;
  EXPECT_GE(caption.top, textTop);
  EXPECT_LT(caption.bottom, r.bottom);
}

TEST_F(DrawItem, DisabledTexts) {
  Add(Root(), "Disabled");
  struct Case {
    UINT state;
    // Disabled text is drawn in the shadow colour over a highlight copy. When the entry is also
    // selected, the highlight copy is left out and the shadow text remains.
    bool highlight;
  } cases[] = {{kDisabled, true}, {kDisabled | kSelected, false}};
  // Without a fill the selected entry keeps the menu background, so the two text colours are
  // looked for on the same ground in both cases.
  FMenu->SetSelectedColor(clNone);
  for (const Case& c : cases) {
    auto rects = PaintSubmenu(Root(), FTarget, [&](TZORMenuItem*) { return c.state; });
    EXPECT_TRUE(Contains(FTarget, rects[0], Rgb(clBtnShadow))) << c.state;
    EXPECT_EQ(Contains(FTarget, rects[0], Rgb(clBtnHighlight)), c.highlight) << c.state;
  }
}

TEST_F(DrawItem, BarItemCaptionIsCentredInMenuText) {
  auto* mainMenu = new TZORMainMenu(FForm);
  mainMenu->MenuFont()->SetColor(clRed);
  mainMenu->SelectedFont()->SetColor(clBlue);
  // The fonts have distinct colours and no fill is used, so the pixels tell the source of the text
  // colour: red from the menu font, which a bar item must not show, blue from the selected font.
  mainMenu->SetSelectedColor(clNone);
  auto* file = new TZORMenuItem(FForm);
  file->SetCaption("File");
  mainMenu->Items()->Add(file);
  FillBitmap(FTarget, 80, 19, clFuchsia);
  TRect r(0, 0, 80, 19);
  Draw(file, FTarget, r);
  EXPECT_FALSE(Contains(FTarget, r, clRed));
  TRect ink = InkBox(FTarget, r, Rgb(clMenuText));
  ASSERT_GT(ink.Width(), 0);
  // The middle of the ink should lie at half of the 80 pixel width. Two pixels of slack cover
  // rounding and the uneven margins of the letters.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 40.0, 2.0);
  Draw(file, FTarget, r, kSelected);
  EXPECT_TRUE(Contains(FTarget, r, clBlue));
}

// ---------------------------------------------------------------- background

TEST(TileIntersectsItem, TilesThatReachTheRectangle) {
  // A tile covers 16 * column to 16 * column + 15, and likewise for rows. Tile (0, 0) ends at x
  // 15, before 19; (1, 2) starts at y 32, below 30; (6, 1) starts at x 96 and still reaches the
  // rectangle, while (7, 1) starts at 112, past 100.
  struct Case {
    int32_t column, row;
    bool reaches;
  } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, true}, {1, 2, false}, {6, 1, true}, {7, 1, false}};
  // 16 x 16 tiles; the rectangle from (19, 10) to (100, 30).
  for (const Case& c : cases)
    EXPECT_EQ(TileIntersectsItem(c.column, c.row, 16, 16, TPoint(19, 10), TPoint(100, 30)), c.reaches)
        << c.column << "," << c.row;
}

// Adds a background picture to the root submenu. The tile is lime with one red pixel in its top
// left corner, so red marks where a tile begins, and yellow, the submenu's colour, shows where no
// picture was painted.
class Background : public DrawItem {
 protected:
  Background() {
    FillBitmap(FTile, 16, 16, clLime);
    FTile.Canvas()->SetPixels(0, 0, clRed);
    Details()->SetEnabled(true);
    Details()->SetColor(clYellow);
    Details()->SetBackground(&FTile);
  }
  TZORSubMenu* Details() { return Root()->SubMenuDetails(); }
  TBitmap FTile;
};

TEST_F(Background, TiledFromTheSubmenuCorner) {
  // A submenu 100 wide (GetSubSize: widest recorded width + 20) of five entries of 20.
  auto items = AddAll(Root(), {"a", "b", "c", "d", "e"});
  for (TZORMenuItem* item : items) {
    // Draw does not measure, so the recorded sizes from which the submenu's extent is computed are
    // set by hand.
    item->SetMeasuredWidth(80);
    item->SetMeasuredHeight(20);
  }
  FillBitmap(FTarget, 100, 100, clFuchsia);
  for (int32_t i = 0; i < 5; ++i) Draw(items[i], FTarget, TRect(0, 20 * i, 100, 20 * i + 20));
  // The entries are painted separately, yet the tiles must line up across them. As 20 is no
  // multiple of 16, tiling from each entry's own top would put red at y 20 rather than at 16 and
  // 32.
  for (int32_t x = 0; x <= 96; x += 16)
    for (int32_t y = 0; y <= 96; y += 16) EXPECT_EQ(Pixel(FTarget, x, y), clRed) << x << "," << y;
  EXPECT_EQ(Pixel(FTarget, 99, 99), clLime);
}

TEST_F(Background, TilesLeftOfTheTextAreSkipped) {
  UseImages({clRed});
  auto items = AddAll(Root(), {"Image", "Plain"});
  items[0]->SetImageIndex(0);
  auto rects = PaintSubmenu(Root(), FTarget);
  int32_t y = rects[1].top + 2;
  EXPECT_EQ(Pixel(FTarget, 5, y), clYellow);  // tile 0 lies wholly in the image column
  EXPECT_EQ(Pixel(FTarget, 17, y), clLime);   // tile 1 reaches the text rectangle at 19
  EXPECT_EQ(Pixel(FTarget, 16, 16), clRed);
  // Column 0 is left of the image and is the marked corner of tile (0, 1), so it would be red if
  // that tile were painted.
  EXPECT_EQ(Pixel(FTarget, 0, 16), clYellow);
}

TEST_F(Background, CentredPictureAndTransparentColour) {
  Details()->SetBackgroundType(btCenter);
  TBitmap picture;
  FillBitmap(picture, 10, 10, clRed);
  // The lime pixel at (5, 5) lands on target pixel (50, 30) and shows whether lime is treated as
  // transparent.
  picture.Canvas()->SetPixels(5, 5, clLime);
  Details()->SetBackground(&picture);
  auto items = AddAll(Root(), {"a", "b", "c"});
  for (TZORMenuItem* item : items) {
    item->SetMeasuredWidth(80);
    item->SetMeasuredHeight(20);
  }
  for (TColor transparent : {clNone, clLime}) {
    Details()->SetTransparentColor(transparent);
    // Refilling keeps the result of the first round from standing in for that of the second.
    FillBitmap(FTarget, 100, 60, clFuchsia);
    // The picture spans rows 25 to 34 and so falls inside the second entry, which must place it by
    // the size of the whole submenu: (100 - 10) / 2 = 45 and (60 - 10) / 2 = 25.
    for (int32_t i = 0; i < 3; ++i) Draw(items[i], FTarget, TRect(0, 20 * i, 100, 20 * i + 20));
    // Size (100, 60): the picture at (45, 25).
    EXPECT_EQ(Pixel(FTarget, 45, 25), clRed);
    EXPECT_EQ(Pixel(FTarget, 54, 34), clRed);
    EXPECT_EQ(Pixel(FTarget, 44, 25), clYellow);
    EXPECT_EQ(Pixel(FTarget, 55, 34), clYellow);
    EXPECT_EQ(Pixel(FTarget, 50, 30), transparent == clNone ? clLime : clYellow);
  }
}

// ---------------------------------------------------------------- the copy

TEST_F(DrawItem, OnlyTheEntryRectangleIsCopied) {
  Add(Root(), "Far down");
  FillBitmap(FTarget, 80, 240, clFuchsia);
  // An entry far from the top reveals a copy that ignores the offset. Rows 199 and 219 are the
  // nearest ones outside, as the bottom of the rectangle is exclusive.
  Draw(Root()->Items(0), FTarget, TRect(0, 200, 80, 219));
  EXPECT_EQ(Pixel(FTarget, 40, 199), clFuchsia);
  // Column 78 is near the right edge, clear of the short caption, so it shows the entry's
  // background.
  EXPECT_EQ(Pixel(FTarget, 78, 200), Rgb(clMenu));
  EXPECT_EQ(Pixel(FTarget, 78, 218), Rgb(clMenu));
  EXPECT_EQ(Pixel(FTarget, 40, 219), clFuchsia);
}

TEST_F(DrawItem, BadRequestsPaintNothing) {
  Add(Root(), "x");
  FillBitmap(FTarget, 40, 40, clFuchsia);
  // A rectangle of zero width leaves nothing to paint.
  Draw(Root()->Items(0), FTarget, TRect(10, 10, 10, 30));
  TWMDrawItem noRecord{WM_DRAWITEM, 0, nullptr, 0};
  Root()->Items(0)->DrawMenuItem(noRecord);
  DRAWITEMSTRUCT request{};
  // The handle is an arbitrary number rather than one obtained from the system, so the request is
  // complete except for a usable device context.
  request.hDC = reinterpret_cast<HDC>(static_cast<uintptr_t>(0xFFF0));
  request.rcItem = RECT{0, 0, 20, 20};
  TWMDrawItem badDC{WM_DRAWITEM, 0, &request, 0};
  Root()->Items(0)->DrawMenuItem(badDC);
  EXPECT_FALSE(Contains(FTarget, TRect(0, 0, 40, 40), Rgb(clMenu)));
}

}  // namespace
