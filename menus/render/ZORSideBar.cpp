// The side bar of a submenu: built once into the side-bar image cache (a
// tiled picture, a gradient or a plain colour, with the caption written
// upwards) and copied slice by slice by the entries that paint it. The
// cache is built again when it shows another submenu, was cleared, or no
// longer has the submenu's size (its entries were measured again).
#include <cstring>

#include "ZORMenu.h"
#include "ZORMenuConst.h"
#include "ZORMenuItem.h"
#include "ZORSideBarCache.h"
#include "vcl/Graphics.h"

namespace {

// Copies the rows of Bar from the cache image to DC at the same place.
void CopyBarSlice(HDC DC, const TRect& Bar, int32_t BarWidth) {
  BitBlt(DC, Bar.left, Bar.top, BarWidth, Bar.bottom - Bar.top, SideBarCacheImage()->Canvas()->Handle(), Bar.left,
         Bar.top, SRCCOPY);
}

// Tiles Picture over the whole of Image from its top-left corner.
void TileBarPicture(TBitmap* Image, TBitmap* Picture, int32_t BarWidth, int32_t Height) {
  HDC dc = Image->Canvas()->Handle();
  SetBkMode(dc, TRANSPARENT);
  int32_t tileWidth = Picture->Width();
  int32_t tileHeight = Picture->Height();
  int32_t columns = BarWidth / tileWidth;
  int32_t rows = Height / tileHeight;
  HDC source = Picture->Canvas()->Handle();
  for (int32_t j = 0; j <= rows; ++j)
    for (int32_t i = 0; i <= columns; ++i)
      BitBlt(dc, tileWidth * i, tileHeight * j, tileWidth, tileHeight, source, 0, 0, SRCCOPY);
}

}  // namespace

void TZORMenuItem::DrawSideBar(HDC DC, const TRect& Bar) {
  TZORMenuItem* parent = Parent();
  if (parent == nullptr) return;
  TZORSubMenu* details = parent->SubMenuDetails();
  if (details == nullptr || !details->Enabled() || !details->BarEnabled()) return;
  try {
    TBitmap* image = SideBarCacheImage();
    if (image == nullptr) throw Exception(SZORErrorDrawingMenus);
    int32_t barWidth = details->BarWidth();
    int32_t height = parent->GetSubSize().y;
    if (SideBarCacheShows(parent, barWidth, height)) {
      CopyBarSlice(DC, Bar, barWidth);
      return;
    }
    SetSideBarCacheOwner(parent);
    image->SetSize(barWidth, height);
    // Unconverted on purpose: it colours the white pixels of a monochrome
    // BarBackground.
    SetBkColor(image->Canvas()->Handle(), static_cast<COLORREF>(details->BarColor()));
    TBitmap* picture = details->BarBackground();
    if (picture->Width() > 0 && picture->Height() > 0) {
      TileBarPicture(image, picture, barWidth, height);
    } else if (details->BarAsGradient()->Active()) {
      details->BarAsGradient()->Draw(image->Canvas()->Handle(), image->Width(), image->Height());
    } else {
      image->Canvas()->Brush()->SetColor(details->BarColor());
      image->Canvas()->FillRect(TRect(0, 0, image->Width(), image->Height()));
    }
    DrawBarCaption(image, DC);
    CopyBarSlice(DC, Bar, barWidth);
  } catch (...) {
    // The owner stays the parent even when the rebuild failed part-way.
    throw Exception(SZORErrorDrawingMenus);
  }
}

namespace {

// The bold, turned caption font of the side bar.
HFONT CreateBarFont(LOGFONTA& Font, const char* FaceName, TFontCharset Charset) {
  std::memset(Font.lfFaceName, 0, sizeof Font.lfFaceName);
  std::strncpy(Font.lfFaceName, FaceName, LF_FACESIZE - 1);
  Font.lfCharSet = Charset;
  return CreateFontIndirectA(&Font);
}

}  // namespace

void TZORMenuItem::DrawBarCaption(TBitmap* Image, HDC DC) {
  TZORMenuItem* parent = Parent();
  if (Image == nullptr || parent == nullptr || parent->SubMenuDetails() == nullptr) return;
  TZORSubMenu* details = parent->SubMenuDetails();
  TZORMenu* menu = GetZORMenu();
  TFontCharset charset = menu != nullptr ? menu->MenuFont()->Charset() : static_cast<TFontCharset>(DEFAULT_CHARSET);
  TCanvas* canvas = Image->Canvas();
  if (DC == nullptr) DC = canvas->Handle();

  LOGFONTA font;
  std::memset(&font, 0, sizeof font);
  font.lfHeight = -MulDiv(details->BarFontSize(), GetDeviceCaps(DC, LOGPIXELSY), 72);
  font.lfEscapement = 900;
  font.lfOrientation = 900;
  font.lfWeight = FW_BOLD;
  canvas->Font()->SetHandle(CreateBarFont(font, details->BarFontname().c_str(), charset));

  TEXTMETRICA metrics;
  std::memset(&metrics, 0, sizeof metrics);
  GetTextMetricsA(canvas->Handle(), &metrics);
  if ((metrics.tmPitchAndFamily & TMPF_TRUETYPE) == 0)
    canvas->Font()->SetHandle(CreateBarFont(font, "Arial", charset));

  canvas->Font()->SetColor(details->BarFontColor());
  SetBkMode(canvas->Handle(), TRANSPARENT);
  canvas->TextOut(0, parent->GetSubSize().y - 2, details->BarCaption());
}
