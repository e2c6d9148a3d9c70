// Internal: fonts realized through fontconfig and FreeType, with their
// metrics and a glyph cache.
//
// A RealFont is one LOGFONTA at one resolution: the face fontconfig matched
// for the name (classic raster names map to similar scalable faces and
// report no TMPF_TRUETYPE), sized by the Win32 rule (negative height: the
// em height in pixels; positive: the cell height, ascent + descent; 0: a
// 16-pixel cell), emboldened or slanted when the face lacks the requested
// weight or slant, and turned by the escapement (tenths of a degree,
// anticlockwise). Glyphs are rendered without anti-aliasing and cached per
// character; characters the face lacks come from a fontconfig fallback face.
//
// Realized fonts are shared: the same LOGFONTA gives the same RealFont.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "win32/WinGdi.h"

namespace Gdi {

struct Glyph {
  int advance = 0;   // along the baseline, pixels
  int left = 0;      // mask position relative to the pen point on the
  int top = 0;       //   baseline: x = pen.x + left, y = pen.y - top
  int width = 0;
  int height = 0;
  std::vector<uint8_t> mask;  // width x height, 1 = ink
};

class RealFont {
 public:
  static std::shared_ptr<RealFont> Get(const LOGFONTA& lf, int dpi);
  ~RealFont();
  RealFont(const RealFont&) = delete;
  RealFont& operator=(const RealFont&) = delete;

  const TEXTMETRICA& Metrics() const { return metrics_; }
  const std::string& FaceName() const { return faceName_; }
  const LOGFONTA& Log() const { return log_; }
  const Glyph& GlyphFor(char32_t c);
  int Advance(char32_t c) { return GlyphFor(c).advance; }
  int Escapement() const { return log_.lfEscapement; }
  // Underline: rows below the baseline where it starts, and its thickness.
  int UnderlineOffset() const { return underlineOffset_; }
  int UnderlineThickness() const { return lineThickness_; }
  // Strike-out: rows above the baseline where it starts (going down).
  int StrikeOffset() const { return strikeOffset_; }

  struct Impl;

 private:
  explicit RealFont(const LOGFONTA& lf, int dpi);
  Glyph Render(char32_t c);

  LOGFONTA log_{};
  std::string faceName_;
  TEXTMETRICA metrics_{};
  int underlineOffset_ = 1;
  int lineThickness_ = 1;
  int strikeOffset_ = 3;
  std::unique_ptr<Impl> impl_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace Gdi
