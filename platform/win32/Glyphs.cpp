/*
 * Draws small one-colour symbols and a generic window icon directly on a DC. PictureOf maps a
 * Glyph to a character bitmap with its size; GlyphSize reports that size, and DrawGlyph centres
 * the bitmap in a rectangle and sets a pixel for each '#', leaving the background elsewhere. The
 * icon uses no bitmap: it is a filled frame with the title bar and body painted over it.
 */
#include "win32/Glyphs.h"

#include <cstring>

namespace User {
namespace {

// rows has no separators: pixel (x, y) is rows[y * width + x], so a picture needs width * height
// characters. In the 7-wide check mark, pixel (2, 1) is rows[9].
struct Picture {
  int width;
  int height;
  const char* rows;  // row after row, '#' = set
};

Picture PictureOf(Glyph g) {
  switch (g) {
    case Glyph::Check:
      return {7, 7,
              "......#"
              ".....##"
              "#...###"
              "##.###."
              "#####.."
              ".###..."
              "..#...."};
    case Glyph::Bullet:
      return {6, 6,
              ".####."
              "######"
              "######"
              "######"
              "######"
              ".####."};
    case Glyph::SubmenuArrow:
      return {4, 7,
              "#..."
              "##.."
              "###."
              "####"
              "###."
              "##.."
              "#..."};
    case Glyph::Close:
      return {8, 7,
              "##....##"
              ".##..##."
              "..####.."
              "...##..."
              "..####.."
              ".##..##."
              "##....##"};
    // The blank rows count: centred as a 9-row picture, the bar lands level with the bottom of the
    // equally tall Maximize box.
    case Glyph::Minimize:
      return {6, 9,
              "......"
              "......"
              "......"
              "......"
              "......"
              "......"
              "......"
              "######"
              "######"};
    case Glyph::Maximize:
      return {9, 9,
              "#########"
              "#########"
              "#.......#"
              "#.......#"
              "#.......#"
              "#.......#"
              "#.......#"
              "#.......#"
              "#########"};
    case Glyph::Restore:
      return {9, 9,
              "..######."
              "..######."
              "..#....#."
              "######.#."
              "######.#."
              "#....###."
              "#....#..."
              "#....#..."
              "######..."};
    case Glyph::Help:
      return {6, 9,
              ".####."
              "##..##"
              "....##"
              "...##."
              "..##.."
              "..##.."
              "......"
              "..##.."
              "..##.."};
    case Glyph::Up:
      return {7, 4,
              "...#..."
              "..###.."
              ".#####."
              "#######"};
    case Glyph::Down:
      return {7, 4,
              "#######"
              ".#####."
              "..###.."
              "...#..."};
    case Glyph::Left:
      return {4, 7,
              "...#"
              "..##"
              ".###"
              "####"
              ".###"
              "..##"
              "...#"};
    case Glyph::Right:
    default:
      return {4, 7,
              "#..."
              "##.."
              "###."
              "####"
              "###."
              "##.."
              "#..."};
  }
}

}  // namespace

SIZE GlyphSize(Glyph g) {
  Picture p = PictureOf(g);
  return SIZE{p.width, p.height};
}

void DrawGlyph(HDC dc, const RECT& r, Glyph g, COLORREF color, int dx, int dy) {
  Picture p = PictureOf(g);
  // The 7-wide check mark in a rectangle from 10 to 26 starts at 10 + (16 - 7) / 2 = 14. In a
  // rectangle smaller than the glyph the pixels spill over its edges, as nothing here clips.
  const int x0 = r.left + (r.right - r.left - p.width) / 2 + dx;
  const int y0 = r.top + (r.bottom - r.top - p.height) / 2 + dy;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.rows[y * p.width + x] == '#') SetPixelV(dc, x0 + x, y0 + y, color);
}

void DrawApplicationIcon(HDC dc, const RECT& r) {
  const int x = r.left + (r.right - r.left - 16) / 2, y = r.top + (r.bottom - r.top - 16) / 2;
  // FillRect leaves out the right and bottom edges, so this covers 14 x 12 pixels; the title and
  // body inside it leave a one-pixel border.
  RECT frame{x + 1, y + 2, x + 15, y + 14};
  FillRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
  RECT title{x + 2, y + 3, x + 14, y + 6};
  HBRUSH navy = CreateSolidBrush(RGB(0, 0, 128));
  FillRect(dc, &title, navy);
  // Created here, so freed here; the GetSysColorBrush brushes belong to the system and are not
  // deleted.
  DeleteObject(navy);
  RECT body{x + 2, y + 6, x + 14, y + 13};
  FillRect(dc, &body, GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace User
