/*
 * Stores a side bar's gradient settings and reports changes through Changed(); the painting itself
 * reads them elsewhere. Setters report even an unchanged value, while assigning an object to
 * itself reports nothing.
 */
#include "ZORMenuGradient.h"

#include "vcl/TypInfo.h"

void TZORMenuGradient::PublishProperties(TPropListBuilder& b) {
  // The defaults given here must match the constructor's values, since streaming leaves out a
  // property that equals its default.
  b.Boolean("Active", &TZORMenuGradient::Active, &TZORMenuGradient::SetActive, false);
  b.Integer("FadeToColor", &TZORMenuGradient::FadeToColor, &TZORMenuGradient::SetFadeToColor, clBlack, "TColor");
  TPropInfo& count = b.Integer("ColorCount", &TZORMenuGradient::ColorCount, &TZORMenuGradient::SetColorCount, 32, "Byte");
  count.MinValue = 0;
  count.MaxValue = 255;
}

TZORMenuGradient::TZORMenuGradient(TZORSubMenu* AOwner, TClass cls) : TGraphicsObject(cls), FSubMenu(AOwner) {
  FActive = false;
  FFadeToColor = clBlack;
  FColorCount = 32;
}

void TZORMenuGradient::Assign(TPersistent* Source) {
  if (Source == nullptr || !Source->Is<TZORMenuGradient>()) {
    TGraphicsObject::Assign(Source);
    return;
  }
  auto* other = static_cast<TZORMenuGradient*>(Source);
  if (other == this) return;
  // Written directly, because going through the setters would send three reports.
  FActive = other->FActive;
  FFadeToColor = other->FFadeToColor;
  FColorCount = other->FColorCount;
  Changed();
}

void TZORMenuGradient::SetActive(bool Value) {
  FActive = Value;
  Changed();
}

void TZORMenuGradient::SetFadeToColor(TColor Value) {
  FFadeToColor = Value;
  Changed();
}

void TZORMenuGradient::SetColorCount(Byte Value) {
  FColorCount = Value;
  Changed();
}
