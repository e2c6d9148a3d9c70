// TZORMenuGradient: the gradient settings of a submenu's side bar, from the
// owning TZORSubMenu's BarColor (top) to FadeToColor (bottom) in ColorCount
// bands. Every setter reports a change through OnChange, which the owning
// settings object sets to its SubMenuChange.
//
// Choice of our own: Assign copies Active, FadeToColor and ColorCount from
// another TZORMenuGradient (the owning settings object stays) and reports
// one change; any other source (and none) raises the library's assignment
// error.
#pragma once

#include <cstdint>

#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"
#include "win32/WinDef.h"

class TZORSubMenu;

class TZORMenuGradient : public TGraphicsObject {
  VCL_CLASS(TZORMenuGradient, TGraphicsObject)
 public:
  explicit TZORMenuGradient(TZORSubMenu* AOwner) : TZORMenuGradient(AOwner, StaticClass()) {}

  // Published, in streaming order: Active (False), FadeToColor (clBlack),
  // ColorCount (32).
  static void PublishProperties(TPropListBuilder& b);

  void Assign(TPersistent* Source) override;

  // The settings object whose BarColor is the start colour.
  TZORSubMenu* SubMenu() const { return FSubMenu; }

  // Paints the gradient into (0, 0, Width, Height) of DC
  // (ZORMenuGradientDraw.cpp). A gradient without an owning settings object
  // starts at clNavy, BarColor's initial value.
  void Draw(HDC DC, int32_t Width, int32_t Height);

  // Each setter stores the value and reports a change, also when the value
  // is the same.
  bool Active() const { return FActive; }
  void SetActive(bool Value);
  TColor FadeToColor() const { return FFadeToColor; }
  void SetFadeToColor(TColor Value);
  // Number of colour bands; 0 and 1 give a plain bar.
  Byte ColorCount() const { return FColorCount; }
  void SetColorCount(Byte Value);

 protected:
  TZORMenuGradient(TZORSubMenu* AOwner, TClass cls);

 private:
  TColor FFadeToColor = clBlack;
  bool FActive = false;
  Byte FColorCount = 32;
  TZORSubMenu* FSubMenu = nullptr;
};
