// Font realization through fontconfig and FreeType.
#include "win32/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>

namespace Gdi {
namespace {

// Turns a LOGFONTA into a sized FreeType face with Win32 text metrics and renders its characters
// to masks of one byte per pixel. Get serves fonts from a shared cache; on a miss the constructor
// lets fontconfig choose a file, works out the sizes and records which effects must be
// synthesized. GlyphFor then renders on first use through Render, which asks Impl::Fallback for
// characters the main face lacks. If no face can be opened, nominal metrics and blank glyphs of
// average width keep text layout working. The FreeType library is created once and is null on
// failure, which is tested before a face is opened.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return library;
}

// Classic raster faces of Windows and the scalable faces drawn for them.
struct RasterFace {
  const char* name;
  const char* substitute;
  BYTE family;
};

const RasterFace kRasterFaces[] = {
    {"MS Sans Serif", "Liberation Sans", FF_SWISS}, {"Small Fonts", "Liberation Sans", FF_SWISS},
    {"System", "Liberation Sans", FF_SWISS},        {"Courier", "Liberation Mono", FF_MODERN},
    {"MS Serif", "Liberation Serif", FF_ROMAN},     {"Terminal", "Liberation Mono", FF_MODERN},
    {"Fixedsys", "Liberation Mono", FF_MODERN},     {"Roman", "Liberation Serif", FF_ROMAN},
};

// Ignores case. Null means the name is not a raster face and goes to fontconfig as it stands.
const RasterFace* FindRasterFace(const char* name) {
  for (const RasterFace& f : kRasterFaces)
    if (strcasecmp(f.name, name) == 0) return &f;
  return nullptr;
}

// The defaults remain for weight, slant and index when the matched pattern does not carry them.
struct Match {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  int spacing = FC_PROPORTIONAL;
  std::string family;
};

// fontconfig keeps its configuration until FcFini; it is released at exit
// so that leak checkers see a clean process.
void EnsureFontconfig() {
  static bool started = [] {
    FcInit();
    std::atexit(FcFini);
    return true;
  }();
  (void)started;
}

// Takes ownership of the pattern and destroys it whether or not a match is found. The result
// counts as a match only if it names a file.
bool RunMatch(FcPattern* pattern, Match& out) {
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return false;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    // The string belongs to the found pattern, so it is copied before that pattern is destroyed.
    out.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &out.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &out.weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &out.slant);
    if (FcPatternGetInteger(found, FC_SPACING, 0, &out.spacing) != FcResultMatch) out.spacing = FC_PROPORTIONAL;
    if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch)
      out.family = reinterpret_cast<const char*>(family);
  }
  FcPatternDestroy(found);
  return ok;
}

bool MatchFace(const std::string& family, int weight, bool italic, Match& out) {
  EnsureFontconfig();
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // LOGFONT weights use the OpenType scale and fontconfig has its own: 400 becomes 80 and 700
  // becomes 200.
  FcPatternAddInteger(p, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  return RunMatch(p, out);
}

bool MatchCharacter(char32_t c, Match& out) {
  EnsureFontconfig();
  FcPattern* p = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, static_cast<FcChar32>(c));
  FcPatternAddCharSet(p, FC_CHARSET, set);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
  // The pattern keeps its own reference to the set, so this one can be released before matching.
  FcCharSetDestroy(set);
  return RunMatch(p, out);
}

// Converts to 16.16 fixed point: 0.5 becomes 32768.
FT_Fixed Fixed(double v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); }

}  // namespace

struct RealFont::Impl {
  FT_Face face = nullptr;
  // Keyed by file name and owns its faces, so characters found in the same file share one face.
  std::map<std::string, FT_Face> fallbackFaces;
  // Borrows faces from fallbackFaces. A null entry records that no face was found for the
  // character.
  std::unordered_map<char32_t, FT_Face> fallbackFor;
  int ppemX = 0;
  int ppemY = 0;
  bool emboldening = false;
  bool slanting = false;
  bool rotated = false;
  FT_Matrix rotation{0x10000, 0, 0, 0x10000};

  FT_Face Open(const std::string& file, int index) {
    FT_Face f = nullptr;
    if (!Library() || FT_New_Face(Library(), file.c_str(), index, &f) != 0) return nullptr;
    // Gives a fallback face the pixel size of the main face. The ppem fields must be set by then,
    // which holds because Fallback runs only from Render, after construction.
    FT_Set_Pixel_Sizes(f, static_cast<FT_UInt>(ppemX), static_cast<FT_UInt>(ppemY));
    return f;
  }

  // A face that has c, when the main face lacks it.
  FT_Face Fallback(char32_t c) {
    auto it = fallbackFor.find(c);
    if (it != fallbackFor.end()) return it->second;
    FT_Face f = nullptr;
    Match m;
    if (MatchCharacter(c, m)) {
      auto known = fallbackFaces.find(m.file);
      if (known != fallbackFaces.end()) {
        f = known->second;
      } else if ((f = Open(m.file, m.index)) != nullptr) {
        fallbackFaces[m.file] = f;
      }
      // fontconfig returns its closest match even if that lacks the character, so the face is
      // checked. The null is remembered below and spares another search.
      if (f && FT_Get_Char_Index(f, static_cast<FT_ULong>(c)) == 0) f = nullptr;
    }
    fallbackFor[c] = f;
    return f;
  }

  ~Impl() {
    // Only the owning map is walked; fallbackFor holds the same pointers, and releasing them there
    // too would free a face twice.
    for (auto& [file, f] : fallbackFaces) FT_Done_Face(f);
    if (face) FT_Done_Face(face);
  }
};

std::shared_ptr<RealFont> RealFont::Get(const LOGFONTA& lf, int dpi) {
  static std::map<std::string, std::shared_ptr<RealFont>> cache;
  LOGFONTA key = lf;
  // The key is compared as raw bytes, so whatever follows the terminator in the name is zeroed.
  // Otherwise equal names with different leftovers would give separate fonts.
  size_t nameLength = strnlen(lf.lfFaceName, LF_FACESIZE - 1);
  std::memset(key.lfFaceName, 0, LF_FACESIZE);
  std::memcpy(key.lfFaceName, lf.lfFaceName, nameLength);
  std::string k(reinterpret_cast<const char*>(&key), sizeof key);
  k.append(reinterpret_cast<const char*>(&dpi), sizeof dpi);
  auto it = cache.find(k);
  if (it != cache.end()) return it->second;
  if (cache.size() >= 256) {
    // A count of 1 means only the cache holds the font, so it can go. Fonts in use stay, which
    // lets the cache grow past 256.
    for (auto i = cache.begin(); i != cache.end();) i = i->second.use_count() == 1 ? cache.erase(i) : std::next(i);
  }
  std::shared_ptr<RealFont> font(new RealFont(key, dpi));
  cache[k] = font;
  return font;
}

RealFont::~RealFont() = default;

RealFont::RealFont(const LOGFONTA& lf, int /*dpi*/) : log_(lf), impl_(std::make_unique<Impl>()) {
  std::string requested(lf.lfFaceName);
  const RasterFace* raster = FindRasterFace(requested.c_str());
  std::string family = requested;
  if (raster) {
    family = raster->substitute;
  } else if (family.empty()) {
    // With no name given, the high four bits select the family and the low two bits the pitch.
    // Roman is tested first, so it wins over a fixed pitch.
    BYTE fam = lf.lfPitchAndFamily & 0xF0;
    if (fam == FF_ROMAN) family = "Times New Roman";
    else if (fam == FF_MODERN || (lf.lfPitchAndFamily & 3) == FIXED_PITCH) family = "Courier New";
    else family = "Arial";
  }
  faceName_ = requested.empty() ? family : requested;
  // Zero or a negative weight means normal.
  int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000);
  bool italic = lf.lfItalic != 0;

  Match m;
  bool matched = MatchFace(family, weight, italic, m);
  // Sizes: fall back to a nominal font-unit layout when nothing matched.
  double upem = 2048, winAscent = 1854, winDescent = 434, avgWidth = 904, maxWidth = 4096;
  double ulPos = -217, ulThick = 150, strike = 530, lineGap = 67, hheaAsc = 1854, hheaDesc = 434;
  FT_Face face = nullptr;
  if (matched && Library() && FT_New_Face(Library(), m.file.c_str(), m.index, &face) == 0) {
    // The font's own values replace the nominal ones, all in font units. Descents are kept
    // positive here, hence the sign change of the FreeType descender.
    upem = face->units_per_EM ? face->units_per_EM : 2048;
    TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    TT_HoriHeader* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    hheaAsc = face->ascender;
    hheaDesc = -face->descender;
    lineGap = hhea ? hhea->Line_Gap : 0;
    // Without a usable OS/2 table the ascender and descender stand in for the Windows cell, and
    // the average width is taken as half an em.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      winAscent = os2->usWinAscent;
      winDescent = os2->usWinDescent;
      avgWidth = os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
      strike = os2->yStrikeoutPosition;
    } else {
      winAscent = hheaAsc;
      winDescent = hheaDesc;
      avgWidth = upem / 2;
      strike = winAscent / 3;
    }
    maxWidth = face->bbox.xMax - face->bbox.xMin;
    ulPos = face->underline_position;
    ulThick = face->underline_thickness;
  }
  // At least 1, because the cell calculations divide by it.
  double cellUnits = std::max(1.0, winAscent + winDescent);

  int cell = 0;
  double em;
  if (lf.lfHeight < 0) {
    em = -static_cast<double>(lf.lfHeight);
  } else {
    cell = lf.lfHeight == 0 ? 16 : std::min<LONG>(lf.lfHeight, 2048);
    // Scales the em so that ascent plus descent fill the cell. With the nominal values a cell of
    // 16 gives 16 * 2048 / 2288 = 14.3, so ppem becomes 14.
    em = cell * upem / cellUnits;
  }
  // Sizes beyond 2048 pixels are drawn at 2048 (a glyph must stay small).
  em = std::min(em, 2048.0);
  int ppem = std::max(1, static_cast<int>(std::lround(em)));
  double scale = ppem / upem;
  int ascent, descent;
  if (cell > 0) {
    ascent = static_cast<int>(std::lround(winAscent * cell / cellUnits));
    // The descent takes what the rounded ascent leaves, so the height is exactly the requested
    // cell: for 16, ascent 13 and descent 3.
    descent = cell - ascent;
  } else {
    ascent = static_cast<int>(std::lround(winAscent * scale));
    descent = static_cast<int>(std::lround(winDescent * scale));
  }
  int ppemX = ppem;
  // A positive lfWidth is the wanted average character width and stretches only the horizontal
  // size: 8 with the nominal values gives 8 * 2048 / 904, or 18 ppem. Otherwise both directions
  // use the same size.
  if (lf.lfWidth > 0)
    ppemX = std::clamp(static_cast<int>(std::lround(std::min<double>(lf.lfWidth, 2048) * upem / avgWidth)), 1, 4096);
  double scaleX = ppemX / upem;

  impl_->face = face;
  impl_->ppemX = ppemX;
  impl_->ppemY = ppem;
  if (face) FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(ppemX), static_cast<FT_UInt>(ppem));
  // Bold is synthesized only if the matched face is lighter than demibold; a face that is already
  // bold would otherwise be thickened twice.
  impl_->emboldening = weight >= FW_SEMIBOLD && matched && m.weight < FC_WEIGHT_DEMIBOLD;
  impl_->slanting = italic && matched && m.slant == FC_SLANT_ROMAN;
  // Whole turns of 3600 tenths count as unrotated and skip the transform.
  if (lf.lfEscapement % 3600 != 0) {
    double a = (lf.lfEscapement / 10.0) * M_PI / 180.0;
    double c = std::cos(a), s = std::sin(a);
    if (std::fabs(c) < 1e-9) c = 0;
    if (std::fabs(s) < 1e-9) s = 0;
    impl_->rotated = true;
    // FreeType's y axis points up, so this matrix turns anticlockwise: an escapement of 900 sends
    // (1, 0) to (0, 1).
    impl_->rotation = FT_Matrix{Fixed(c), Fixed(-s), Fixed(s), Fixed(c)};
  }

  bool monospace = matched ? m.spacing == FC_MONO : (lf.lfPitchAndFamily & 3) == FIXED_PITCH;
  BYTE familyBits;
  if (raster) familyBits = raster->family;
  else if (monospace) familyBits = FF_MODERN;
  else if (m.family.find("Serif") != std::string::npos && m.family.find("Sans") == std::string::npos)
    familyBits = FF_ROMAN;
  else familyBits = FF_SWISS;

  TEXTMETRICA& tm = metrics_;
  tm.tmAscent = ascent;
  tm.tmDescent = descent;
  tm.tmHeight = ascent + descent;
  // The part of the cell beyond the em. For lfHeight -12 with the nominal values the ascent is 11
  // and the descent 3, so the height is 14 and the internal leading 2.
  tm.tmInternalLeading = std::max(0, tm.tmHeight - ppem);
  tm.tmExternalLeading =
      std::max(0, static_cast<int>(std::lround((hheaAsc + hheaDesc + lineGap - winAscent - winDescent) * scale)));
  tm.tmAveCharWidth = std::max(1, static_cast<int>(std::lround(avgWidth * scaleX)));
  // Never below the average width, even if the face reports a narrow bounding box.
  tm.tmMaxCharWidth = std::max<LONG>(tm.tmAveCharWidth, static_cast<LONG>(std::lround(maxWidth * scaleX)));
  tm.tmWeight = weight;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 32;
  tm.tmLastChar = 255;
  tm.tmDefaultChar = raster ? 128 : 31;
  tm.tmBreakChar = 32;
  tm.tmItalic = italic ? 255 : 0;
  tm.tmUnderlined = lf.lfUnderline ? 255 : 0;
  tm.tmStruckOut = lf.lfStrikeOut ? 255 : 0;
  // TMPF_FIXED_PITCH set means variable pitch (Win32's naming).
  tm.tmPitchAndFamily = static_cast<BYTE>(familyBits | (monospace ? 0 : TMPF_FIXED_PITCH) |
                                          (raster ? 0 : (TMPF_TRUETYPE | TMPF_VECTOR)));
  tm.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;

  lineThickness_ = std::max(1, static_cast<int>(std::lround(ulThick * scale)));
  // The font gives the centre of the underline, negative below the baseline; taking off half the
  // thickness gives its top row.
  underlineOffset_ = std::max(1, static_cast<int>(std::lround(-ulPos * scale - lineThickness_ / 2.0)));
  // Keeps the underline inside the descent, so it is not cut off at the bottom of the cell. With
  // descent 3 and thickness 1 the offset can be at most 2.
  if (descent > 0) underlineOffset_ = std::clamp(underlineOffset_, 0, std::max(0, descent - lineThickness_));
  strikeOffset_ = std::max(1, static_cast<int>(std::lround(strike * scale)));
}

// Entries are not erased and map nodes do not move, so the returned reference stays valid as long
// as the font does.
const Glyph& RealFont::GlyphFor(char32_t c) {
  auto it = glyphs_.find(c);
  if (it != glyphs_.end()) return it->second;
  return glyphs_.emplace(c, Render(c)).first->second;
}

// Returns a glyph with an advance even when a step fails, so text keeps its spacing. The mask is
// then empty.
Glyph RealFont::Render(char32_t c) {
  Glyph g;
  FT_Face face = impl_->face;
  if (!face) {
    g.advance = metrics_.tmAveCharWidth;
    return g;
  }
  FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
  // Index 0 means the face lacks the character. Without a fallback face it stays 0 and the main
  // face's missing-glyph shape is loaded.
  if (index == 0 && c >= 0x20) {
    if (FT_Face other = impl_->Fallback(c)) {
      face = other;
      index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
    }
  }
  // Embedded bitmaps are refused because the effects below work on outlines. The mono target hints
  // for rendering with one bit per pixel.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) {
    g.advance = metrics_.tmAveCharWidth;
    return g;
  }
  FT_GlyphSlot slot = face->glyph;
  // Advances are in 64ths of a pixel and are rounded to the nearest: 544 (8.5 pixels) becomes 9.
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  // Control characters take room but show nothing.
  if (c < 0x20 || slot->format != FT_GLYPH_FORMAT_OUTLINE) return g;
  if (impl_->emboldening) {
    // A sixteenth of the em, cut to whole pixels and at least one: ppem 14 gives 1 pixel and ppem
    // 40 gives 2. Only the width grows, and the advance grows with it.
    FT_Pos strength = std::max<FT_Pos>(64, (impl_->ppemY * 64 / 16) & ~63);
    FT_Outline_EmboldenXY(&slot->outline, strength, 0);
    g.advance += static_cast<int>(strength >> 6);
  }
  if (impl_->slanting) {
    // Moves each point right by about 0.21 of its height above the baseline.
    FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  // Rotation comes after the slant, so that letters lean relative to the turned baseline. The
  // advance is left alone, as it is measured along that baseline.
  if (impl_->rotated) FT_Outline_Transform(&slot->outline, &impl_->rotation);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return g;
  const FT_Bitmap& bm = slot->bitmap;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.mask.assign(static_cast<size_t>(g.width) * g.height, 0);
  for (int y = 0; y < g.height; ++y) {
    // Rows are stepped by the pitch, since bitmap rows can be padded beyond the glyph width.
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < g.width; ++x) {
      // In mono bitmaps the highest bit is the leftmost pixel: x = 10 is bit 5 of byte 1. Other
      // modes count as ink from 128 up.
      bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
      g.mask[static_cast<size_t>(y) * g.width + x] = on ? 1 : 0;
    }
  }
  return g;
}

}  // namespace Gdi
