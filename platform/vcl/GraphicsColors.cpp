/*
 * Translates colours between TColor values, their identifiers, hexadecimal text and the COLORREF
 * that GDI takes. The identifier tables for colours and font charsets are handed to the integer
 * constant registry under the type names "TColor" and "TFontCharset". The text conversions look
 * names up in that registry and not in the tables, so InitializeGraphics must have run before they
 * can find a name. The numeric conversions do not use the registry.
 */
#include "vcl/GraphicsColors.h"

#include <vector>

#include "vcl/SysUtils.h"
#include "vcl/TypInfo.h"
#include "win32/WinGdi.h"

namespace {

// Identifiers in the order the writer prefers them (first match wins, so
// clGray and clSilver are written, not clDkGray and clLtGray).
const std::vector<TIntConst>& ColorIdents() {
  // Built on the first call, so the table is ready even if InitializeGraphics runs during the
  // static initialization of another source file.
  static const std::vector<TIntConst> table = {
      {clBlack, "clBlack"},
      {clMaroon, "clMaroon"},
      {clGreen, "clGreen"},
      {clOlive, "clOlive"},
      {clNavy, "clNavy"},
      {clPurple, "clPurple"},
      {clTeal, "clTeal"},
      {clGray, "clGray"},
      {clSilver, "clSilver"},
      {clRed, "clRed"},
      {clLime, "clLime"},
      {clYellow, "clYellow"},
      {clBlue, "clBlue"},
      {clFuchsia, "clFuchsia"},
      {clAqua, "clAqua"},
      {clWhite, "clWhite"},
      {clScrollBar, "clScrollBar"},
      {clBackground, "clBackground"},
      {clActiveCaption, "clActiveCaption"},
      {clInactiveCaption, "clInactiveCaption"},
      {clMenu, "clMenu"},
      {clWindow, "clWindow"},
      {clWindowFrame, "clWindowFrame"},
      {clMenuText, "clMenuText"},
      {clWindowText, "clWindowText"},
      {clCaptionText, "clCaptionText"},
      {clActiveBorder, "clActiveBorder"},
      {clInactiveBorder, "clInactiveBorder"},
      {clAppWorkSpace, "clAppWorkSpace"},
      {clHighlight, "clHighlight"},
      {clHighlightText, "clHighlightText"},
      {clBtnFace, "clBtnFace"},
      {clBtnShadow, "clBtnShadow"},
      {clGrayText, "clGrayText"},
      {clBtnText, "clBtnText"},
      {clInactiveCaptionText, "clInactiveCaptionText"},
      {clBtnHighlight, "clBtnHighlight"},
      {cl3DDkShadow, "cl3DDkShadow"},
      {cl3DLight, "cl3DLight"},
      {clInfoText, "clInfoText"},
      {clInfoBk, "clInfoBk"},
      {clNone, "clNone"},
      {clDefault, "clDefault"},
      {clHotLight, "clHotLight"},
      {clGradientActiveCaption, "clGradientActiveCaption"},
      {clGradientInactiveCaption, "clGradientInactiveCaption"},
      {clMenuHighlight, "clMenuHighlight"},
      {clMenuBar, "clMenuBar"},
      {clMoneyGreen, "clMoneyGreen"},
      {clSkyBlue, "clSkyBlue"},
      {clCream, "clCream"},
      {clMedGray, "clMedGray"},
      {clLtGray, "clLtGray"},
      {clDkGray, "clDkGray"},
  };
  return table;
}

const std::vector<TIntConst>& CharsetIdents() {
  static const std::vector<TIntConst> table = {
      {ANSI_CHARSET, "ANSI_CHARSET"},
      {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
      {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
      {MAC_CHARSET, "MAC_CHARSET"},
      {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
      {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
      {JOHAB_CHARSET, "JOHAB_CHARSET"},
      {GB2312_CHARSET, "GB2312_CHARSET"},
      {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
      {GREEK_CHARSET, "GREEK_CHARSET"},
      {TURKISH_CHARSET, "TURKISH_CHARSET"},
      {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
      {HEBREW_CHARSET, "HEBREW_CHARSET"},
      {ARABIC_CHARSET, "ARABIC_CHARSET"},
      {BALTIC_CHARSET, "BALTIC_CHARSET"},
      {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
      {THAI_CHARSET, "THAI_CHARSET"},
      {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
      {OEM_CHARSET, "OEM_CHARSET"},
  };
  return table;
}

}  // namespace

namespace {
// Constant-initialized, so it is already 0 before any static object's constructor can call
// InitializeGraphics.
int graphicsInitCount = 0;
}

void InitializeGraphics() {
  if (graphicsInitCount++ > 0) return;
  RegisterIntegerConsts("TColor", ColorIdents());
  RegisterIntegerConsts("TFontCharset", CharsetIdents());
}

void FinalizeGraphics() {
  // The zero test keeps an unmatched call from driving the count negative. After two
  // InitializeGraphics calls, the first call here lowers 2 to 1 and returns; the second reaches 0
  // and replaces both tables with empty ones.
  if (graphicsInitCount == 0 || --graphicsInitCount > 0) return;
  RegisterIntegerConsts("TColor", {});
  RegisterIntegerConsts("TFontCharset", {});
}

int32_t ColorToRGB(TColor Color) {
  // A negative value has its top bit set and names a system colour by its low byte: $8000000F asks
  // GetSysColor for index 15. The result follows the current system settings, so it should not be
  // kept across a change of them.
  if (Color < 0) return static_cast<int32_t>(GetSysColor(Color & 0xFF));
  return Color;
}

// The mask drops the top byte, which ColorToRGB leaves in place for non-negative values: $02123456
// becomes $123456.
COLORREF ColorToColorRef(TColor Color) { return static_cast<COLORREF>(ColorToRGB(Color)) & 0x00FFFFFFu; }

bool ColorToIdent(int32_t Color, std::string& Ident) { return IntToIdent("TColor", Color, Ident); }

bool IdentToColor(const std::string& Ident, int32_t& Color) { return IdentToInt("TColor", Ident, Color); }

std::string ColorToString(TColor Color) {
  std::string ident;
  if (ColorToIdent(Color, ident)) return ident;
  // The unsigned cast gives system colours their plain 32-bit pattern; an unnamed $123456 is
  // written as "$00123456".
  return "$" + IntToHex(static_cast<uint32_t>(Color), 8);
}

TColor StringToColor(const std::string& S) {
  int32_t color = 0;
  // Identifiers are tried first; all other text, malformed text included, is left to StrToInt.
  if (IdentToColor(S, color)) return color;
  return StrToInt(S);
}
