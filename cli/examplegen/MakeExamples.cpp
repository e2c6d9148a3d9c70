// zormenu-examples FOLDER: writes the example form files of examples/.
//
// The forms are built here with the menu components' own classes and
// written by the form writer, so every property name and value in the files
// is one the reader knows, and the pictures (the image list's icons, the
// tiled background) are real bitmap data. The icons are drawn from the
// character grids below; each disabled variant is its icon in greys.
//
//   demo.dfm      TZORMainMenu with a gradient side bar with a caption,
//                 images with checked and disabled variants, a divider with
//                 a caption, radio groups, shortcuts, a tiled background
//                 picture and raised selection; a TZORPopupMenu with its own
//                 PopupDetails and sunken selection; a TZORFormMenu
//   merge.dfm     a second TZORMainMenu whose groups merge into demo's bar
//   standard.dfm  a standard TMainMenu, for `zormenu convert`
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ZORMenu.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "vcl/FormText.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/Streams.h"

namespace {

// ---------------------------------------------------------------- icons

// One character per pixel; '.' is transparent.
const std::map<char, TColor>& Palette() {
  // TColor holds red in its low byte and blue in the third, 0x00BBGGRR, so 'r' is 0x0000FF and 'b'
  // is 0xFF0000. None of these equals clFuchsia, which Paint reserves for transparent pixels; a
  // new colour must stay clear of it too.
  static const std::map<char, TColor> colors = {
      {'#', 0x000000}, {'w', 0xFFFFFF}, {'g', 0x808080}, {'s', 0xC0C0C0}, {'y', 0x00FFFF}, {'o', 0x0080C0},
      {'b', 0xFF0000}, {'n', 0x800000}, {'c', 0xFFFF00}, {'r', 0x0000FF}, {'m', 0x000080}, {'G', 0x008000},
      {'l', 0x00FF00}};
  return colors;
}

using Grid = std::vector<std::string>;

// A grid needs 16 rows of 16 characters, because Paint reads fixed positions without looking at
// the sizes. A character other than '.' must be in Palette, whose at() throws for an unknown one.
const Grid kNew = {
    "................", "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...", "..#wwwwwww####..",
    "..#wwwwwwwwww#..", "..#wwgggggggw#..", "..#wwwwwwwwww#..", "..#wwgggggggw#..", "..#wwwwwwwwww#..",
    "..#wwgggggggw#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
    "................"};
const Grid kOpen = {
    "................", "................", "................", "..####..........", ".#yyyy#.........",
    ".#yyyyy#######..", ".#yyyyyyyyyyy#..", ".#yyy#########.#", ".#yy#ooooooooo#.", ".#y#ooooooooo#..",
    ".##ooooooooo#...", ".#ooooooooo#....", ".###########....", "................", "................",
    "................"};
const Grid kSave = {
    "................", ".##############.", ".#nn#wwwwww#nn#.", ".#nn#wwwwww#nn#.", ".#nn#wwwwww#nn#.",
    ".#nn#wwwwww#nn#.", ".#nnn######nnn#.", ".#nnnnnnnnnnnn#.", ".#nnn######nnn#.", ".#nnn#ss##s#nn#.",
    ".#nnn#ss##s#nn#.", ".#nnn#ss##s#nn#.", "..#############.", "................", "................",
    "................"};
const Grid kCut = {
    "................", "....#.....#.....", "....#.....#.....", "....#.....#.....", "....##...##.....",
    ".....#...#......", ".....##.##......", "......#.#.......", ".......#........", "......#.#.......",
    "...mmm#..#mmm...", "..m...m..m...m..", "..m...m..m...m..", "..m...m..m...m..", "...mmm....mmm...",
    "................"};
const Grid kCopy = {
    "................", "######..........", "#wwww##.........", "#wggw#w#........", "#wwwwww######...",
    "#wgggg##wwww##..", "#wwwww#wggw#w#..", "#wgggg#wwwwww##.", "#wwwww#wgggggw#.", "#######wwwwwww#.",
    "......#wgggggw#.", "......#wwwwwww#.", "......#wgggggw#.", "......#wwwwwww#.", "......#########.",
    "................"};
const Grid kPaste = {
    "................", ".....####.......", ".####ss####.....", ".#oo#ss#oo#.....", ".#o######o#.....",
    ".#ooooooooo#....", ".#oooo#######...", ".#oooo#wwwww##..", ".#oooo#wgggw#w#.", ".#oooo#wwwwww##.",
    ".#oooo#wggggww#.", ".#oooo#wwwwwww#.", ".#oooo#wggggww#.", ".######wwwwwww#.", "......#########.",
    "................"};
const Grid kBoxOff = {
    "................", "................", "................", "...##########...", "...#wwwwwwww#...",
    "...#wwwwwwww#...", "...#wwwwwwww#...", "...#wwwwwwww#...", "...#wwwwwwww#...", "...#wwwwwwww#...",
    "...#wwwwwwww#...", "...#wwwwwwww#...", "...##########...", "................", "................",
    "................"};
// The frame is the same as in kBoxOff, so switching an entry between the two images changes only
// the inside of the box.
const Grid kBoxOn = {
    "................", "................", "................", "...##########...", "...#wwwwwwwG#...",
    "...#wwwwwwGG#...", "...#wwwwwGGG#...", "...#GwwwGGGw#...", "...#GGwGGGww#...", "...#GGGGGwww#...",
    "...#wGGGwwww#...", "...#wwGwwwww#...", "...##########...", "................", "................",
    "................"};
const Grid kRadioOff = {
    "................", "................", "................", ".....######.....", "....#wwwwww#....",
    "...#wwwwwwww#...", "...#wwwwwwww#...", "...#wwwwwwww#...", "...#wwwwwwww#...", "...#wwwwwwww#...",
    "...#wwwwwwww#...", "....#wwwwww#....", ".....######.....", "................", "................",
    "................"};
// The ring is that of kRadioOff, and only the dot is added.
const Grid kRadioOn = {
    "................", "................", "................", ".....######.....", "....#wwwwww#....",
    "...#wwwwwwww#...", "...#www##www#...", "...#ww####ww#...", "...#ww####ww#...", "...#www##www#...",
    "...#wwwwwwww#...", "....#wwwwww#....", ".....######.....", "................", "................",
    "................"};
const Grid kHelp = {
    "................", ".....bbbbbb.....", "...bbbbbbbbbb...", "..bbbbwwwwbbbb..", "..bbbww##wwbbb..",
    ".bbbbww##wwbbbb.", ".bbbbbbbwwbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbbbbbbbbb.",
    "..bbbbbwwbbbbb..", "..bbbbbwwbbbbb..", "...bbbbbbbbbb...", ".....bbbbbb.....", "................",
    "................"};
const Grid kExit = {
    "................", "..##########....", "..#ssssssss#....", "..#ss######.....", "..#ss#ww#....r..",
    "..#ss#ww#...rr..", "..#ss#w#.rrrrrr.", "..#ss#ww#.rrrrr.", "..#ss#ww#...rr..", "..#ss#ww#....r..",
    "..#ss#ww#.......", "..#ss######.....", "..#ssssssss#....", "..##########....", "................",
    "................"};

// Indexes in the image list.
enum Icon {
  // The order has to match the entries table in MakeImages, because the forms store these numbers
  // as image indexes. icCount must stay last: with icNew at 0 it equals the number of images, 14,
  // and it sizes both the table and the strip.
  icNew, icOpen, icSave, icSaveDisabled, icCut, icCopy, icPaste, icPasteDisabled,
  icBoxOff, icBoxOn, icRadioOff, icRadioOn, icHelp, icExit, icCount
};

// Takes the brightness weighted 30:59:11, halves it and adds 128, so the result lies in the pale
// half of the scale. Black gives 128, white 128 + 127 = 255, and pure red 128 + 76 / 2 = 166.
// Equal channels also mean a grey cannot collide with clFuchsia.
TColor Grey(TColor c) {
  const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const int v = 128 + (r * 30 + g * 59 + b * 11) / 100 / 2;
  return v | (v << 8) | (v << 16);
}

// Draws one grid into the 16 columns of the strip that start at x0. Transparent pixels get
// clFuchsia and are left out of the greying, since AddMasked recognises them by that exact colour.
void Paint(TBitmap* bitmap, int x0, const Grid& grid, bool disabled) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const char ch = grid[y][x];
      TColor color = clFuchsia;
      if (ch != '.') {
        color = Palette().at(ch);
        if (disabled) color = Grey(color);
      }
      bitmap->Canvas()->SetPixels(x0 + x, y, color);
    }
}

// Paints the icons side by side into one bitmap and adds them in a single call, so an icon's place
// in the strip becomes its index. The list belongs to owner and is freed with it. Each form needs
// its own list, because the menus refer to it by component.
TImageList* MakeImages(TComponent* owner) {
  struct Entry {
    const Grid* grid;
    bool disabled;
  };
  // One row per Icon value, in the same order. A row too many does not compile, but a missing one
  // leaves a null grid that the loop below would dereference.
  const Entry entries[icCount] = {{&kNew, false},     {&kOpen, false},    {&kSave, false},    {&kSave, true},
                                  {&kCut, false},     {&kCopy, false},    {&kPaste, false},   {&kPaste, true},
                                  {&kBoxOff, false},  {&kBoxOn, false},   {&kRadioOff, false}, {&kRadioOn, false},
                                  {&kHelp, false},    {&kExit, false}};
  auto* images = new TImageList(owner);
  images->SetName("ImageList1");
  // The design position of a component without a window: the low word is the left edge and the
  // high word the top, here 96 and 8. The menus below are placed the same way.
  images->SetDesignInfo((8 << 16) | 96);
  TBitmap strip;
  strip.SetSize(16 * icCount, 16);
  // Icon i fills columns 16 * i to 16 * i + 15; icSave, at 2, gets 32 to 47.
  for (int i = 0; i < icCount; ++i) Paint(&strip, 16 * i, *entries[i].grid, entries[i].disabled);
  images->AddMasked(&strip, clFuchsia);
  return images;
}

// A 16 x 16 tile of a pale paper with a thin diagonal weave.
void PaintTile(TBitmap* tile, TColor paper, TColor thread) {
  tile->SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Two sets of diagonals cross here. In row 0 the first hits x = 0 and 8, the second x = 4
      // and 12. Adding 16 keeps x - y from going negative, where % would give a negative
      // remainder. Both repeat after 8 pixels, which divides the tile size of 16, so the lines run
      // on from one tile into the next.
      const bool line = (x + y) % 8 == 0 || (x - y + 16) % 8 == 4;
      tile->Canvas()->SetPixels(x, y, line ? thread : paper);
    }
}

// ---------------------------------------------------------------- menus

TNotifyEvent Handler(TComponent* root, const std::string& name) { return TNotifyEvent::Generic([] {}, name, root); }

// Creates menu entries for one form. The form owns each item, whatever menu it hangs in, so
// deleting the form frees it and FindComponent on the form can find it by name. Names must
// therefore be unique within a form, across its menus.
class Builder {
 public:
  explicit Builder(TForm* form) : FForm(form) {}

  TZORMenuItem* Item(TZORMenuItem* parent, const std::string& name, const std::string& caption) {
    auto* item = new TZORMenuItem(FForm);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
  TZORMenuItem* Command(TZORMenuItem* parent, const std::string& name, const std::string& caption,
                        const std::string& shortCut = "", int image = -1) {
    // The defaults mean "none": an empty shortcut and an image of -1 leave those properties
    // untouched, so the form writer sees them as the constructor left them.
    TZORMenuItem* item = Item(parent, name, caption);
    if (!shortCut.empty()) item->SetShortCut(TextToShortCut(shortCut));
    if (image >= 0) item->SetImageIndex(image);
    // The handler does nothing when called and is there for its name: FileNew gets FileNewClick,
    // which is what a form file records for an event.
    item->SetOnClick(Handler(FForm, name + "Click"));
    return item;
  }
  TZORMenuItem* Divider(TZORMenuItem* parent, const std::string& name, const std::string& caption = "") {
    TZORMenuItem* item = Item(parent, name, caption);
    // A divider gets no handler, shortcut or image. Its caption is optional; an empty one gives a
    // divider without text.
    item->SetDivider(true);
    return item;
  }

 private:
  TForm* FForm;
};

void SetFont(TFont* font, const std::string& name, int size, TColor color, TFontStyles style = {}) {
  font->SetName(name);
  font->SetSize(size);
  font->SetColor(color);
  // The style replaces the font's former one, so leaving the argument out gives plain text.
  font->SetStyle(style);
}

TForm* NewForm(const std::string& name, const std::string& caption, int width, int height) {
  // Application is the owner, but main deletes the form itself once it is written.
  auto* form = new TForm(Application);
  form->SetName(name);
  form->SetCaption(caption);
  form->SetBounds(100, 80, width, height);
  return form;
}

// Builds the form that shows most of the components' settings, in three menus that share one image
// list. The list is made first because the menus are given a pointer to it. Entries appear in the
// order in which they are added, so moving a block here moves the entry in the menu.
TForm* MakeDemo() {
  TForm* form = NewForm("DemoForm", "ZOR Menus demo", 420, 300);
  TImageList* images = MakeImages(form);
  Builder b(form);

  auto* menu = new TZORMainMenu(form);
  menu->SetName("MainMenu1");
  menu->SetDesignInfo((8 << 16) | 16);
  menu->SetImages(images);
  menu->SetSelectType(selRaised);
  // Read as 0x00BBGGRR this is red 3A, green 6E and blue A5, a medium blue, against which the
  // white selected font stands out.
  menu->SetSelectedColor(0x00A56E3A);
  SetFont(menu->MenuFont(), "Arial", 9, clMenuText);
  SetFont(menu->SelectedFont(), "Arial", 9, clWhite);
  SetFont(menu->DividerFont(), "Arial", 7, clNavy, TFontStyles{fsBold});
  TZORMenuItem* root = menu->Items();

  // File: a side bar with a gradient and a caption.
  TZORMenuItem* file = b.Item(root, "FileMenu", "&File");
  TZORSubMenu* fileLook = file->SubMenuDetails();
  fileLook->SetEnabled(true);
  fileLook->SetBarEnabled(true);
  fileLook->SetBarCaption("ZOR Menus");
  fileLook->SetBarWidth(22);
  fileLook->SetBarColor(0x00800000);
  fileLook->SetBarFontColor(clWhite);
  fileLook->SetBarFontSize(10);
  fileLook->SetBarFontname("Arial");
  fileLook->BarAsGradient()->SetActive(true);
  fileLook->BarAsGradient()->SetFadeToColor(0x00FFC080);
  fileLook->BarAsGradient()->SetColorCount(48);
  // In a hint, the part before the bar is the short text for the hint window and the part after it
  // the long one, as for a status bar.
  b.Command(file, "FileNew", "&New", "Ctrl+N", icNew)->SetHint("New|Starts a new document");
  b.Command(file, "FileOpen", "&Open...", "Ctrl+O", icOpen)->SetHint("Open|Opens a document");
  TZORMenuItem* save = b.Command(file, "FileSave", "&Save", "Ctrl+S", icSave);
  save->SetDisabledImageIndex(icSaveDisabled);
  save->SetHint("Save|Saves the document");
  // This entry shares the icon of Save but is disabled, so the file holds the same pair of images
  // in both states. The empty shortcut is there only to reach the image argument.
  TZORMenuItem* saveAs = b.Command(file, "FileSaveAs", "Save &As...", "", icSave);
  saveAs->SetDisabledImageIndex(icSaveDisabled);
  saveAs->SetEnabled(false);
  TZORMenuItem* reopen = b.Item(file, "FileReopen", "&Reopen");
  // Reopen: a tiled background picture.
  TZORSubMenu* reopenLook = reopen->SubMenuDetails();
  reopenLook->SetEnabled(true);
  reopenLook->SetBackgroundType(btTiled);
  // Draws straight into the bitmap that the submenu's settings hold, so nothing has to be assigned
  // afterwards. The first colour is the paper, the second the slightly darker thread.
  PaintTile(reopenLook->Background(), 0x00E8F4FF, 0x00C8DCF0);
  b.Command(reopen, "Reopen1", "&1 report.txt");
  b.Command(reopen, "Reopen2", "&2 letter.txt");
  b.Command(reopen, "Reopen3", "&3 notes.txt");
  b.Divider(file, "FileDivider", "Session");
  b.Command(file, "FileExit", "E&xit", "Alt+F4", icExit)->SetHint("Exit|Leaves the demo");

  // Edit: images with disabled variants.
  TZORMenuItem* edit = b.Item(root, "EditMenu", "&Edit");
  // On the bar, the group index decides how menus merge. File keeps 0, then come 1, 2 and 9,
  // rising from left to right. MakeMerge relies on these numbers, so change the two together.
  edit->SetGroupIndex(1);
  b.Command(edit, "EditCut", "Cu&t", "Ctrl+X", icCut);
  b.Command(edit, "EditCopy", "&Copy", "Ctrl+C", icCopy);
  TZORMenuItem* paste = b.Command(edit, "EditPaste", "&Paste", "Ctrl+V", icPaste);
  paste->SetDisabledImageIndex(icPasteDisabled);
  paste->SetEnabled(false);
  b.Divider(edit, "EditDivider");
  b.Command(edit, "EditSelectAll", "Select &All", "Ctrl+A");

  // View: a checked entry and two radio groups, with checked images.
  TZORMenuItem* view = b.Item(root, "ViewMenu", "&View");
  view->SetGroupIndex(2);
  TZORMenuItem* toolbar = b.Command(view, "ViewToolbar", "&Toolbar", "", icBoxOff);
  // The plain image is the empty box and the checked one the ticked box. The toolbar entry is
  // checked and the status bar entry is not, so both images are in use.
  toolbar->SetCheckedIndex(icBoxOn);
  toolbar->SetChecked(true);
  TZORMenuItem* status = b.Command(view, "ViewStatusBar", "Status &Bar", "", icBoxOff);
  status->SetCheckedIndex(icBoxOn);
  b.Divider(view, "ViewLayoutDivider", "Layout");
  const char* layouts[][2] = {{"ViewIcons", "&Icons"}, {"ViewList", "&List"}, {"ViewDetails", "&Details"}};
  for (auto [name, caption] : layouts) {
    TZORMenuItem* item = b.Command(view, name, caption, "", icRadioOff);
    item->SetCheckedIndex(icRadioOn);
    item->SetRadioItem(true);
    // Radio entries with the same group index in one menu exclude each other. This number has
    // nothing to do with the index of the View menu itself, which counts only among the entries of
    // the bar.
    item->SetGroupIndex(1);
  }
  // The loop keeps no pointers, so the entry is looked up by name, which works because the form
  // owns it. The result is used without a test: the name must be one from the table above.
  // Checking comes after the loop, when the group is complete.
  static_cast<TZORMenuItem*>(form->FindComponent("ViewList"))->SetChecked(true);
  // The divider takes the index of the entries that follow it, so the numbers keep rising down the
  // menu. With 2 here and 1 for the layouts, choosing a zoom leaves the chosen layout alone.
  b.Divider(view, "ViewZoomDivider", "Zoom")->SetGroupIndex(2);
  const char* zooms[][3] = {{"Zoom100", "&100 %", "Ctrl+1"}, {"Zoom200", "&200 %", "Ctrl+2"}};
  for (auto [name, caption, key] : zooms) {
    TZORMenuItem* item = b.Command(view, name, caption, key, icRadioOff);
    item->SetCheckedIndex(icRadioOn);
    item->SetRadioItem(true);
    item->SetGroupIndex(2);
  }
  static_cast<TZORMenuItem*>(form->FindComponent("Zoom100"))->SetChecked(true);

  TZORMenuItem* help = b.Item(root, "HelpMenu", "&Help");
  // The jump from 2 to 9 leaves the numbers between them free for merged menus that should stand
  // before Help.
  help->SetGroupIndex(9);
  b.Command(help, "HelpContents", "&Contents", "F1", icHelp);
  b.Command(help, "HelpAbout", "&About...");

  // A popup menu with its own look and sunken selection.
  auto* popup = new TZORPopupMenu(form);
  popup->SetName("PopupMenu1");
  popup->SetDesignInfo((8 << 16) | 48);
  // The same list as the main menu's, so the Icon values mean the same pictures here.
  popup->SetImages(images);
  popup->SetSelectType(selSunken);
  popup->SetSelectedColor(0x00C0E0FF);
  SetFont(popup->MenuFont(), "Arial", 9, clMenuText);
  SetFont(popup->SelectedFont(), "Arial", 9, clBlack, TFontStyles{fsBold});
  SetFont(popup->DividerFont(), "Arial", 7, clMaroon);
  // A popup has no parent entry to carry a look for its top level, so the settings come from the
  // menu itself. They are of the same class as an entry's SubMenuDetails and are filled in the
  // same way.
  TZORSubMenu* popupLook = popup->PopupDetails();
  popupLook->SetEnabled(true);
  popupLook->SetColor(0x00E0FFFF);
  popupLook->SetBarEnabled(true);
  popupLook->SetBarCaption("Popup");
  popupLook->SetBarColor(0x00000080);
  popupLook->SetBarFontColor(clYellow);
  popupLook->SetBarFontname("Arial");
  popupLook->SetBarWidth(18);
  popupLook->BarAsGradient()->SetActive(true);
  popupLook->BarAsGradient()->SetFadeToColor(0x008080FF);
  // As with the click handlers, what counts is the name, PopupMenu1Popup.
  popup->SetOnPopup(Handler(form, "PopupMenu1Popup"));
  TZORMenuItem* proot = popup->Items();
  b.Command(proot, "PopupCut", "Cu&t", "Ctrl+X", icCut);
  b.Command(proot, "PopupCopy", "&Copy", "Ctrl+C", icCopy);
  TZORMenuItem* ppaste = b.Command(proot, "PopupPaste", "&Paste", "Ctrl+V", icPaste);
  // The entry stays enabled, unlike Paste in the Edit menu, so the grey image is recorded but not
  // needed until the entry is disabled.
  ppaste->SetDisabledImageIndex(icPasteDisabled);
  b.Divider(proot, "PopupDivider", "More");
  TZORMenuItem* more = b.Item(proot, "PopupMore", "&Properties");
  b.Command(more, "PopupGeneral", "&General");
  b.Command(more, "PopupAdvanced", "&Advanced");
  // Makes this the menu that a right click on the form brings up.
  form->SetPopupMenu(popup);

  // The form's system menu, taken over by a form menu.
  auto* formMenu = new TZORFormMenu(form);
  formMenu->SetName("FormMenu1");
  formMenu->SetDesignInfo((8 << 16) | 80);
  formMenu->SetImages(images);
  SetFont(formMenu->MenuFont(), "Arial", 9, clMenuText);
  SetFont(formMenu->SelectedFont(), "Arial", 9, clWhite);
  TZORMenuItem* froot = formMenu->Items();
  // The entry starts unchecked; the ticked image is stored for when it is checked.
  TZORMenuItem* onTop = b.Command(froot, "StayOnTop", "Stay on &top", "", icBoxOff);
  onTop->SetCheckedIndex(icBoxOn);
  b.Command(froot, "AboutDemo", "&About the demo...", "", icHelp);
  b.Divider(froot, "SystemDivider");
  // Made with Item and not Command, so it gets no click handler: SetSystemItem ties it to a system
  // command instead. The shortcut and image that Command would have set are therefore given one by
  // one.
  TZORMenuItem* close = b.Item(froot, "SystemClose", "&Close");
  close->SetShortCut(TextToShortCut("Alt+F4"));
  close->SetImageIndex(icExit);
  close->SetSystemItem(sicClose);
  return form;
}

// Builds the guest form for merging, with an image list of its own. Its component may also be
// called ImageList1, since names have to differ only within one form. The icons come from the same
// MakeImages, so the indexes agree with the demo's.
TForm* MakeMerge() {
  TForm* form = NewForm("ToolsForm", "Tools", 300, 200);
  TImageList* images = MakeImages(form);
  Builder b(form);
  auto* menu = new TZORMainMenu(form);
  menu->SetName("ToolsMenu");
  menu->SetDesignInfo((8 << 16) | 16);
  menu->SetImages(images);
  menu->SetSelectType(selRaised);
  // A green selection, unlike the blue of the demo, so the two menus can be told apart by it.
  menu->SetSelectedColor(0x0000A000);
  SetFont(menu->MenuFont(), "Arial", 9, clMenuText);
  SetFont(menu->SelectedFont(), "Arial", 9, clWhite);
  TZORMenuItem* root = menu->Items();

  // Group 1 takes the place of the host's Edit menu.
  TZORMenuItem* edit = b.Item(root, "ToolsEdit", "&Edit");
  edit->SetGroupIndex(1);
  TZORSubMenu* look = edit->SubMenuDetails();
  look->SetEnabled(true);
  look->SetBarEnabled(true);
  look->SetBarCaption("Merged");
  look->SetBarColor(0x00006000);
  look->SetBarFontColor(clWhite);
  look->SetBarFontname("Arial");
  look->BarAsGradient()->SetActive(true);
  look->BarAsGradient()->SetFadeToColor(0x0080FF80);
  // Undo has no icon, so the merged menu mixes entries with and without images.
  b.Command(edit, "ToolsUndo", "&Undo", "Ctrl+Z");
  b.Command(edit, "ToolsCut", "Cu&t", "Ctrl+X", icCut);
  b.Command(edit, "ToolsCopy", "&Copy", "Ctrl+C", icCopy);
  b.Command(edit, "ToolsPaste", "&Paste", "Ctrl+V", icPaste);
  // Group 5 is new: it appears between View (2) and Help (9).
  TZORMenuItem* tools = b.Item(root, "ToolsMenuItem", "&Tools");
  tools->SetGroupIndex(5);
  b.Command(tools, "ToolsSpelling", "&Spelling...", "F7");
  b.Command(tools, "ToolsOptions", "&Options...");
  return form;
}

// Uses only the standard menu classes, so the file holds none of the TZOR components and gives the
// conversion something to do. Builder cannot help here because it creates TZORMenuItem objects,
// hence the local function below.
TForm* MakeStandard() {
  TForm* form = NewForm("StandardForm", "A standard main menu", 320, 200);
  auto* menu = new TMainMenu(form);
  menu->SetName("MainMenu1");
  menu->SetDesignInfo((8 << 16) | 16);
  // The form pointer is captured by value and also becomes the owner of each item, as in Builder.
  auto item = [form](TMenuItem* parent, const std::string& name, const std::string& caption,
                     const std::string& shortCut = "") {
    auto* i = new TMenuItem(form);
    i->SetName(name);
    i->SetCaption(caption);
    // A shortcut marks an entry as a command here. The menu titles and the separator are added
    // without one and so get no click handler either.
    if (!shortCut.empty()) {
      i->SetShortCut(TextToShortCut(shortCut));
      i->SetOnClick(Handler(form, name + "Click"));
    }
    parent->Add(i);
    return i;
  };
  TMenuItem* file = item(menu->Items(), "File1", "&File");
  item(file, "Open1", "&Open...", "Ctrl+O");
  item(file, "Save1", "&Save", "Ctrl+S");
  // A caption of a single dash is how a standard menu marks a separator, where the TZOR items use
  // SetDivider.
  item(file, "N1", "-");
  item(file, "Exit1", "E&xit", "Alt+F4");
  TMenuItem* help = item(menu->Items(), "Help1", "&Help");
  item(help, "About1", "&About...", "F1");
  // Makes the menu the form's bar; merely owning the component would not do that.
  form->SetMenu(menu);
  return form;
}

// Takes two steps: the form writer produces the binary form, and ObjectBinaryToText turns that
// into the text of a .dfm file. Both run in memory, so the file is opened only once the text is
// complete.
bool Write(TForm* form, const std::filesystem::path& path) {
  TMemoryStream binary;
  binary.WriteComponent(form);
  // Writing leaves the position at the end, where the converter would find nothing to read.
  binary.SetPosition(0);
  TStringStream text;
  ObjectBinaryToText(&binary, &text);
  // Binary mode keeps the line ends as the converter wrote them.
  std::ofstream out(path, std::ios::binary);
  out << text.DataString();
  return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for a wrong call, 1 when a file could not be written and 0 otherwise. The folder must
// exist already, since opening a file does not create it; a missing one ends in the message for
// the first file.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zormenu-examples FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  struct Example {
    const char* file;
    TForm* (*make)();
  };
  // One form is built, written and deleted before the next is made, so only one exists at a time.
  // The first failure stops the run and leaves the files written before it in place.
  for (const Example& e : {Example{"demo.dfm", &MakeDemo}, Example{"merge.dfm", &MakeMerge},
                           Example{"standard.dfm", &MakeStandard}}) {
    TForm* form = e.make();
    const bool ok = Write(form, folder / e.file);
    // Frees the form with the menus, items and image list it owns. It stands before the test of ok
    // so that it also happens when writing failed.
    delete form;
    if (!ok) {
      std::cerr << "zormenu-examples: cannot write " << (folder / e.file).string() << "\n";
      return 1;
    }
    std::cout << (folder / e.file).string() << "\n";
  }
  return 0;
}
