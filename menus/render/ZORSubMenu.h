// TZORSubMenu: the appearance of the submenu of an item (its SubMenuDetails):
// background colour and picture, and the side bar with its caption, colour,
// tiled picture or gradient. The settings of item X govern the painting of
// X's children.
//
// Reports. A change reaches OnChange (the owning item's SubMenuChange) in
// one of two ways: through Changed directly, or through SubMenuChange,
// which first clears the side-bar image cache. While the owning item is
// being loaded from a form most setters store silently; BackgroundType and
// Enabled always report. Changes of the two pictures and of the gradient
// arrive at SubMenuChange through their own change events.
//
// Choice of our own: a new BarWidth also clears the side-bar image cache
// (the cached bar has the old width); it still reports through Changed.
// BarEnabled, Color, TransparentColor and BackgroundType leave the cache
// alone: the cached bar does not depend on them.
#pragma once

#include <cstdint>
#include <string>

#include "ZORMenuGradient.h"
#include "ZORMenuTypes.h"
#include "vcl/Bitmap.h"
#include "vcl/Component.h"
#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"

class TZORMenuItem;

class TZORSubMenu : public TGraphicsObject {
  VCL_CLASS(TZORSubMenu, TGraphicsObject)
 public:
  // AOwner: the owner component; AMenuItem: the item whose loading state
  // decides whether a change is reported (may be none: then never loading).
  TZORSubMenu(TComponent* AOwner, TZORMenuItem* AMenuItem) : TZORSubMenu(AOwner, AMenuItem, StaticClass()) {}
  ~TZORSubMenu() override;

  // Published, in streaming order: BackgroundType (btTiled), Background,
  // TransparentColor (clNone), Color (clMenu), Enabled (False), BarEnabled
  // (False), BarBackground, BarFontname, BarAsGradient, BarFontSize (8),
  // BarFontColor (clWindowText), BarColor (clNavy), BarWidth (15, 1..40),
  // BarCaption.
  static void PublishProperties(TPropListBuilder& b);

  TComponent* Owner() const { return FOwner; }
  TZORMenuItem* MenuItem() const { return FMenuItem; }

  TZORBackgroundType BackgroundType() const { return FBackgroundType; }
  void SetBackgroundType(TZORBackgroundType Value);
  TBitmap* Background() const { return FBackground; }
  void SetBackground(TBitmap* Value);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  // Switches the submenu's own appearance on. Reports even when unchanged.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool BarEnabled() const { return FBarEnabled; }
  void SetBarEnabled(bool Value);
  TBitmap* BarBackground() const { return FBarBackground; }
  void SetBarBackground(TBitmap* Value);
  const std::string& BarFontname() const { return FBarFontname; }
  void SetBarFontname(const std::string& Value);
  TZORMenuGradient* BarAsGradient() const { return FBarAsGradient; }
  // Hands the object to the owned gradient's Assign.
  void SetBarAsGradient(TZORMenuGradient* Value);
  Byte BarFontSize() const { return FBarFontSize; }
  void SetBarFontSize(Byte Value);
  TColor BarFontColor() const { return FBarFontColor; }
  void SetBarFontColor(TColor Value);
  TColor BarColor() const { return FBarColor; }
  void SetBarColor(TColor Value);
  // Stored without a range check: 1..40 belongs to the type.
  TZORBarWidth BarWidth() const { return FBarWidth; }
  void SetBarWidth(TZORBarWidth Value);
  const std::string& BarCaption() const { return FBarCaption; }
  void SetBarCaption(const std::string& Value);

  // Clears the side-bar image cache, then reports a change unless the
  // owning item is loading. The change handler of the owned pictures and
  // gradient.
  void SubMenuChange(TObject* Sender);

 protected:
  TZORSubMenu(TComponent* AOwner, TZORMenuItem* AMenuItem, TClass cls);

 private:
  bool ItemLoading() const;

  TZORMenuItem* FMenuItem = nullptr;
  bool FEnabled = false;
  TBitmap* FBarBackground = nullptr;
  bool FBarEnabled = false;
  TComponent* FOwner = nullptr;
  std::string FBarCaption;
  TZORBarWidth FBarWidth = 15;
  TColor FBarColor = clNavy;
  std::string FBarFontname;
  Byte FBarFontSize = 8;
  TColor FBarFontColor = clWindowText;
  TColor FColor = clMenu;
  TColor FTransparentColor = clNone;
  TZORBackgroundType FBackgroundType = btTiled;
  TBitmap* FBackground = nullptr;
  TZORMenuGradient* FBarAsGradient = nullptr;
};
