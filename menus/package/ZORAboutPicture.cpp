// The about box's picture: an open menu with a gradient side bar on a
// shaded ground, drawn as a 24-bit bitmap resource (header and rows
// bottom-up, each row padded to four bytes).
#include <algorithm>
#include <vector>

#include "ZORMenuResources.h"

namespace {

constexpr int kW = kAboutPictureWidth;
constexpr int kH = kAboutPictureHeight;

struct TRgb {
  uint8_t r, g, b;
};

TRgb Mix(TRgb a, TRgb b, int num, int den) {
  auto m = [&](uint8_t x, uint8_t y) { return uint8_t(x + (int(y) - int(x)) * num / den); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

class TPicture {
 public:
  TPicture() : FPixels(kW * kH) {}
  void Set(int x, int y, TRgb c) {
    if (x >= 0 && y >= 0 && x < kW && y < kH) FPixels[y * kW + x] = c;
  }
  void Fill(int x0, int y0, int x1, int y1, TRgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void Frame(int x0, int y0, int x1, int y1, TRgb c) {
    for (int x = x0; x <= x1; ++x) Set(x, y0, c), Set(x, y1, c);
    for (int y = y0; y <= y1; ++y) Set(x0, y, c), Set(x1, y, c);
  }
  std::vector<uint8_t> Encode() const {
    const int stride = (kW * 3 + 3) & ~3;
    std::vector<uint8_t> out(40 + stride * kH, 0);
    auto put32 = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, kW);
    put32(8, kH);
    out[12] = 1;
    out[14] = 24;
    put32(20, stride * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const TRgb c = FPixels[y * kW + x];
        uint8_t* p = &out[40 + (kH - 1 - y) * stride + x * 3];
        p[0] = c.b, p[1] = c.g, p[2] = c.r;
      }
    return out;
  }

 private:
  std::vector<TRgb> FPixels;
};

}  // namespace

std::vector<uint8_t> MakeAboutBitmap() {
  const TRgb navy{0, 0, 128}, mauve{176, 160, 176}, white{255, 255, 255}, black{0, 0, 0}, olive{132, 132, 0},
      face{192, 192, 192}, shadow{128, 128, 128};
  TPicture p;
  // Ground: navy at the top to mauve at the bottom.
  for (int y = 0; y < kH; ++y) p.Fill(0, y, kW - 1, y, Mix(navy, mauve, y, kH - 1));
  p.Frame(0, 0, kW - 1, kH - 1, olive);
  // A menu bar with its first title open.
  p.Fill(12, 16, 137, 32, face);
  p.Frame(12, 16, 137, 32, black);
  p.Fill(14, 18, 46, 30, navy);
  for (int x : {56, 92}) p.Fill(x, 23, x + 26, 25, black);
  p.Fill(20, 23, 40, 25, white);
  // The dropped-down list with a gradient side bar.
  const int left = 14, top = 33, right = 120, bottom = 182;
  p.Fill(left + 4, top + 4, right + 4, bottom + 4, shadow);
  p.Fill(left, top, right, bottom, white);
  for (int y = top + 1; y < bottom; ++y) p.Fill(left + 1, y, left + 18, y, Mix(olive, navy, y - top, bottom - top));
  p.Frame(left, top, right, bottom, black);
  int row = 0;
  for (int y = top + 14; y + 8 < bottom; y += 18, ++row) {
    if (row == 2) {
      p.Fill(left + 20, y - 6, right - 2, y + 8, navy);
      p.Fill(left + 28, y, right - 22, y + 2, white);
    } else if (row == 4) {
      p.Fill(left + 22, y + 1, right - 4, y + 1, shadow);
      p.Fill(left + 22, y + 2, right - 4, y + 2, white);
    } else {
      p.Fill(left + 28, y, right - 16 - (row % 3) * 10, y + 2, navy);
    }
  }
  return p.Encode();
}
