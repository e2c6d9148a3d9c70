// TZORMenuGradient::Draw: the side-bar gradient, painted in ColorCount bands
// from BarColor at the top to FadeToColor at the bottom into a working
// bitmap, which reaches the target in one BitBlt.
#include <cmath>
#include <memory>

#include "ZORMenuGradient.h"
#include "ZORSubMenu.h"
#include "vcl/Graphics.h"

namespace {

// Height / Count rounded to the nearest integer, halves to the even one.
int32_t BandHeight(int32_t Height, int32_t Count) {
  double exact = static_cast<double>(Height) / Count;
  double lower = std::floor(exact);
  double fraction = exact - lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) lower += 1.0;
  return static_cast<int32_t>(lower);
}

// One colour component of band Band of Count: From + Band * (To - From) /
// (Count - 1), rounded; 0 becomes 1 so that no band is pure black.
int32_t BandComponent(int32_t From, int32_t To, int32_t Band, int32_t Count) {
  int32_t value = From + MulDiv(Band, To - From, Count - 1);
  return value == 0 ? 1 : value;
}

}  // namespace

void TZORMenuGradient::Draw(HDC DC, int32_t Width, int32_t Height) {
  // A gradient without its settings object starts at BarColor's initial value.
  TColor startColor = FSubMenu != nullptr ? FSubMenu->BarColor() : clNavy;
  auto work = std::make_unique<TBitmap>();
  work->SetSize(Width, Height);
  TCanvas* canvas = work->Canvas();
  canvas->Brush()->SetColor(startColor);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->FillRect(TRect(0, 0, Width, Height));

  COLORREF from = ColorToColorRef(startColor);
  COLORREF to = ColorToColorRef(FFadeToColor);
  int32_t count = FColorCount;
  if (count > 1) {
    int32_t bandHeight = BandHeight(Height, count);
    for (int32_t i = 0; i < count; ++i) {
      int32_t red = BandComponent(GetRValue(from), GetRValue(to), i, count);
      int32_t green = BandComponent(GetGValue(from), GetGValue(to), i, count);
      int32_t blue = BandComponent(GetBValue(from), GetBValue(to), i, count);
      canvas->Brush()->SetColor(static_cast<TColor>(RGB(red, green, blue)));
      canvas->Brush()->SetStyle(bsSolid);
      int32_t y = bandHeight * i;
      int32_t above = MulDiv(i, bandHeight, count);
      int32_t below = MulDiv(i + 2, bandHeight, count);
      PatBlt(canvas->Handle(), 0, y + above, Width, y + below - above, PATCOPY);
    }
  }
  BitBlt(DC, 0, 0, Width, Height, canvas->Handle(), 0, 0, SRCCOPY);
}
