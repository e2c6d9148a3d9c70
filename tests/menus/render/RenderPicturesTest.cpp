// Paints a few whole submenus (gradient bar with caption, images and
// shortcuts, dividers, selection styles, background picture) and, when the
// environment names a folder in ZOR_RENDER_PNG_DIR, writes them there as
// PNG files for a look by eye.
#include <cstdlib>

#include "RenderFixtures.h"

namespace {

// Paints complete submenus in several styles, makes a few coarse pixel checks and can save the
// results as pictures. The constructor prepares the icons, FileMenu builds a submenu that three of
// the tests share, and StateOf turns the items' properties into the state flags that PaintSubmenu
// hands to the drawing. Each test configures the menu first, then paints, then saves, so a picture
// shows the settings in force at that moment.
class RenderPictures : public RenderTest {
 protected:
  RenderPictures() {
    SetFonts("Arial", 9);
    // The list is built here rather than by UseImages, because these icons have an outline and are
    // masked with white. It goes into FImages so that the base fixture deletes it.
    FImages = new TImageList(16, 16);
    const TColor colors[] = {clRed, clGreen, clBlue, clOlive, clPurple};
    for (TColor color : colors) {
      TBitmap icon;
      FillBitmap(icon, 16, 16, clWhite);
      icon.Canvas()->Brush()->SetColor(color);
      icon.Canvas()->Pen()->SetColor(clBlack);
      icon.Canvas()->Rectangle(2, 2, 14, 14);
      icon.Canvas()->Pen()->SetColor(clWhite);
      icon.Canvas()->MoveTo(4, 8);
      icon.Canvas()->LineTo(12, 8);
      // White is the mask colour, so both the margin around the rectangle and the white stroke
      // across it become transparent and let the selection or background show through.
      FImages->AddMasked(&icon, clWhite);
    }
    FMenu->SetImages(FImages);
  }

  // Writes Picture as Name.png when a folder is named.
  static void Save(TBitmap& Picture, const std::string& Name) {
    const char* folder = std::getenv("ZOR_RENDER_PNG_DIR");
    // An unset and an empty variable are treated alike: nothing is written. Once a folder is
    // named, a failed write fails the test.
    if (folder == nullptr || *folder == 0) return;
    EXPECT_TRUE(Emu::SaveBitmapPng(Picture.Handle(), std::string(folder) + "/" + Name + ".png")) << Name;
  }

  // A file submenu with images, shortcuts, a disabled and a checked entry
  // and a divider.
  TZORMenuItem* FileMenu() {
    // Tests pick entries by position, so the order matters: 1 is Open, 2 is Save, 4 the divider, 5
    // the checked entry and 7 Exit, which has no image.
    TZORMenuItem* file = Add(Root(), "&File");
    Add(file, "&New", scCtrl | 'N')->SetImageIndex(0);
    Add(file, "&Open...", scCtrl | 'O')->SetImageIndex(1);
    Add(file, "&Save", scCtrl | 'S')->SetImageIndex(2);
    TZORMenuItem* saveAs = Add(file, "Save &As...", scShift | scCtrl | 'S');
    saveAs->SetImageIndex(2);
    saveAs->SetEnabled(false);
    TZORMenuItem* divider = Add(file, "-");
    divider->SetDivider(true);
    TZORMenuItem* wrap = Add(file, "&Word wrap");
    wrap->SetImageIndex(3);
    wrap->SetCheckedIndex(4);
    wrap->SetChecked(true);
    Add(file, "&Print...", scCtrl | 'P');
    Add(file, "E&xit", scAlt | VK_F4);
    return file;
  }

  UINT StateOf(TZORMenuItem* Item, TZORMenuItem* Selected) {
    // PaintSubmenu passes on just the state it is given, so a disabled or checked item would be
    // painted as a normal one without these flags.
    UINT state = Item == Selected ? ODS_SELECTED : 0;
    if (!Item->Enabled()) state |= ODS_DISABLED;
    if (Item->Checked()) state |= ODS_CHECKED;
    return state;
  }
};

TEST_F(RenderPictures, GradientBarWithCaptionAndImages) {
  TZORMenuItem* file = FileMenu();
  // The bar and its caption belong to the details of the item that opens the submenu, not to the
  // entries in it.
  TZORSubMenu* details = file->SubMenuDetails();
  details->SetEnabled(true);
  details->SetBarEnabled(true);
  details->SetBarWidth(22);
  details->SetBarCaption("Gradient");
  details->SetBarFontSize(11);
  details->SetBarFontColor(clWhite);
  details->SetBarColor(clNavy);
  details->BarAsGradient()->SetFadeToColor(clAqua);
  details->BarAsGradient()->SetActive(true);
  FMenu->SetSelectType(selRaised);
  TBitmap picture;
  TZORMenuItem* selected = file->Items(1);
  auto rects = PaintSubmenu(file, picture, [&](TZORMenuItem* item) { return StateOf(item, selected); });
  // The bar takes columns 0 to 21 over the full height of the submenu. The caption may stand
  // anywhere in it, so the whole strip is searched for the caption's white.
  EXPECT_TRUE(Contains(picture, TRect(0, 0, 22, rects.back().bottom), clWhite));  // the caption
  EXPECT_TRUE(Contains(picture, rects[1], Rgb(clHighlight)));
  Save(picture, "gradient-bar");
}

TEST_F(RenderPictures, DividersWithAndWithoutCaption) {
  TZORMenuItem* edit = Add(Root(), "&Edit");
  Add(edit, "&Undo", scCtrl | 'Z');
  TZORMenuItem* clipboard = Add(edit, "Clipboard");
  clipboard->SetDivider(true);
  Add(edit, "Cu&t", scCtrl | 'X')->SetImageIndex(0);
  Add(edit, "&Copy", scCtrl | 'C')->SetImageIndex(1);
  TZORMenuItem* line = Add(edit, "-");
  line->SetDivider(true);
  Add(edit, "Select &All", scCtrl | 'A');
  FMenu->DividerFont()->SetStyle(TFontStyles{fsBold});
  TBitmap picture;
  // No pixel is checked here; the test asks that painting gets through and leaves the look of the
  // dividers to the saved picture.
  PaintSubmenu(edit, picture);
  Save(picture, "dividers");
}

TEST_F(RenderPictures, SelectionStyles) {
  const struct {
    const char* name;
    TZORSelectType type;
    TColor color;
    bool fullSelect;
  } styles[] = {{"normal", selNormal, clHighlight, true},
                {"raised-no-fill", selRaised, clNone, true},
                {"sunken", selSunken, clTeal, false}};
  TZORMenuItem* file = FileMenu();
  FMenu->SelectedFont()->SetColor(clWhite);
  for (const auto& style : styles) {
    FMenu->SetSelectType(style.type);
    FMenu->SetSelectedColor(style.color);
    FMenu->SetFullSelect(style.fullSelect);
    TBitmap picture;
    TZORMenuItem* selected = file->Items(7);  // no image
    auto rects = PaintSubmenu(file, picture, [&](TZORMenuItem* item) {
      // Passing the item itself as the selected one makes entry 1 count as selected too. One
      // picture thus shows the style on an entry with an image and on entry 7 without one.
      return StateOf(item, item == file->Items(1) ? item : selected);
    });
    // PaintSubmenu fills the target with clFuchsia first, so a leftover pixel of it would be a
    // spot that no entry painted.
    EXPECT_FALSE(Contains(picture, TRect(0, 0, picture.Width(), picture.Height()), clFuchsia)) << style.name;
    Save(picture, std::string("selection-") + style.name);
  }
}

TEST_F(RenderPictures, BackgroundPicture) {
  TZORMenuItem* file = FileMenu();
  TZORSubMenu* details = file->SubMenuDetails();
  TBitmap tile;
  FillBitmap(tile, 24, 24, static_cast<TColor>(RGB(236, 236, 255)));
  tile.Canvas()->Brush()->SetColor(static_cast<TColor>(RGB(210, 220, 255)));
  tile.Canvas()->FillRect(TRect(0, 0, 12, 12));
  // Two 12 x 12 squares on the diagonal make a chequered tile, in which a shift between
  // neighbouring entries is easy to see.
  tile.Canvas()->FillRect(TRect(12, 12, 24, 24));
  details->SetBackground(&tile);
  details->SetColor(clWhite);
  // The side bar takes effect just when the details are enabled as well, so both switches are set.
  details->SetEnabled(true);
  details->SetBarEnabled(true);
  details->SetBarColor(clMaroon);
  details->SetBarCaption("Tiled");
  details->SetBarFontColor(clYellow);
  TBitmap picture;
  auto rects = PaintSubmenu(file, picture, [&](TZORMenuItem* item) { return StateOf(item, file->Items(2)); });
  // The darker square colour is looked for in the last entry, which shows that the tiling reaches
  // the bottom of the submenu.
  EXPECT_TRUE(Contains(picture, rects.back(), static_cast<TColor>(RGB(210, 220, 255))));
  Save(picture, "background-picture");
}

}  // namespace
