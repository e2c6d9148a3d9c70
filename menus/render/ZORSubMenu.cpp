/*
 * Stores the look of one submenu and passes each change on along one of two routes. Settings
 * painted into the cached side bar go through SubMenuChange, which empties the cache before
 * reporting; the others call Changed themselves. The two bitmaps and the gradient are created and
 * freed here, and their change events lead back to SubMenuChange, so editing them in place has the
 * same effect as a setter that uses that route.
 */
#include "ZORSubMenu.h"

#include "ZORMenuItem.h"
#include "ZORSideBarCache.h"
#include "vcl/TypInfo.h"

void TZORSubMenu::PublishProperties(TPropListBuilder& b) {
  // The defaults listed here repeat the start values set in the constructor. VCL streaming leaves
  // out a property that holds its default, so the two places must be changed together.
  b.Enum("BackgroundType", &TZORSubMenu::BackgroundType, &TZORSubMenu::SetBackgroundType, ZORBackgroundTypeInfo(),
         btTiled);
  b.Object("Background", &TZORSubMenu::Background, &TZORSubMenu::SetBackground, TBitmap::StaticClass());
  b.Integer("TransparentColor", &TZORSubMenu::TransparentColor, &TZORSubMenu::SetTransparentColor, clNone, "TColor");
  b.Integer("Color", &TZORSubMenu::Color, &TZORSubMenu::SetColor, clMenu, "TColor");
  b.Boolean("Enabled", &TZORSubMenu::Enabled, &TZORSubMenu::SetEnabled, false);
  b.Boolean("BarEnabled", &TZORSubMenu::BarEnabled, &TZORSubMenu::SetBarEnabled, false);
  b.Object("BarBackground", &TZORSubMenu::BarBackground, &TZORSubMenu::SetBarBackground, TBitmap::StaticClass());
  b.String("BarFontname", &TZORSubMenu::BarFontname, &TZORSubMenu::SetBarFontname);
  b.Object("BarAsGradient", &TZORSubMenu::BarAsGradient, &TZORSubMenu::SetBarAsGradient,
           TZORMenuGradient::StaticClass());
  TPropInfo& fontSize = b.Integer("BarFontSize", &TZORSubMenu::BarFontSize, &TZORSubMenu::SetBarFontSize, 8, "Byte");
  fontSize.MinValue = 0;
  fontSize.MaxValue = 255;
  b.Integer("BarFontColor", &TZORSubMenu::BarFontColor, &TZORSubMenu::SetBarFontColor, clWindowText, "TColor");
  b.Integer("BarColor", &TZORSubMenu::BarColor, &TZORSubMenu::SetBarColor, clNavy, "TColor");
  TPropInfo& width = b.Integer("BarWidth", &TZORSubMenu::BarWidth, &TZORSubMenu::SetBarWidth, 15, "TZORBarWidth");
  width.MinValue = ZORBarWidthMin;
  width.MaxValue = ZORBarWidthMax;
  b.String("BarCaption", &TZORSubMenu::BarCaption, &TZORSubMenu::SetBarCaption);
}

TZORSubMenu::TZORSubMenu(TComponent* AOwner, TZORMenuItem* AMenuItem, TClass cls) : TGraphicsObject(cls) {
  FBackgroundType = btTiled;
  FTransparentColor = clNone;
  FColor = clMenu;
  FEnabled = false;
  FBarEnabled = false;
  FBarFontname = "Arial";
  FBarFontSize = 8;
  FBarFontColor = clWindowText;
  FBarColor = clNavy;
  FBarWidth = 15;
  ConstructOrDestroy(
      [&] {
        FBarAsGradient = new TZORMenuGradient(this);
        // Set before the change events are connected, because SubMenuChange asks this item whether
        // it is loading.
        FMenuItem = AMenuItem;
        FOwner = AOwner;
        FBackground = new TBitmap;
        FBarBackground = new TBitmap;
        TNotifyEvent change(this, &TZORSubMenu::SubMenuChange);
        FBackground->SetOnChange(change);
        FBarAsGradient->SetOnChange(change);
        FBarBackground->SetOnChange(change);
      },
      [this] {
        // The class initialises these pointers to null, so deleting one that was never created
        // does nothing.
        delete FBarBackground;
        delete FBarAsGradient;
        delete FBackground;
      });
}

TZORSubMenu::~TZORSubMenu() {
  // The events are disconnected first, so that an owned object that changes while it is being
  // freed cannot call back into this half-destroyed one.
  FBarBackground->SetOnChange(TNotifyEvent());
  FBackground->SetOnChange(TNotifyEvent());
  FBarAsGradient->SetOnChange(TNotifyEvent());
  delete FBarBackground;
  delete FBarAsGradient;
  delete FBackground;
}

bool TZORSubMenu::ItemLoading() const {
  return FMenuItem != nullptr && FMenuItem->ComponentState().Contains(csLoading);
}

void TZORSubMenu::SubMenuChange(TObject*) {
  // The cache is cleared even while loading, and before the report, so a listener that repaints at
  // once cannot copy the old bar.
  ClearSideBarCache();
  if (!ItemLoading()) Changed();
}

void TZORSubMenu::SetBackgroundType(TZORBackgroundType Value) {
  if (Value == FBackgroundType) return;
  FBackgroundType = Value;
  Changed();
}

void TZORSubMenu::SetBackground(TBitmap* Value) {
  if (Value == FBackground) return;
  // There is no report here: the copy raises the bitmap's own change event, which leads to
  // SubMenuChange.
  FBackground->Assign(Value);
}

void TZORSubMenu::SetTransparentColor(TColor Value) {
  if (Value == FTransparentColor) return;
  FTransparentColor = Value;
  if (!ItemLoading()) Changed();
}

void TZORSubMenu::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  if (!ItemLoading()) Changed();
}

void TZORSubMenu::SetEnabled(bool Value) {
  FEnabled = Value;
  SubMenuChange(this);
}

void TZORSubMenu::SetBarEnabled(bool Value) {
  if (Value == FBarEnabled) return;
  FBarEnabled = Value;
  // The cached image is kept: DrawSideBar returns before it looks at the cache while the bar is
  // off, so switching the bar on again can reuse the image.
  if (!ItemLoading()) Changed();
}

void TZORSubMenu::SetBarBackground(TBitmap* Value) {
  // Copying the bitmap onto itself would only empty it.
  if (Value != FBarBackground) FBarBackground->Assign(Value);
  // This reports even when the caller passes the owned bitmap itself. Clearing the cache is left
  // to the bitmap's change event.
  if (!ItemLoading()) Changed();
}

void TZORSubMenu::SetBarFontname(const std::string& Value) {
  if (Value == FBarFontname) return;
  FBarFontname = Value;
  // The lettering is part of the cached image, so a plain Changed would repaint the bar in the old
  // font.
  if (!ItemLoading()) SubMenuChange(this);
}

void TZORSubMenu::SetBarAsGradient(TZORMenuGradient* Value) { FBarAsGradient->Assign(Value); }

void TZORSubMenu::SetBarFontSize(Byte Value) {
  if (Value == FBarFontSize) return;
  FBarFontSize = Value;
  if (!ItemLoading()) SubMenuChange(this);
}

void TZORSubMenu::SetBarFontColor(TColor Value) {
  if (Value == FBarFontColor) return;
  FBarFontColor = Value;
  if (!ItemLoading()) SubMenuChange(this);
}

void TZORSubMenu::SetBarColor(TColor Value) {
  if (Value == FBarColor) return;
  FBarColor = Value;
  // The cached image contains this colour, either as the plain fill or behind a monochrome
  // picture.
  if (!ItemLoading()) SubMenuChange(this);
}

void TZORSubMenu::SetBarWidth(TZORBarWidth Value) {
  if (Value == FBarWidth) return;
  FBarWidth = Value;
  // The cached bar was built at the old width.
  ClearSideBarCache();
  // SubMenuChange is not needed, since the cache was cleared above whether or not the item is
  // loading.
  if (!ItemLoading()) Changed();
}

void TZORSubMenu::SetBarCaption(const std::string& Value) {
  if (Value == FBarCaption) return;
  FBarCaption = Value;
  if (!ItemLoading()) SubMenuChange(this);
}
