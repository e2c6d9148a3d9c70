/*
 * Keeps a font description and the GDI font made from it in step. Setters that alter the look go
 * through Change, which drops the handle and reports; the colour setter only reports, since it
 * does not affect the handle. LogFont turns the description into a LOGFONT for Handle, and
 * SetHandle goes the other way, reading the description from an adopted font. Size has no field:
 * it is computed from FHeight and FPixelsPerInch and set through SetHeight.
 */
#include "vcl/Font.h"

#include <algorithm>
#include <cstring>

#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"

namespace {

const TEnumType& FontPitchType() {
  static const TEnumType type{"TFontPitch", {"fpDefault", "fpVariable", "fpFixed"}};
  return type;
}

const TEnumType& FontStyleType() {
  static const TEnumType type{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
  return type;
}

}  // namespace

TFont::TFont(TClass cls) : TGraphicsObject(cls) {}

TFont::~TFont() { FreeHandle(); }

void TFont::PublishProperties(TPropListBuilder& b) {
  TPropInfo& charset = b.Integer("Charset", &TFont::Charset, &TFont::SetCharset, 0, "TFontCharset");
  charset.HasDefault = false;
  charset.MinValue = 0;
  charset.MaxValue = 255;
  b.Integer("Color", &TFont::Color, &TFont::SetColor, 0, "TColor").HasDefault = false;
  b.Integer("Height", &TFont::Height, &TFont::SetHeight).HasDefault = false;
  b.String("Name", &TFont::Name, &TFont::SetName);
  b.Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, FontPitchType(), fpDefault);
  // Height already carries this value, and Size cannot carry all of it: a Height of -14 is 10.5
  // points, while Size 10 gives -13 and 11 gives -15.
  b.Integer("Size", &TFont::Size, &TFont::SetSize).Stored = [](TObject*) { return false; };
  b.SetOf("Style", &TFont::Style, &TFont::SetStyle, FontStyleType(), "TFontStyles").HasDefault = false;
}

void TFont::Assign(TPersistent* Source) {
  if (Source == nullptr || !Source->InheritsFrom(TFont::StaticClass())) {
    TGraphicsObject::Assign(Source);
    return;
  }
  auto* src = static_cast<TFont*>(Source);
  if (src == this) return;
  int32_t height = src->FHeight;
  // Between different resolutions the point size is kept: Height -11 at 96 is 8 points, which at
  // 120 becomes -13.
  if (FPixelsPerInch != src->FPixelsPerInch) height = -MulDiv(src->Size(), FPixelsPerInch, 72);
  // Compared before the copies below, which would make every test true.
  bool sameLook = FCharset == src->FCharset && FHeight == height && FName == src->FName &&
                  FPitch == src->FPitch && FStyle == src->FStyle && FEscapement == src->FEscapement &&
                  FOrientation == src->FOrientation;
  bool sameColor = FColor == src->FColor;
  FCharset = src->FCharset;
  FHeight = height;
  FName = src->FName;
  FPitch = src->FPitch;
  FStyle = src->FStyle;
  FEscapement = src->FEscapement;
  FOrientation = src->FOrientation;
  FColor = src->FColor;
  if (!sameLook) FreeHandle();
  if (!sameLook || !sameColor) Changed();
}

LOGFONTA TFont::LogFont() const {
  LOGFONTA lf;
  // Zeroing leaves lfWidth at 0 and ends the face name, of which at most LF_FACESIZE - 1
  // characters are copied.
  std::memset(&lf, 0, sizeof(lf));
  lf.lfHeight = FHeight;
  lf.lfEscapement = FEscapement;
  lf.lfOrientation = FOrientation;
  lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = FStyle.Contains(fsItalic) ? 1 : 0;
  lf.lfUnderline = FStyle.Contains(fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = FStyle.Contains(fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = FCharset;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = FPitch == fpVariable ? VARIABLE_PITCH : FPitch == fpFixed ? FIXED_PITCH : DEFAULT_PITCH;
  std::string face = SameText(FName, "Default") ? std::string("MS Sans Serif") : FName;
  std::strncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  return lf;
}

HFONT TFont::Handle() {
  // If creation fails FHandle stays null, so the next call tries again.
  if (FHandle == nullptr) {
    LOGFONTA lf = LogFont();
    FHandle = CreateFontIndirectA(&lf);
  }
  return FHandle;
}

void TFont::SetHandle(HFONT Value) {
  if (Value == FHandle) return;
  if (Value != nullptr) {
    LOGFONTA lf;
    // Checked before anything is freed, so a bad handle leaves the font as it was.
    if (GetObjectA(Value, sizeof(lf), &lf) != static_cast<int>(sizeof(lf)))
      throw EInvalidGraphicOperation("Invalid font handle");
    FreeHandle();
    FHandle = Value;
    FHeight = lf.lfHeight;
    FEscapement = lf.lfEscapement;
    FOrientation = lf.lfOrientation;
    FCharset = lf.lfCharSet;
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    if (lf.lfFaceName[0] != '\0') FName = lf.lfFaceName;
    // The low two bits hold the pitch, the rest the family.
    int pitch = lf.lfPitchAndFamily & 3;
    FPitch = pitch == VARIABLE_PITCH ? fpVariable : pitch == FIXED_PITCH ? fpFixed : fpDefault;
    TFontStyles style;
    // Weight is reduced to bold or not: 600 counts as normal, 900 as bold.
    if (lf.lfWeight >= FW_BOLD) style << fsBold;
    if (lf.lfItalic) style << fsItalic;
    if (lf.lfUnderline) style << fsUnderline;
    if (lf.lfStrikeOut) style << fsStrikeOut;
    FStyle = style;
  } else {
    FreeHandle();
  }
  // Changed rather than Change, which would delete the handle just adopted.
  Changed();
}

void TFont::FreeHandle() {
  if (FHandle != nullptr) {
    DeleteObject(FHandle);
    FHandle = nullptr;
  }
}

void TFont::Change() {
  FreeHandle();
  Changed();
}

void TFont::SetCharset(TFontCharset Value) {
  if (Value == FCharset) return;
  FCharset = Value;
  Change();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();  // the colour is not part of the GDI font
}

void TFont::SetHeight(int32_t Value) {
  if (Value == FHeight) return;
  FHeight = Value;
  Change();
}

void TFont::SetName(const TFontName& Value) {
  // An empty name is ignored and the old one stays.
  if (Value.empty() || Value == FName) return;
  FName = Value;
  Change();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value < fpDefault || Value > fpFixed) throw EInvalidGraphicOperation("Invalid font pitch " + std::to_string(Value));
  if (Value == FPitch) return;
  FPitch = Value;
  Change();
}

// At 96 pixels per inch a Height of -11 gives 8.25, rounded to 8, and SetSize(8) gives -10.67,
// rounded to -11.
int32_t TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int32_t Value) { SetHeight(-MulDiv(Value, FPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  Change();
}

void TFont::SetPixelsPerInch(int32_t Value) {
  // Zero and negative values are ignored because Size divides by this.
  if (Value > 0) FPixelsPerInch = Value;
}
