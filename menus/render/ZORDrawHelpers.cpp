/*
 * Paints pictures for owner-drawn entries with GDI block copies and temporary image lists.
 * DrawItemBackground fills the submenu's colour and then places its picture once or as tiles,
 * while PlacePicture picks a plain or a transparent copy. Background coordinates are those of the
 * whole submenu, so the canvas must share its origin.
 */
#include "ZORDrawHelpers.h"

#include <memory>

#include "ZORMenuItem.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"

namespace {

// The raster operation that paints the brush where the source is white and
// leaves the target elsewhere.
constexpr DWORD kBrushWhereSourceSet = 0x00E20746;

// Copies Bitmap's pixels to Canvas at (Left, Top), opaquely or without Color.
void PlacePicture(TCanvas* Canvas, TBitmap* Bitmap, int32_t Left, int32_t Top, TColor Color) {
  if (Color == clNone)
    BitBlt(Canvas->Handle(), Left, Top, Bitmap->Width(), Bitmap->Height(), Bitmap->Canvas()->Handle(), 0, 0, SRCCOPY);
  else
    DrawTransparentBitmap(Canvas, Bitmap, Left, Top, Color);
}

}  // namespace

void DrawTransparentBitmap(TCanvas* Canvas, TBitmap* Bitmap, int32_t Left, int32_t Top, TColor Color) {
  if (Canvas == nullptr || Bitmap == nullptr || Bitmap->Empty()) return;
  int32_t width = Bitmap->Width();
  int32_t height = Bitmap->Height();
  auto copy = std::make_unique<TBitmap>();
  copy->SetSize(width, height);
  copy->Canvas()->CopyRect(TRect(0, 0, width, height), Bitmap->Canvas(), TRect(0, 0, width, height));
  auto images = std::make_unique<TImageList>(width, height);
  images->AddMasked(copy.get(), Color);
  images->Draw(Canvas, Left, Top, 0);
}

void DrawDisabledBitmap(TCanvas* Canvas, int32_t Left, int32_t Top, TBitmap* Bitmap) {
  if (Canvas == nullptr || Bitmap == nullptr || Bitmap->Empty()) return;
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(Bitmap);
  copy->Canvas()->Brush()->SetColor(clBlack);
  copy->SetMonochrome(true);
  Canvas->FillRect(TRect(0, 0, copy->Width(), copy->Height()));

  // A one-bit source blitted to a colour target shows its 0 bits in the target's text colour and
  // its 1 bits in the background colour. Black and white thus make it a full mask for the raster
  // operation.
  auto emboss = [&](TColor BrushColor, int32_t X, int32_t Y) {
    Canvas->Brush()->SetColor(BrushColor);
    HDC dc = Canvas->Handle();  // brush selected: the colours below stay
    SetTextColor(dc, 0x000000);
    SetBkColor(dc, 0xFFFFFF);
    BitBlt(dc, X, Y, Bitmap->Width(), Bitmap->Height(), copy->Canvas()->Handle(), 0, 0, kBrushWhereSourceSet);
  };
  // The highlight goes first so that the shadow covers it where the two overlap.
  emboss(clBtnHighlight, Left + 1, Top + 1);
  emboss(clBtnShadow, Left, Top);
}

bool TileIntersectsItem(int32_t Column, int32_t Row, int32_t Width, int32_t Height, const TPoint& From,
                        const TPoint& To) {
  int32_t left = Width * Column;
  int32_t top = Height * Row;
  // Strict comparisons leave out tiles that only touch: with Width 16, column 1 spans 16 to 32 and
  // is skipped when From.x is 32.
  return left + Width > From.x && left < To.x && top + Height > From.y && top < To.y;
}

void DrawItemBackground(TZORMenuItem* Item, TCanvas* Canvas, const TPoint& From, const TPoint& To) {
  TZORMenuItem* parent = Item != nullptr ? Item->Parent() : nullptr;
  if (parent == nullptr || parent->SubMenuDetails() == nullptr || Canvas == nullptr) return;
  TZORSubMenu* details = parent->SubMenuDetails();
  TPoint size = parent->GetSubSize();
  Canvas->Brush()->SetColor(details->Color());
  Canvas->FillRect(TRect(0, 0, size.x, size.y));

  TBitmap* picture = details->Background();
  int32_t width = picture->Width();
  int32_t height = picture->Height();
  if (width <= 0 || height <= 0) return;
  TColor transparent = details->TransparentColor();
  if (details->BackgroundType() == btTiled) {
    // The loops include the quotient itself to cover the remainder: a width of 100 with 30-pixel
    // tiles gives columns 3, so tiles start at 0, 30, 60 and 90.
    int32_t columns = size.x / width;
    int32_t rows = size.y / height;
    for (int32_t i = 0; i <= columns; ++i)
      for (int32_t j = 0; j <= rows; ++j)
        if (TileIntersectsItem(i, j, width, height, From, To))
          PlacePicture(Canvas, picture, width * i, height * j, transparent);
  } else {
    // A picture larger than the submenu gets a negative offset and loses both edges: (100 - 140) /
    // 2 is -20.
    PlacePicture(Canvas, picture, (size.x - width) / 2, size.y / 2 - height / 2, transparent);
  }
}
