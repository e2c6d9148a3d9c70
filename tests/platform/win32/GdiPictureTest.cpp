// Draws one picture with every primitive and writes it to out/gdi/ for a
// person to look at; checks a few of its pixels.
#include <filesystem>

#include "GdiTestSupport.h"
#include "win32/Emulation.h"

namespace {

using gditest::MakeFont;

// Paints fills, lines, text, a mask and raster operations into one 480x300 memory bitmap, saves it
// as a PNG and then checks three pixels. The original bitmap, brush, pen and font of the DC are
// kept and selected back, so that the objects made here can be deleted at the end. Text colour,
// background colour and background mode carry over from one section to the next, so moving a
// section can change how later ones look.
TEST(GdiPictureTest, EveryPrimitiveOnOnePicture) {
  const int W = 480, H = 300;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // The bitmap is made from the screen DC, because a new memory DC holds a monochrome bitmap and
  // would give a monochrome one.
  HBITMAP bm = CreateCompatibleBitmap(screen, W, H);
  HGDIOBJ oldBm = SelectObject(dc, bm);
  RECT all{0, 0, W, H};
  FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));

  // Rectangles, hatch and pattern brushes.
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
  HGDIOBJ oldBrush = SelectObject(dc, blue);
  // The interior takes the blue brush; the pixel (30, 30) checked at the end lies inside it.
  Rectangle(dc, 10, 10, 60, 50);
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 0));
  RECT hr{70, 10, 120, 50};
  FillRect(dc, &hr, hatch);
  // PatBlt bands, as a gradient would paint them.
  for (int i = 0; i < 8; ++i) {
    // Green rises as blue falls: band 0 is (0, 0, 255) and band 7 is (0, 224, 31), on rows 45 to
    // 49.
    HBRUSH band = CreateSolidBrush(RGB(0, i * 32, 255 - i * 32));
    SelectObject(dc, band);
    PatBlt(dc, 130, 10 + i * 5, 60, 5, PATCOPY);
    // Blue goes back in first so that the band is no longer selected when it is deleted.
    SelectObject(dc, blue);
    DeleteObject(band);
  }
  // Lines: solid, wide, dotted.
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0)), wide = CreatePen(PS_SOLID, 3, RGB(0, 128, 0)),
       dot = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, red);
  MoveToEx(dc, 200, 10, nullptr);
  LineTo(dc, 260, 50);
  SelectObject(dc, wide);
  // There is no MoveToEx before this line: it starts at (260, 50), where the red one ended.
  LineTo(dc, 320, 10);
  SelectObject(dc, dot);
  // In transparent mode the gaps of the dotted pen stay unpainted; opaque mode would fill them
  // with the background colour.
  SetBkMode(dc, TRANSPARENT);
  MoveToEx(dc, 200, 55, nullptr);
  LineTo(dc, 320, 55);
  SelectObject(dc, oldPen);
  // Etched divider line: shadow over highlight.
  HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)),
       light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  SelectObject(dc, shadow);
  MoveToEx(dc, 330, 30, nullptr);
  LineTo(dc, 470, 30);
  SelectObject(dc, light);
  MoveToEx(dc, 330, 31, nullptr);
  LineTo(dc, 470, 31);
  SelectObject(dc, oldPen);

  // Text: a selected menu entry, opaque and transparent runs.
  HFONT menu = MakeFont("MS Sans Serif", -11), bold = MakeFont("Arial", -13, FW_BOLD),
        up = MakeFont("Arial", -16, FW_BOLD, 900);
  HGDIOBJ oldFont = SelectObject(dc, menu);
  RECT sel{10, 70, 200, 89};
  FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
  // DrawStateA paints normal text in the DC's current colour, so the colour changes before the
  // selected entry and again before the others.
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>("&Open..."), 0, 30, 73, 0, 0, DST_PREFIXTEXT);
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>("Ctrl+O"), 0, 150, 73, 0, 0, DST_PREFIXTEXT);
  SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>("&Save"), 0, 30, 92, 0, 0, DST_PREFIXTEXT);
  DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>("Save &As (disabled)"), 0, 30, 111, 0, 0,
             DST_PREFIXTEXT | DSS_DISABLED);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 225));
  TextOutA(dc, 30, 135, "TextOutA opaque", 15);
  SelectObject(dc, bold);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 30, 155, "Bold Arial, transparent", 23);
  RECT centred{10, 180, 230, 210};
  FrameRect(dc, &centred, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Frame and text share one rectangle, so bad centring shows up against the frame.
  DrawTextA(dc, "Centred &Divider", -1, &centred, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT clipped{10, 220, 120, 240};
  SetBkColor(dc, RGB(255, 255, 255));
  // Background mode is still transparent, but ETO_OPAQUE fills the rectangle with the background
  // colour anyway. The text is cut at x = 120.
  ExtTextOutA(dc, 12, 222, ETO_OPAQUE | ETO_CLIPPED, &clipped, "ExtTextOut clipped text", 23, nullptr);
  // Side bar with upward caption.
  RECT bar{440, 60, 465, 290};
  FillRect(dc, &bar, GetSysColorBrush(COLOR_ACTIVECAPTION));
  SelectObject(dc, up);
  SetTextColor(dc, RGB(255, 255, 255));
  // The text starts near the foot of the bar and climbs, since the font is turned by 900 tenths of
  // a degree.
  TextOutA(dc, 442, 288, "Upward caption", 14);
  SelectObject(dc, oldFont);

  // Monochrome mask embossed with $E20746 (the disabled-image technique).
  HDC mono = CreateCompatibleDC(dc);
  HBITMAP monoBm = CreateBitmap(32, 32, 1, 1, nullptr);
  HGDIOBJ oldMono = SelectObject(mono, monoBm);
  PatBlt(mono, 0, 0, 32, 32, BLACKNESS);
  PatBlt(mono, 8, 8, 16, 16, WHITENESS);
  // When a monochrome source is copied to a colour DC, 0 bits take the text colour and 1 bits the
  // background colour. Black and white here keep the mask's two values apart.
  SetTextColor(dc, 0);
  SetBkColor(dc, RGB(255, 255, 255));
  HBRUSH hl = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT)), sh = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
  SelectObject(dc, hl);
  // The highlight goes one pixel right and down and is painted first, so the shadow pass covers it
  // where they overlap.
  BitBlt(dc, 261, 71, 32, 32, mono, 0, 0, 0x00E20746);
  SelectObject(dc, sh);
  BitBlt(dc, 260, 70, 32, 32, mono, 0, 0, 0x00E20746);
  SelectObject(dc, oldBrush);
  // Every named ROP as a swatch: source is a two-colour bitmap, brush red.
  HDC src = CreateCompatibleDC(dc);
  HBITMAP srcBm = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ oldSrc = SelectObject(src, srcBm);
  RECT half{0, 0, 16, 8};
  FillRect(src, &half, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT half2{0, 8, 16, 16};
  FillRect(src, &half2, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH redBrush = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(dc, redBrush);
  const DWORD rops[] = {SRCCOPY,   SRCPAINT,  SRCAND,    SRCINVERT,  SRCERASE,  NOTSRCCOPY, NOTSRCERASE, MERGECOPY,
                        MERGEPAINT, PATCOPY,  PATPAINT,  PATINVERT,  DSTINVERT, BLACKNESS, WHITENESS,  0x00E20746};
  // Swatches sit in two rows of eight, 22 pixels apart. PATCOPY is entry 9, so column 1 and row 1
  // put it at (272, 142).
  for (int i = 0; i < 16; ++i) BitBlt(dc, 250 + (i % 8) * 22, 120 + (i / 8) * 22, 16, 16, src, 0, 0, rops[i]);
  SelectObject(dc, oldBrush);

  // The folder must exist before saving; an existing one is no error. ZOR_SOURCE_DIR has to be a
  // string literal for the joining to compile.
  std::filesystem::create_directories(ZOR_SOURCE_DIR "/out/gdi");
  EXPECT_TRUE(Emu::SaveBitmapPng(bm, ZOR_SOURCE_DIR "/out/gdi/primitives.png"));

  EXPECT_EQ(GetPixel(dc, 30, 30), RGB(0, 0, 200));
  // This is mask pixel (10, 10), inside the white square from 8 to 23, so it shows the shadow
  // brush.
  EXPECT_EQ(GetPixel(dc, 270, 80), GetSysColor(COLOR_BTNSHADOW));
  // 9 * 22 % 176 is 22, so the pixel read is (274, 144), two in from the swatch's corner.
  EXPECT_EQ(GetPixel(dc, 250 + 9 * 22 % 176 + 2, 120 + 24), RGB(255, 0, 0));  // PATCOPY swatch

  SelectObject(src, oldSrc);
  DeleteObject(srcBm);
  DeleteDC(src);
  SelectObject(mono, oldMono);
  DeleteObject(monoBm);
  DeleteDC(mono);
  // The old brush, pen and font are selected again by now, so none of these objects is in use.
  for (HGDIOBJ o : std::initializer_list<HGDIOBJ>{blue, hatch, red, wide, dot, shadow, light, menu, bold, up, hl, sh,
                                                  redBrush})
    EXPECT_TRUE(DeleteObject(o));
  SelectObject(dc, oldBm);
  DeleteObject(bm);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace
