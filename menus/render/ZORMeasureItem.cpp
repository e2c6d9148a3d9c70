// TZORMenuItem::MeasureMenuItem: the size of an owner-drawn entry from the
// menu's fonts, its image column, the side bar, the entry's picture and the
// submenu's shortcut column, recorded for the size of the whole submenu.
//
// An item that belongs to no menu component (a root item, a detached one)
// has no fonts to measure with: the request is left untouched.
#include <algorithm>

#include "ZORMenu.h"
#include "ZORMenuItem.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/Messages.h"

namespace {

// A canvas on the screen's device context, given back on every path.
class TScreenCanvas {
 public:
  TScreenCanvas() : FDC(GetDC(nullptr)) { FCanvas.SetHandle(FDC); }
  ~TScreenCanvas() {
    FCanvas.SetHandle(nullptr);
    ReleaseDC(nullptr, FDC);
  }
  TScreenCanvas(const TScreenCanvas&) = delete;
  TScreenCanvas& operator=(const TScreenCanvas&) = delete;
  TCanvas* operator->() { return &FCanvas; }

 private:
  HDC FDC;
  TCanvas FCanvas;
};

}  // namespace

void TZORMenuItem::MeasureMenuItem(TWMMeasureItem& Message) {
  MEASUREITEMSTRUCT* request = Message.MeasureItemStruct;
  TZORMenu* menu = GetZORMenu();
  if (request == nullptr || menu == nullptr) return;

  TScreenCanvas canvas;
  const std::string text = FCaption.empty() ? std::string("W") : FCaption;

  // The caption size over the three fonts, and the font that makes it widest.
  SIZE captionSize{0, 0};
  TFont* widestFont = nullptr;
  for (TFont* font : {menu->SelectedFont(), menu->DividerFont(), menu->MenuFont()}) {
    canvas->SetFont(font);
    int32_t width = canvas->TextWidth(text);
    int32_t height = canvas->TextHeight(text);
    if (width > captionSize.cx) {
      captionSize.cx = width;
      widestFont = font;
    }
    if (height > captionSize.cy) captionSize.cy = height;
  }
  if (widestFont != nullptr) canvas->SetFont(widestFont);

  const bool barItem = ValidateType();
  const bool hasPicture = FAsBitmapItem->HasBitmap();
  TCustomImageList* images = menu->Images();
  int32_t width = captionSize.cx;
  if (!barItem) {
    int32_t lead = ImageInMenuNoRoot() ? images->Width() + 4 : canvas->TextWidth("W");
    TZORSubMenu* details = FParent != nullptr ? FParent->SubMenuDetails() : nullptr;
    if (details != nullptr && details->Enabled() && details->BarEnabled()) lead += details->BarWidth();
    int32_t body = hasPicture ? FAsBitmapItem->Bitmap()->Width() : canvas->TextWidth(text + '\t');
    int32_t shortCuts = 0;
    if (FParent != nullptr)
      for (int32_t i = 0; i < FParent->Count(); ++i)
        shortCuts = std::max(shortCuts, canvas->TextWidth(ShortCutToText(FParent->Items(i)->ShortCut())));
    width = lead + body + shortCuts;
  }
  int32_t height = hasPicture ? FAsBitmapItem->Bitmap()->Height() : captionSize.cy;
  if (Count() > 0 && !barItem) width += canvas->TextWidth("\t");
  if (HasImage() && height < images->Height() + 3) height = images->Height() + 3;
  height = std::max(height, static_cast<int32_t>(GetSystemMetrics(SM_CYMENU)));

  request->itemWidth = static_cast<UINT>(width + 2);
  request->itemHeight = static_cast<UINT>(height);
  FMeasuredHeight = height;
  FMeasuredWidth = canvas->TextWidth("W") + width + 2;
}
