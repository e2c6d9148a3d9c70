// TFont: a font description with a GDI font handle made on demand.
//
// Height and Size are one value seen two ways: Height is in pixels
// (negative: the character height without internal leading, as LOGFONT's
// lfHeight), Size in points; Size = -MulDiv(Height, 72, PixelsPerInch) and
// setting Size sets Height = -MulDiv(Size, PixelsPerInch, 72).
// PixelsPerInch is the screen's, 96.
//
// Handle() creates the HFONT with CreateFontIndirectA on first use and again
// after any change of the description; the font owns its handle and deletes
// it then. SetHandle adopts a handle made elsewhere (the font owns it from
// then on): the description is read back from it with GetObject, and its
// escapement and orientation are kept for fonts made later by this object.
// Setters that do not change the value report nothing; every change fires
// OnChange once.
#pragma once

#include <string>

#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsObject.h"
#include "win32/WinGdi.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
typedef Set<TFontStyle> TFontStyles;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
typedef uint8_t TFontCharset;
typedef std::string TFontName;

class TFont : public TGraphicsObject {
  VCL_CLASS(TFont, TGraphicsObject)
 public:
  TFont() : TFont(StaticClass()) {}
  ~TFont() override;

  static void PublishProperties(TPropListBuilder& b);
  void Assign(TPersistent* Source) override;

  HFONT Handle();
  HFONT GetHandle() { return Handle(); }
  void SetHandle(HFONT Value);
  bool HandleAllocated() const { return FHandle != nullptr; }

  TFontCharset Charset() const { return FCharset; }
  TFontCharset GetCharset() const { return FCharset; }
  void SetCharset(TFontCharset Value);
  TColor Color() const { return FColor; }
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  int32_t Height() const { return FHeight; }
  int32_t GetHeight() const { return FHeight; }
  void SetHeight(int32_t Value);
  const TFontName& Name() const { return FName; }
  const TFontName& GetName() const { return FName; }
  void SetName(const TFontName& Value);
  TFontPitch Pitch() const { return FPitch; }
  TFontPitch GetPitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  int32_t Size() const;
  int32_t GetSize() const { return Size(); }
  void SetSize(int32_t Value);
  TFontStyles Style() const { return FStyle; }
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  int32_t PixelsPerInch() const { return FPixelsPerInch; }
  // Changes how Size maps to Height from now on (Height is kept).
  void SetPixelsPerInch(int32_t Value);

  // The LOGFONT this font's handle is (or will be) made from.
  LOGFONTA LogFont() const;

 protected:
  explicit TFont(TClass cls);

 private:
  void FreeHandle();
  void Change();  // the description changed: drop the handle, report

  TFontCharset FCharset = DEFAULT_CHARSET;
  TColor FColor = clWindowText;
  int32_t FHeight = -11;
  TFontName FName = "MS Sans Serif";
  TFontPitch FPitch = fpDefault;
  TFontStyles FStyle;
  int32_t FPixelsPerInch = 96;
  int32_t FEscapement = 0;
  int32_t FOrientation = 0;
  HFONT FHandle = nullptr;
};
