// Measuring owner-drawn entries: the widest of the three fonts, the image
// column and side bar reserved by every entry of a submenu, pictures, the
// shortcut column, bar items, minimum heights and the recorded sizes.
#include "RenderFixtures.h"

namespace {

// Sends measure requests to menu entries and compares the returned width and height with sums
// built from text extents. The expected widths use the menu font, which is valid because the
// constructor gives all three fonts the same face and size. An entry's size also depends on its
// siblings, the image list and the submenu's side bar, so these must be set up before Measure is
// called. Some tests override the system's menu height; the base fixture resets it afterwards.
class MeasureItem : public RenderTest {
 protected:
  MeasureItem() { SetFonts("Arial", 10); }
  int32_t Width(const std::string& Text) { return Extent(FMenu->MenuFont(), Text).cx; }
  int32_t Height(const std::string& Text) { return Extent(FMenu->MenuFont(), Text).cy; }
  // The width of a plain entry: lead + caption and tab + shortcut column + 2.
  int32_t PlainWidth(int32_t Lead, const std::string& Caption, int32_t ShortCuts = 0) {
    // Caption and tab are measured as one string. With a lead of 20, a caption and tab of 60 and
    // no shortcuts, the entry is 20 + 60 + 0 + 2 = 82 wide.
    return Lead + Width(Caption + "\t") + ShortCuts + 2;
  }
};

TEST_F(MeasureItem, PlainEntryAndRecordedSize) {
  TZORMenuItem* item = Add(Root(), "Open file");
  MEASUREITEMSTRUCT size = Measure(item);
  // Without an image column or a side bar, the lead is as wide as a "W".
  EXPECT_EQ(static_cast<int32_t>(size.itemWidth), PlainWidth(Width("W"), "Open file"));
  EXPECT_EQ(static_cast<int32_t>(size.itemHeight), std::max(Height("Open file"), 19));
  // The recorded width is one "W" more than the width reported in the request, and GetSubSize adds
  // another 20. If "W" is 13 and the request says 80, the item records 93 and the submenu is 113
  // wide.
  EXPECT_EQ(item->MeasuredWidth(), Width("W") + static_cast<int32_t>(size.itemWidth));
  EXPECT_EQ(item->MeasuredHeight(), static_cast<int32_t>(size.itemHeight));
  EXPECT_EQ(Root()->GetSubSize(), TPoint(item->MeasuredWidth() + 20, item->MeasuredHeight()));
}

TEST_F(MeasureItem, EmptyCaptionIsAsLargeAsW) {
  auto items = AddAll(Root(), {"", "W"});
  MEASUREITEMSTRUCT empty = Measure(items[0]), w = Measure(items[1]);
  EXPECT_EQ(empty.itemWidth, w.itemWidth);
  EXPECT_EQ(empty.itemHeight, w.itemHeight);
}

TEST_F(MeasureItem, TheWidestFontMeasures) {
  // A menu height of 1 keeps the system minimum from hiding differences in font height.
  Emu::SetSystemMetric(SM_CYMENU, 1);
  struct Case {
    // Each font is the largest in one case, and in the last case all are equal, so a font left out
    // of the comparison would show up as a smaller size.
    int32_t selected, divider, menu;
  } cases[] = {{12, 8, 8}, {8, 12, 8}, {8, 8, 12}, {8, 8, 8}};
  TZORMenuItem* item = Add(Root(), "Measured");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selected << "/" << c.divider << "/" << c.menu);
    FMenu->SelectedFont()->SetSize(c.selected);
    FMenu->DividerFont()->SetSize(c.divider);
    FMenu->MenuFont()->SetSize(c.menu);
    MEASUREITEMSTRUCT mixed = Measure(item);
    int32_t largest = std::max({c.selected, c.divider, c.menu});
    // Setting all fonts to the largest size gives the reference. The next round sets all three
    // sizes again, so nothing carries over.
    SetFonts("Arial", largest);
    MEASUREITEMSTRUCT uniform = Measure(item);
    EXPECT_EQ(mixed.itemWidth, uniform.itemWidth);
    EXPECT_EQ(mixed.itemHeight, uniform.itemHeight);
    // The fonts are only read.
    EXPECT_EQ(FMenu->MenuFont()->Size(), largest);
  }
}

TEST_F(MeasureItem, ImageColumnAndSideBarInEveryEntry) {
  struct Case {
    const char* name;
    bool images, oneHasImage, enabled, barEnabled;
    // The negative values are markers, not differences: -1 stands for the image column of 16 + 4 =
    // 20, and -21 for that column plus the bar of 20, which makes 40.
    int32_t leadOverW;  // lead width minus the width of "W"; -1: image column
  } cases[] = {
      {"plain", false, false, false, false, 0},
      {"image list, no entry with an image", true, false, false, false, 0},
      {"one entry with an image", true, true, false, false, -1},
      {"bar of 20", false, false, true, true, 20},
      {"bar without Enabled", false, false, false, true, 0},
      {"Enabled without bar", false, false, true, false, 0},
      {"image and bar", true, true, true, true, -21},
  };
  TZORMenuItem* parent = Add(Root(), "Parent");
  auto items = AddAll(parent, {"Alpha", "Beta", "Gamma"});
  parent->SubMenuDetails()->SetBarWidth(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is created once and then reused, because UseImages overwrites FImages and the
    // fixture deletes just the list it finds there.
    FMenu->SetImages(c.images ? (FImages ? FImages : UseImages({clRed})) : nullptr);
    // Just the middle entry gets an image, but its siblings must reserve the column as well. An
    // image list alone reserves nothing.
    items[1]->SetImageIndex(c.oneHasImage ? 0 : -1);
    parent->SubMenuDetails()->SetEnabled(c.enabled);
    parent->SubMenuDetails()->SetBarEnabled(c.barEnabled);
    int32_t lead = c.leadOverW >= 0 ? Width("W") + c.leadOverW : 16 + 4 + (c.leadOverW == -21 ? 20 : 0);
    for (TZORMenuItem* item : items)
      EXPECT_EQ(static_cast<int32_t>(Measure(item).itemWidth), PlainWidth(lead, item->Caption())) << item->Caption();
  }
}

TEST_F(MeasureItem, MinimumHeights) {
  UseImages({clRed});
  TZORMenuItem* plain = Add(Root(), "Plain");
  TZORMenuItem* withImage = Add(Root(), "Image");
  withImage->SetImageIndex(0);
  TZORMenuItem* divider = Add(Root(), "-");
  divider->SetDivider(true);
  // With the system minimum at 4, the entry with an image still needs 16 + 3 = 19, while the plain
  // one shrinks to its text although its sibling has an image.
  Emu::SetSystemMetric(SM_CYMENU, 4);
  EXPECT_EQ(Measure(withImage).itemHeight, 19u);
  EXPECT_EQ(static_cast<int32_t>(Measure(plain).itemHeight), Height("Plain"));
  Emu::SetSystemMetric(SM_CYMENU, 30);
  for (TZORMenuItem* item : {plain, withImage, divider}) EXPECT_EQ(Measure(item).itemHeight, 30u) << item->Caption();
}

TEST_F(MeasureItem, ADividerIsMeasuredByItsCaption) {
  TZORMenuItem* divider = Add(Root(), "Section");
  divider->SetDivider(true);
  // This entry has the dash caption but no SetDivider call. Both kinds follow the same width
  // formula as a plain entry.
  TZORMenuItem* dash = Add(Root(), "-");
  EXPECT_EQ(static_cast<int32_t>(Measure(divider).itemWidth), PlainWidth(Width("W"), "Section"));
  EXPECT_EQ(static_cast<int32_t>(Measure(dash).itemWidth), PlainWidth(Width("W"), "-"));
}

TEST_F(MeasureItem, EveryEntryReservesTheLongestShortCut) {
  TZORMenuItem* save = Add(Root(), "Save", scCtrl | 'S');
  TZORMenuItem* plain = Add(Root(), "Plain");
  TZORMenuItem* hidden = Add(Root(), "Hidden", scShift | scCtrl | VK_F12);
  // The hidden entry has the longest shortcut, and the visible entries reserve room for it all the
  // same.
  hidden->SetVisible(false);
  int32_t column = Width("Shift+Ctrl+F12");
  // If the hidden shortcut were not the longer one, the widths below could not tell which of the
  // two was reserved.
  ASSERT_GT(column, Width("Ctrl+S"));
  EXPECT_EQ(static_cast<int32_t>(Measure(save).itemWidth), PlainWidth(Width("W"), "Save", column));
  EXPECT_EQ(static_cast<int32_t>(Measure(plain).itemWidth), PlainWidth(Width("W"), "Plain", column));
}

TEST_F(MeasureItem, PictureGivesBodyWidthAndHeight) {
  TBitmap picture;
  FillBitmap(picture, 100, 40, clLime);
  for (bool captionOnTop : {false, true}) {
    SCOPED_TRACE(captionOnTop);
    TZORMenuItem* item = Add(Root(), captionOnTop ? "A rather long caption indeed" : "x");
    item->AsBitmapItem()->SetBitmap(&picture);
    item->AsBitmapItem()->SetCaptionOnTop(captionOnTop);
    MEASUREITEMSTRUCT size = Measure(item);
    EXPECT_EQ(size.itemHeight, 40u);
    // The picture's width replaces caption, tab and shortcut column. This holds even for the long
    // caption drawn on top, which does not widen the entry.
    EXPECT_EQ(static_cast<int32_t>(size.itemWidth), Width("W") + 100 + 2);
  }
  // A system minimum of 50 exceeds the picture's height of 40 and wins.
  Emu::SetSystemMetric(SM_CYMENU, 50);
  EXPECT_EQ(Measure(Root()->Items(0)).itemHeight, 50u);
}

TEST_F(MeasureItem, AnEntryWithChildrenIsWiderByATab) {
  TZORMenuItem* leaf = Add(Root(), "Entry");
  // The entry is measured before it gets a child, so the same item serves as its own reference.
  MEASUREITEMSTRUCT alone = Measure(leaf);
  Add(leaf, "Child");
  EXPECT_EQ(static_cast<int32_t>(Measure(leaf).itemWidth), static_cast<int32_t>(alone.itemWidth) + Width("\t"));
}

TEST_F(MeasureItem, BarItemsOfAMainMenu) {
  auto* mainMenu = new TZORMainMenu(FForm);
  // SetFonts reaches just the popup menu's fonts, so those of this main menu are set here.
  for (TFont* font : {mainMenu->MenuFont(), mainMenu->SelectedFont(), mainMenu->DividerFont()}) font->SetSize(10);
  auto* file = new TZORMenuItem(FForm);
  file->SetCaption("&File");
  mainMenu->Items()->Add(file);
  // In a popup a child would widen the entry by a tab. The bar item gets neither that tab nor a
  // lead, just its caption plus 2.
  auto* child = new TZORMenuItem(FForm);
  file->Add(child);
  int32_t captionWidth = Extent(mainMenu->MenuFont(), "&File").cx;
  EXPECT_EQ(static_cast<int32_t>(Measure(file).itemWidth), captionWidth + 2);

  TBitmap picture;
  FillBitmap(picture, 100, 40, clLime);
  file->AsBitmapItem()->SetBitmap(&picture);
  MEASUREITEMSTRUCT size = Measure(file);
  // In the bar a picture sets the height but leaves the width to the caption, unlike in a popup.
  EXPECT_EQ(static_cast<int32_t>(size.itemWidth), captionWidth + 2);
  EXPECT_EQ(size.itemHeight, 40u);
}

TEST_F(MeasureItem, AnItemOfNoMenuIsNotMeasured) {
  TComponent owner(nullptr);
  // The owner is a local component, so the item is destroyed with it at the end of the test.
  auto* loose = new TZORMenuItem(&owner);
  MEASUREITEMSTRUCT request{};
  // The 7 is a marker: it survives just if the request is left untouched.
  request.itemWidth = 7;
  TWMMeasureItem message{WM_MEASUREITEM, 0, &request, 0};
  loose->MeasureMenuItem(message);
  EXPECT_EQ(request.itemWidth, 7u);
  TWMMeasureItem noRecord{WM_MEASUREITEM, 0, nullptr, 0};
  // Nothing is compared here. The call merely has to return when the message carries no record.
  Add(Root(), "x")->MeasureMenuItem(noRecord);
}

}  // namespace
