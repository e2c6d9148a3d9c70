// The four palette pictures, drawn into a 24 x 24 grid of colour-table
// indexes and encoded as a bitmap resource (header, colour table, pixels
// bottom-up).
#include <array>
#include <cstring>

#include "ZORMenuResources.h"

namespace {

constexpr int kSize = kPaletteBitmapSize;

// Colour-table indexes the pictures use.
enum : uint8_t { cBlack = 0, cOlive = 1, cWhite = 2, cNavy = 3, cMauve0 = 4 };
constexpr int kMauveShades = 4;

struct TRgb {
  uint8_t r, g, b;
};

// The colour table: the picture colours, the background shades, then a
// colour cube and a grey ramp for the rest.
std::array<TRgb, 256> ColourTable() {
  std::array<TRgb, 256> t{};
  t[cBlack] = {0, 0, 0};
  t[cOlive] = {132, 132, 0};
  t[cWhite] = {255, 255, 255};
  t[cNavy] = {0, 0, 128};
  t[cMauve0 + 0] = {168, 152, 168};
  t[cMauve0 + 1] = {176, 160, 176};
  t[cMauve0 + 2] = {160, 148, 164};
  t[cMauve0 + 3] = {184, 170, 184};
  int i = cMauve0 + kMauveShades;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) t[i++] = {uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)};
  for (int k = 0; i < 256; ++i, ++k) t[i] = {uint8_t(8 + k * 6), uint8_t(8 + k * 6), uint8_t(8 + k * 6)};
  return t;
}

class TGrid {
 public:
  TGrid() {
    // A mottled background from a fixed hash of the position, in an olive frame.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const unsigned h = (x * 73856093u) ^ (y * 19349663u) ^ ((x + y) * 83492791u);
        FPixels[y][x] = uint8_t(cMauve0 + (h >> 7) % kMauveShades);
      }
    Frame(0, 0, kSize - 1, kSize - 1, cOlive);
  }
  void Set(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < kSize && y < kSize) FPixels[y][x] = c;
  }
  void Fill(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void Frame(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int x = x0; x <= x1; ++x) Set(x, y0, c), Set(x, y1, c);
    for (int y = y0; y <= y1; ++y) Set(x0, y, c), Set(x1, y, c);
  }
  void HLine(int x0, int x1, int y, uint8_t c) { Fill(x0, y, x1, y, c); }
  // A white box with a black frame.
  void Box(int x0, int y0, int x1, int y1) {
    Fill(x0, y0, x1, y1, cWhite);
    Frame(x0, y0, x1, y1, cBlack);
  }
  // A menu list: a box with navy text lines, the second one highlighted.
  void MenuList(int x0, int y0, int x1, int y1) {
    Box(x0, y0, x1, y1);
    int row = 0;
    for (int y = y0 + 3; y + 1 < y1; y += 3, ++row) {
      if (row == 1) {
        Fill(x0 + 1, y - 1, x1 - 1, y + 1, cNavy);
        HLine(x0 + 3, x1 - 4, y, cWhite);
      } else {
        HLine(x0 + 3, x1 - 3 - (row % 2) * 2, y, cNavy);
      }
    }
  }
  // A window: a black frame, a navy caption bar, a white body.
  void Window(int x0, int y0, int x1, int y1) {
    Box(x0, y0, x1, y1);
    Fill(x0 + 1, y0 + 1, x1 - 1, y0 + 3, cNavy);
    Set(x1 - 2, y0 + 2, cWhite);
  }
  // An arrow pointer with its tip at (x, y).
  void Arrow(int x, int y) {
    static const char* const shape[] = {"B", "BB", "BWB", "BWWB", "BWWWB", "BWWWWB", "BWWBBB", "BWB", "BB", "B"};
    for (int r = 0; r < 10; ++r)
      for (int c = 0; shape[r][c] != 0; ++c) Set(x + c, y + r, shape[r][c] == 'B' ? cBlack : cWhite);
  }

  // Header, colour table, rows bottom-up.
  std::vector<uint8_t> Encode() const {
    std::vector<uint8_t> out(kPaletteBitmapBytes, 0);
    auto put32 = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, kSize);
    put32(8, kSize);
    out[12] = 1;  // planes
    out[14] = 8;  // bits per pixel
    put32(16, 0);  // BI_RGB
    put32(20, kSize * kSize);
    put32(32, 256);  // colours used
    const std::array<TRgb, 256> table = ColourTable();
    for (int i = 0; i < 256; ++i) {
      out[40 + 4 * i + 0] = table[i].b;
      out[40 + 4 * i + 1] = table[i].g;
      out[40 + 4 * i + 2] = table[i].r;
    }
    const size_t bits = 40 + 256 * 4;
    for (int y = 0; y < kSize; ++y) std::memcpy(&out[bits + (kSize - 1 - y) * kSize], FPixels[y], kSize);
    return out;
  }

 private:
  uint8_t FPixels[kSize][kSize];
};

}  // namespace

std::vector<uint8_t> MakePaletteBitmap(TZORPalettePicture Picture) {
  TGrid g;
  switch (Picture) {
    case ppMainMenu:
      // A menu bar with its first title open and the list dropped down.
      g.Box(2, 3, 21, 7);
      g.Fill(3, 4, 8, 6, cNavy);
      g.HLine(4, 7, 5, cWhite);
      g.HLine(10, 13, 5, cNavy);
      g.HLine(16, 19, 5, cNavy);
      g.MenuList(3, 7, 15, 20);
      break;
    case ppPopupMenu:
      g.MenuList(7, 6, 19, 20);
      g.Arrow(4, 3);
      break;
    case ppFormMenu:
      g.Window(2, 2, 18, 17);
      g.MenuList(9, 8, 21, 21);
      break;
    case ppApplicationMenu:
      g.Window(2, 2, 13, 11);
      g.Window(6, 6, 17, 16);
      g.MenuList(11, 11, 21, 21);
      break;
  }
  return g.Encode();
}
