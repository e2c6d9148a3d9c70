// Shared parts of the rendering tests: a form with a popup menu, items,
// image lists and pictures of plain colours, and the measuring and painting
// of entries through message records on a 32-bit target bitmap.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ZORMenu.h"
#include "ZORSideBarCache.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "vcl/Messages.h"
#include "win32/Emulation.h"

// The RGB value a colour is painted with, as GetPixel reports it.
inline TColor Rgb(TColor Color) { return static_cast<TColor>(ColorToColorRef(Color)); }

// A bitmap of one colour.
inline void FillBitmap(TBitmap& Bitmap, int32_t Width, int32_t Height, TColor Color) {
  Bitmap.SetSize(Width, Height);
  Bitmap.Canvas()->Brush()->SetColor(Color);
  Bitmap.Canvas()->FillRect(TRect(0, 0, Width, Height));
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() { ClearSideBarCache(); }
  ~RenderTest() override {
    delete FForm;
    delete FImages;
    ClearSideBarCache();
    Emu::ResetSystemMetrics();
    Emu::SetScreenDpi(96);
  }

  TZORMenuItem* Root() { return FMenu->Items(); }

  TZORMenuItem* Add(TZORMenuItem* Parent, const std::string& Caption, TShortCut ShortCut = 0) {
    auto* item = new TZORMenuItem(FForm);
    item->SetCaption(Caption);
    item->SetShortCut(ShortCut);
    Parent->Add(item);
    return item;
  }
  // Items with these captions under Parent.
  std::vector<TZORMenuItem*> AddAll(TZORMenuItem* Parent, std::initializer_list<const char*> Captions) {
    std::vector<TZORMenuItem*> items;
    for (const char* caption : Captions) items.push_back(Add(Parent, caption));
    return items;
  }

  // The menu's image list of Count 16 x 16 images, image i filled with Colors[i].
  TImageList* UseImages(std::initializer_list<TColor> Colors) {
    FImages = new TImageList(16, 16);
    for (TColor color : Colors) {
      TBitmap image;
      FillBitmap(image, 16, 16, color);
      FImages->AddMasked(&image, clNone);
    }
    FMenu->SetImages(FImages);
    return FImages;
  }

  // All three fonts of the menu: this face and size.
  void SetFonts(const char* Face, int32_t Size) {
    for (TFont* font : {FMenu->MenuFont(), FMenu->SelectedFont(), FMenu->DividerFont()}) {
      font->SetName(Face);
      font->SetSize(Size);
    }
  }

  static MEASUREITEMSTRUCT Measure(TZORMenuItem* Item) {
    MEASUREITEMSTRUCT request{};
    request.CtlType = ODT_MENU;
    request.itemID = Item->CommandId();
    TWMMeasureItem message{WM_MEASUREITEM, 0, &request, 0};
    Item->MeasureMenuItem(message);
    return request;
  }

  // Paints Item into Rect of Target (which must reach Rect) with State.
  static void Draw(TZORMenuItem* Item, TBitmap& Target, const TRect& Rect, UINT State = 0) {
    DRAWITEMSTRUCT request{};
    request.CtlType = ODT_MENU;
    request.itemID = Item->CommandId();
    request.itemState = State;
    request.hDC = Target.Canvas()->Handle();
    request.rcItem = Rect;
    TWMDrawItem message{WM_DRAWITEM, 0, &request, 0};
    Item->DrawMenuItem(message);
  }

  // Measures the visible children of Parent, then paints them one below the
  // other as a popup does (as wide as the widest entry plus the check
  // column) into Target; the result is the entries' rectangles, in order.
  // StateOf gives the state of each entry (none: 0).
  std::vector<TRect> PaintSubmenu(TZORMenuItem* Parent, TBitmap& Target,
                                  const std::function<UINT(TZORMenuItem*)>& StateOf = nullptr) {
    std::vector<std::pair<TZORMenuItem*, MEASUREITEMSTRUCT>> sizes;
    int32_t width = 0, height = 0;
    for (int32_t i = 0; i < Parent->Count(); ++i) {
      TZORMenuItem* item = Parent->Items(i);
      if (!item->Visible()) continue;
      sizes.emplace_back(item, Measure(item));
      width = std::max(width, static_cast<int32_t>(sizes.back().second.itemWidth));
      height += static_cast<int32_t>(sizes.back().second.itemHeight);
    }
    width += GetSystemMetrics(SM_CXMENUCHECK) - 1;
    FillBitmap(Target, width, height, clFuchsia);
    std::vector<TRect> rects;
    int32_t top = 0;
    for (auto& [item, size] : sizes) {
      TRect rect(0, top, width, top + static_cast<int32_t>(size.itemHeight));
      Draw(item, Target, rect, StateOf ? StateOf(item) : 0);
      rects.push_back(rect);
      top = rect.bottom;
    }
    return rects;
  }

  static TColor Pixel(TBitmap& Bitmap, int32_t X, int32_t Y) { return Bitmap.Canvas()->Pixels(X, Y); }

  // Whether any pixel of Rect in Bitmap has Color.
  static bool Contains(TBitmap& Bitmap, const TRect& Rect, TColor Color) {
    for (int32_t y = Rect.top; y < Rect.bottom; ++y)
      for (int32_t x = Rect.left; x < Rect.right; ++x)
        if (Pixel(Bitmap, x, y) == Color) return true;
    return false;
  }

  // Text extents in a font, measured on the screen.
  static SIZE Extent(TFont* Font, const std::string& Text) {
    TCanvas canvas;
    HDC dc = GetDC(nullptr);
    canvas.SetHandle(dc);
    canvas.SetFont(Font);
    SIZE size = canvas.TextExtent(Text);
    canvas.SetHandle(nullptr);
    ReleaseDC(nullptr, dc);
    return size;
  }

  TForm* FForm = new TForm(Application);
  TZORPopupMenu* FMenu = new TZORPopupMenu(FForm);
  TImageList* FImages = nullptr;
};
