// Fonts and text output: CreateFontIndirectA, GetTextMetricsA,
// GetTextExtentPoint32A, TextOutA, ExtTextOutA.
#include "win32/GdiText.h"

#include <cmath>
#include <cstring>

#include "win32/EmuScreen.h"
#include "win32/TextCodec.h"

namespace Gdi {

// Turns byte strings into pixels with the font selected in a DC. The entry points check their
// arguments, decode the bytes by the font's character set and pass the characters to DrawRun,
// which lays out the run, paints backgrounds, then glyphs and lines. FontOf supplies the RealFont
// for drawing and measuring alike; it is fetched on first use and kept in the font object, with
// the system font standing in when the selected handle does not resolve.
std::shared_ptr<RealFont> FontOf(DcObj* dc) {
  FontObj* f = Lookup<FontObj>(dc->state.font);
  if (!f) f = Lookup<FontObj>(GetStockObject(SYSTEM_FONT));
  if (!f->real) f->real = RealFont::Get(f->log, Emu::ScreenDpi());
  return f->real;
}

// The character set comes from the selected font, so the same bytes can decode to different text,
// and a different number of characters, after another font is selected.
std::u32string DecodeFor(DcObj* dc, const char* text, size_t length) {
  FontObj* f = Lookup<FontObj>(dc->state.font);
  return DecodeText(text, length, f ? f->log.lfCharSet : ANSI_CHARSET);
}

// Measures the characters in [from, to). An end beyond the text is cut to its size, and an empty
// range gives 0.
int MeasureRun(RealFont& font, const std::u32string& text, size_t from, size_t to) {
  to = std::min(to, text.size());
  int width = 0;
  for (size_t i = from; i < to; ++i) width += font.Advance(text[i]);
  return width;
}

namespace {

// Text space (u along the baseline, v down across it) to surface space.
struct TextFrame {
  // v grows downwards like surface y, while a positive escapement turns the baseline
  // counter-clockwise. At 90 degrees c is 0 and s is 1, so moving 10 along u lowers the surface y
  // by 10, which is up the screen.
  double ox = 0, oy = 0;  // surface position of text-space (0, 0)
  double c = 1, s = 0;    // cosine and sine of the escapement
  bool axisAligned = true;
  double X(double u, double v) const { return ox + u * c + v * s; }
  double Y(double u, double v) const { return oy - u * s + v * c; }
};

// Fills the text-space rectangle [u0, u1) x [v0, v1) on the target within clip.
void FillTextRect(const Target& t, const RECT& clip, const TextFrame& f, double u0, double v0, double u1, double v1,
                  uint32_t pixel) {
  if (u1 <= u0 || v1 <= v0) return;
  double xs[4] = {f.X(u0, v0), f.X(u1, v0), f.X(u0, v1), f.X(u1, v1)};
  double ys[4] = {f.Y(u0, v0), f.Y(u1, v0), f.Y(u0, v1), f.Y(u1, v1)};
  // The small tolerance absorbs rounding noise from the rotation. Without it, an edge computed as
  // 20.0000000001 would be rounded up to 21 and add a column.
  int left = static_cast<int>(std::floor(*std::min_element(xs, xs + 4) + 1e-6));
  int right = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4) - 1e-6));
  int top = static_cast<int>(std::floor(*std::min_element(ys, ys + 4) + 1e-6));
  int bottom = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4) - 1e-6));
  RECT r = Intersect(RECT{left, top, right, bottom}, clip);
  // At right angles the bounding box is the rectangle itself, so it can be filled without testing
  // single pixels.
  if (f.axisAligned) {
    for (int y = r.top; y < r.bottom; ++y) {
      uint32_t* row = t.bitmap->Row(y);
      for (int x = r.left; x < r.right; ++x) row[x] = pixel;
    }
    return;
  }
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = t.bitmap->Row(y);
    for (int x = r.left; x < r.right; ++x) {
      // For slanted text the box is larger than the rectangle, so each pixel centre is turned back
      // into text space with the inverse rotation and painted only if it falls inside.
      double px = x + 0.5 - f.ox, py = y + 0.5 - f.oy;
      double u = px * f.c - py * f.s, v = px * f.s + py * f.c;
      if (u >= u0 && u < u1 && v >= v0 && v < v1) row[x] = pixel;
    }
  }
}

// penX and penY lie on the baseline, and g.top counts upwards from it. The mask holds one byte per
// pixel; a nonzero byte writes the full colour, with no blending.
void DrawGlyph(const Target& t, const RECT& clip, const Glyph& g, int penX, int penY, uint32_t pixel) {
  int x0 = penX + g.left, y0 = penY - g.top;
  RECT r = Intersect(RECT{x0, y0, x0 + g.width, y0 + g.height}, clip);
  for (int y = r.top; y < r.bottom; ++y) {
    const uint8_t* m = g.mask.data() + static_cast<size_t>(y - y0) * g.width - x0;
    uint32_t* row = t.bitmap->Row(y);
    for (int x = r.left; x < r.right; ++x)
      if (m[x]) row[x] = pixel;
  }
}

}  // namespace

bool DrawRun(HDC hdc, int x, int y, const std::u32string& text, const RunOptions& o) {
  Target t;
  if (!ResolveTarget(hdc, t)) return false;
  DcState& st = t.dc->state;
  // Holding the shared_ptr keeps the font alive for the whole run, as the reference below does not
  // own it.
  std::shared_ptr<RealFont> fontPtr = FontOf(t.dc);
  RealFont& font = *fontPtr;
  const TEXTMETRICA& tm = font.Metrics();

  std::vector<int> advances(text.size());
  int width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Advances given by the caller replace the font's own, so o.dx must hold one entry for each
    // character of text.
    advances[i] = o.dx ? o.dx[i] : font.Advance(text[i]);
    width += advances[i];
  }
  UINT align = o.useAlign ? st.textAlign : (TA_LEFT | TA_TOP);
  bool updateCp = o.useAlign && (align & TA_UPDATECP);
  // With TA_UPDATECP the x and y passed in are ignored and the text starts at the current
  // position.
  if (updateCp) {
    x = st.position.x;
    y = st.position.y;
  }
  // Reference point -> start of the baseline, in text space.
  double u0 = 0;
  // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE contains TA_BOTTOM, so the full masks
  // must be compared first or centred text would be taken for right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) u0 = -width / 2;
  else if (align & TA_RIGHT) u0 = -width;
  // v0 is where the baseline lies relative to the reference point. With ascent 12 and descent 3 it
  // is 12 below the point for top alignment, 0 for baseline and 3 above it for bottom.
  double v0 = tm.tmAscent;  // baseline below the top
  if ((align & TA_BASELINE) == TA_BASELINE) v0 = 0;
  else if (align & TA_BOTTOM) v0 = -tm.tmDescent;

  TextFrame f;
  f.ox = t.ToSurfaceX(x);
  f.oy = t.ToSurfaceY(y);
  // Brings the angle, in tenths of a degree, into 0 to 3599; -900 becomes 2700.
  int esc = ((font.Escapement() % 3600) + 3600) % 3600;
  if (esc != 0) {
    double a = esc / 10.0 * M_PI / 180.0;
    f.c = std::cos(a);
    f.s = std::sin(a);
    f.axisAligned = esc % 900 == 0;
    // Cosine and sine of a right angle come out as tiny nonzero values; rounding them to 0, 1 or
    // -1 makes the axis-aligned fill exact.
    if (f.axisAligned) {
      f.c = std::round(f.c);
      f.s = std::round(f.s);
    }
  }

  RECT clip = t.clip;
  RECT rect{0, 0, 0, 0};
  if (o.rect) {
    rect = RECT{t.ToSurfaceX(o.rect->left), t.ToSurfaceY(o.rect->top), t.ToSurfaceX(o.rect->right),
                t.ToSurfaceY(o.rect->bottom)};
    // The opaque rectangle is painted even for an empty text, and before the clip is narrowed.
    if (o.etoOptions & ETO_OPAQUE) {
      uint32_t bk = TargetPixel(t.monochrome, st.bkColor);
      RECT fill = Intersect(rect, t.clip);
      for (int yy = fill.top; yy < fill.bottom; ++yy)
        for (int xx = fill.left; xx < fill.right; ++xx) t.bitmap->Row(yy)[xx] = bk;
    }
    // From here on, background, glyphs and lines all use this clip, so with ETO_CLIPPED they stay
    // inside the rectangle.
    if (o.etoOptions & ETO_CLIPPED) clip = Intersect(clip, rect);
  }
  if (!o.prefixOnly && st.bkMode == OPAQUE && !(o.rect && (o.etoOptions & ETO_OPAQUE)))
    FillTextRect(t, clip, f, u0, v0 - tm.tmAscent, u0 + width, v0 + tm.tmDescent, TargetPixel(t.monochrome, st.bkColor));

  uint32_t ink = TargetPixel(t.monochrome, st.textColor);
  double pen = u0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!o.prefixOnly) {
      const Glyph& g = font.GlyphFor(text[i]);
      // A glyph without a mask draws nothing but still moves the pen on below.
      if (!g.mask.empty()) {
        // Each glyph is placed from the unrounded pen position, so rounding errors in slanted text
        // do not add up along the run.
        int px = static_cast<int>(std::lround(f.X(pen, v0)));
        int py = static_cast<int>(std::lround(f.Y(pen, v0)));
        DrawGlyph(t, clip, g, px, py, ink);
      }
    }
    // Underlines the single character at prefixIndex; a negative index matches none. This also
    // runs with prefixOnly, where it is the only part of the text drawn.
    if (static_cast<int>(i) == o.prefixIndex)
      FillTextRect(t, clip, f, pen, v0 + font.UnderlineOffset(), pen + advances[i],
                   v0 + font.UnderlineOffset() + font.UnderlineThickness(), ink);
    pen += advances[i];
  }
  if (!o.prefixOnly && font.Log().lfUnderline)
    FillTextRect(t, clip, f, u0, v0 + font.UnderlineOffset(), u0 + width,
                 v0 + font.UnderlineOffset() + font.UnderlineThickness(), ink);
  if (!o.prefixOnly && font.Log().lfStrikeOut)
    FillTextRect(t, clip, f, u0, v0 - font.StrikeOffset(), u0 + width,
                 v0 - font.StrikeOffset() + font.UnderlineThickness(), ink);
  if (updateCp) st.position.x += width;
  return true;
}

}  // namespace Gdi

using namespace Gdi;

HFONT CreateFontIndirectA(const LOGFONTA* lplf) {
  if (!lplf) return nullptr;
  auto [h, f] = Create<FontObj>();
  if (!f) return nullptr;
  f->log = *lplf;
  // The name is copied from the caller as a fixed array that may lack a terminator, so one is
  // forced into the last place.
  f->log.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(h);
}

HFONT CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                  DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision, DWORD iClipPrecision,
                  DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
  LOGFONTA lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  lf.lfItalic = static_cast<BYTE>(bItalic ? 1 : 0);
  lf.lfUnderline = static_cast<BYTE>(bUnderline ? 1 : 0);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut ? 1 : 0);
  lf.lfCharSet = static_cast<BYTE>(iCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  lf.lfQuality = static_cast<BYTE>(iQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so a longer name is
  // cut and still terminated.
  if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc || !lptm) return FALSE;
  *lptm = FontOf(dc)->Metrics();
  return TRUE;
}

int GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return 0;
  const std::string& name = FontOf(dc)->FaceName();
  // A null buffer asks for the size needed, terminator included.
  if (!lpName) return static_cast<int>(name.size()) + 1;
  if (c <= 0) return 0;
  // Leaves room for the terminator: with c = 4 and the name "Arial", "Ari" and a zero are written
  // and 4 is returned.
  size_t n = std::min(name.size(), static_cast<size_t>(c - 1));
  std::memcpy(lpName, name.data(), n);
  lpName[n] = 0;
  return static_cast<int>(n) + 1;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  DcObj* dc = Lookup<DcObj>(hdc);
  // A null string is accepted when c is 0; the result then has width 0 and the font's full height.
  if (!dc || !psizl || c < 0 || (c > 0 && !lpString)) return FALSE;
  auto font = FontOf(dc);
  std::u32string text = DecodeFor(dc, lpString, static_cast<size_t>(c));
  psizl->cx = MeasureRun(*font, text);
  psizl->cy = font->Metrics().tmHeight;
  return TRUE;
}

BOOL GetTextExtentPointA(HDC hdc, LPCSTR lpString, int c, LPSIZE lpsz) {
  return GetTextExtentPoint32A(hdc, lpString, c, lpsz);
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc || c < 0 || (c > 0 && !lpString)) return FALSE;
  return DrawRun(hdc, x, y, DecodeFor(dc, lpString, static_cast<size_t>(c)), RunOptions{}) ? TRUE : FALSE;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c, const INT* lpDx) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc || (c > 0 && !lpString)) return FALSE;
  // c counts bytes. When multi-byte characters make the decoded text shorter than c, lpDx no
  // longer matches it and is not passed on.
  std::u32string text = DecodeFor(dc, lpString, c);
  RunOptions o;
  o.etoOptions = options;
  o.rect = lprect;
  // Advances are given per byte; they apply per character for single-byte text.
  if (lpDx && text.size() == c) o.dx = lpDx;
  return DrawRun(hdc, x, y, text, o) ? TRUE : FALSE;
}
