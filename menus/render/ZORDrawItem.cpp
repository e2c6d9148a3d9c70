// TZORMenuItem::DrawMenuItem: paints an owner-drawn entry into an
// off-screen bitmap as large as the area from the origin to the entry's
// bottom-right corner (so coordinates are those of the target) and copies
// the entry's rectangle to the target in one BitBlt, also when a step
// raised.
//
// Choices of our own: a request without a record, with an empty rectangle,
// for an item that belongs to no menu component, or whose device context
// cannot give a compatible bitmap paints nothing.
#include <memory>

#include "ZORDrawHelpers.h"
#include "ZORMenu.h"
#include "ZORMenuItem.h"
#include "vcl/Graphics.h"
#include "vcl/ImgList.h"
#include "vcl/Menus.h"
#include "vcl/Messages.h"

namespace {

// The three rectangles of one entry: side bar, image column, text.
struct TItemLayout {
  // For a bar item all three stay equal to the entry's full rectangle.
  TRect Bar;
  TRect Image;
  TRect Text;
};

// Splits the entry from left to right. An entry from 0 to 200 with a 20-pixel bar and 16-pixel
// images gives Bar 0 to 21, Image 20 to 40 and Text 40 to 200; the image column starts on the
// bar's last pixel column. With neither bar nor images, Image is empty and Text starts one pixel
// left of the entry.
TItemLayout LayOut(const TRect& Item, bool BarItem, bool BarShown, int32_t BarWidth, bool ImageColumn,
                   int32_t ImageWidth) {
  TItemLayout layout{Item, Item, Item};
  if (BarItem) return layout;
  int32_t barEnd = BarShown ? Item.left + BarWidth + 1 : Item.left;
  layout.Bar.right = barEnd;
  layout.Image.left = barEnd - 1;
  layout.Image.right = ImageColumn ? layout.Image.left + ImageWidth + 4 : barEnd - 1;
  layout.Text.left = layout.Image.right;
  return layout;
}

// Pen lines of one colour on Canvas.
void SetPen(TCanvas* Canvas, TColor Color) {
  Canvas->Pen()->SetColor(Color);
  Canvas->Pen()->SetWidth(1);
}

}  // namespace

// Paints in layers, each over the ones before: menu colour, submenu background, selection, divider
// line or image, caption and shortcut, selection frame, side bar. Moving a step can therefore hide
// another one's output.
void TZORMenuItem::DrawMenuItem(TWMDrawItem& Message) {
  DRAWITEMSTRUCT* request = Message.DrawItemStruct;
  TZORMenu* menu = GetZORMenu();
  if (request == nullptr || menu == nullptr || FParent == nullptr) return;
  const TRect item(request->rcItem);
  if (item.right <= item.left || item.bottom <= item.top) return;
  HBITMAP handle = CreateCompatibleBitmap(request->hDC, item.right, item.bottom);
  if (handle == nullptr) return;
  auto itemBitmap = std::make_unique<TBitmap>();
  itemBitmap->SetHandle(handle);
  TCanvas* canvas = itemBitmap->Canvas();

  // Step 12, on every path: the entry's rectangle reaches the target.
  auto copyToTarget = [&] {
    BitBlt(request->hDC, item.left, item.top, item.right - item.left, item.bottom - item.top, canvas->Handle(),
           item.left, item.top, SRCCOPY);
  };
  try {
    const UINT state = request->itemState;
    const bool selected = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & ODS_DISABLED) != 0;
    const bool checked = (state & ODS_CHECKED) != 0;
    // A bar item gets a centred caption and no image, shortcut or side bar.
    const bool barItem = ValidateType();
    const bool hasImage = HasImage();
    const bool imageColumn = ImageInMenuNoRoot();
    TCustomImageList* images = menu->Images();
    TZORSubMenu* details = FParent->SubMenuDetails();
    // Settings that are switched off count as absent. barShown also implies that details is not
    // null, which the layout call below relies on.
    const bool detailsEnabled = details != nullptr && details->Enabled();
    const bool barShown = detailsEnabled && details->BarEnabled();
    const TColor itemColor = detailsEnabled ? details->Color() : clMenu;

    canvas->Brush()->SetColor(clMenu);
    canvas->FillRect(item);

    // The image list is read here without a null check, so ImageInMenuNoRoot() may hold only when
    // the menu has a list.
    TItemLayout layout = LayOut(item, barItem, barShown, barShown ? details->BarWidth() : 0, imageColumn,
                                imageColumn ? images->Width() : 0);
    TRect& imageRect = layout.Image;
    TRect& textRect = layout.Text;

    if (detailsEnabled)
      DrawItemBackground(this, canvas, TPoint(imageRect.right, item.top), TPoint(item.right, item.bottom));

    // Fill and font for the state.
    const TRect plainArea(imageRect.left, imageRect.top, textRect.right, imageRect.bottom);
    if (selected) {
      canvas->SetFont(menu->SelectedFont());
      if (menu->SelectedColor() != clNone) {
        canvas->Brush()->SetColor(menu->SelectedColor());
        canvas->FillRect(textRect);
        // An enabled entry's image keeps its background and gets a raised edge further down
        // instead. A disabled one gets no such edge, so its image column is filled too.
        if (menu->FullSelect() && (!hasImage || disabled)) canvas->FillRect(imageRect);
      } else {
        canvas->Brush()->SetColor(itemColor);
        // Filled only without submenu settings; otherwise this would wipe out the background
        // picture just painted.
        if (!detailsEnabled) canvas->FillRect(plainArea);
      }
    } else {
      canvas->Brush()->SetColor(itemColor);
      canvas->SetFont(menu->MenuFont());
      if (!detailsEnabled) canvas->FillRect(plainArea);
    }

    if (FDivider) {
      SetBkMode(canvas->Handle(), TRANSPARENT);
      canvas->SetFont(menu->DividerFont());
      // Without an image the line also runs through the image column.
      TRect divider = hasImage ? textRect : imageRect;
      divider.right = item.right;
      const int32_t midX = divider.left + (divider.right - divider.left) / 2;
      const int32_t midY = divider.top + (divider.bottom - divider.top) / 2;
      const int32_t halfHeight = canvas->TextHeight("W") / 2;
      const int32_t halfWidth = canvas->TextWidth(FCaption) / 2;
      // The caption leaves a gap in the line: for a divider from 0 to 200 and a text width of 40,
      // midX is 100 and the gap runs from 79 to 121.
      TRect caption(midX - halfWidth - 1, midY - halfHeight + 1, midX + halfWidth + 1, midY + halfHeight + 1);
      const bool lineOnly = FCaption == cLineCaption;
      if (lineOnly) {
        // Swapping the ends closes the gap: both segments drawn by lines() then span the whole
        // divider.
        caption.left = divider.right;
        caption.right = divider.left;
      }
      auto lines = [&](int32_t Y) {
        canvas->MoveTo(divider.left, Y);
        canvas->LineTo(caption.left, Y);
        canvas->MoveTo(caption.right, Y);
        canvas->LineTo(divider.right, Y);
      };
      // A dark line with a light one directly below it looks like an engraved groove.
      SetPen(canvas, clBtnShadow);
      lines(midY);
      SetPen(canvas, clBtnHighlight);
      lines(midY + 1);
      if (!lineOnly) {
        std::string text = FCaption;
        HDC dc = canvas->Handle();
        SetBkMode(dc, TRANSPARENT);
        DrawTextExA(dc, text.data(), -1, &caption, DT_CENTER | DT_VCENTER, nullptr);
      }
      SetBkMode(canvas->Handle(), OPAQUE);
    }

    // Stays -1 when no image is chosen; the selection frame at the end tests this too.
    int32_t imageIndex = -1;
    if (!FDivider || hasImage) {
      TPoint imagePos;
      if (imageColumn) {
        imagePos.x = imageRect.left + (imageRect.Width() - images->Width()) / 2;
        imagePos.y = imageRect.top + imageRect.Height() / 2 - images->Height() / 2;
      }
      if (!barItem && hasImage) {
        // The disabled image wins over the checked one, and that over the normal one. A disabled,
        // checked entry without a disabled image takes the checked image, which is then embossed
        // below.
        if (disabled && FDisabledImageIndex >= 0)
          imageIndex = FDisabledImageIndex;
        else if (FCheckedIndex >= 0 && checked)
          imageIndex = FCheckedIndex;
        else
          imageIndex = FImageIndex;
      }
      if (images != nullptr && imageIndex >= 0 && imageIndex < images->Count()) {
        if (disabled && FDisabledImageIndex == -1) {
          auto image = std::make_unique<TBitmap>();
          images->GetBitmap(imageIndex, image.get());
          DrawDisabledBitmap(image->Canvas(), 0, 0, image.get());
          // Read after the embossing: the bottom-left pixel names the colour to leave out, so that
          // corner should belong to the image's background.
          TColor background = image->Canvas()->Pixels(0, image->Height() - 1);
          DrawTransparentBitmap(canvas, image.get(), imagePos.x, imagePos.y, background);
        } else {
          images->Draw(canvas, imagePos.x, imagePos.y, imageIndex);
        }
        if (selected && !disabled) {
          const int32_t left = imagePos.x, top = imagePos.y;
          const int32_t right = left + images->Width() + 1, bottom = top + images->Height() + 1;
          // Each LineTo goes on from the last point, so the order matters: top and left in the
          // light colour, then bottom and right in the dark one. A 16 x 16 image at (10, 5) gets
          // edges at x 8 and 27, y 4 and 22.
          SetPen(canvas, clBtnHighlight);
          canvas->MoveTo(right, top - 1);
          canvas->LineTo(left - 2, top - 1);
          canvas->LineTo(left - 2, bottom);
          SetPen(canvas, clBtnShadow);
          canvas->LineTo(right, bottom);
          canvas->LineTo(right, top - 1);
        }
      }

      if (disabled) canvas->Font()->SetColor(clBtnShadow);
      SetBkMode(canvas->Handle(), TRANSPARENT);
      if (barItem && !selected && !disabled) canvas->Font()->SetColor(clMenuText);
    }
    // A selected disabled entry is drawn without the embossed look; the font colour set above
    // already greys its text.
    const UINT drawState = disabled && !selected ? DSS_DISABLED : DSS_NORMAL;

    if (!FDivider) {
      const bool hasPicture = FAsBitmapItem->HasBitmap();
      if (hasPicture) {
        TBitmap* picture = FAsBitmapItem->Bitmap();
        TColor transparent = FAsBitmapItem->TransparentColor();
        // A disabled picture goes through DrawStateA for the disabled look, even if it has a
        // transparent colour.
        if (!disabled && transparent != clNone)
          DrawTransparentBitmap(canvas, picture, textRect.left, textRect.top, transparent);
        else
          DrawStateA(canvas->Handle(), nullptr, nullptr, reinterpret_cast<LPARAM>(picture->Handle()), 0,
                     textRect.left, textRect.top, 0, 0, DST_BITMAP | drawState);
      }
      // Measured with "W" rather than the caption, so that caption and shortcut share one top
      // line.
      const int32_t textTop = textRect.top + textRect.Height() / 2 - canvas->TextHeight("W") / 2;
      if (!hasPicture || FAsBitmapItem->CaptionOnTop()) {
        const int32_t left = barItem ? textRect.left + (textRect.Width() - canvas->TextWidth(FCaption)) / 2
                                     : textRect.left + 2;
        DrawStateA(canvas->Handle(), nullptr, nullptr, reinterpret_cast<LPARAM>(FCaption.c_str()), 0, left, textTop,
                   0, 0, DST_PREFIXTEXT | drawState);
      }
      if (FShortCut != 0 && !barItem) {
        const std::string shortCut = ShortCutToText(FShortCut);
        // The extra tab and "W" in the measured text leave a margin at the right edge.
        const int32_t left = textRect.right - canvas->TextWidth(shortCut + "\tW");
        DrawStateA(canvas->Handle(), nullptr, nullptr, reinterpret_cast<LPARAM>(shortCut.c_str()), 0, left, textTop,
                   0, 0, DST_PREFIXTEXT | drawState);
      }
    }

    if (selected && menu->SelectType() != selNormal) {
      const bool raised = menu->SelectType() == selRaised;
      TRect frame = textRect;
      // The frame takes in the image column only when no image edge was drawn there.
      if (menu->FullSelect() && (!hasImage || imageIndex < 0 || disabled)) frame.left = imageRect.left;
      // Light from the top left makes the frame look raised; swapping the two colours makes it
      // look sunken.
      SetPen(canvas, raised ? clBtnHighlight : clBtnShadow);
      canvas->MoveTo(frame.right - 1, frame.top);
      canvas->LineTo(frame.left, frame.top);
      canvas->LineTo(frame.left, frame.bottom - 1);
      SetPen(canvas, raised ? clBtnShadow : clBtnHighlight);
      canvas->LineTo(frame.right - 1, frame.bottom - 1);
      canvas->LineTo(frame.right - 1, frame.top);
    }

    if (!barItem) DrawSideBar(canvas->Handle(), layout.Bar);
  } catch (...) {
    copyToTarget();
    throw;
  }
  copyToTarget();
}
