// DrawTextA / DrawTextExA: lines, alignment, prefixes, tabs, word breaks,
// end ellipsis and DT_CALCRECT.
#include <cstring>

#include "win32/GdiText.h"

namespace Gdi {
namespace {

// Lays out and draws text in a rectangle. DrawTextExA decodes the bytes, splits them into
// paragraphs, strips the prefix marks and, if asked, wraps or shortens the lines; it then either
// reports the size or draws line by line. Measuring and drawing share the same advances from
// Layout, so alignment, wrapping and tab stops agree with what is drawn. Prefix marks have to go
// before measuring, because they take no room on screen.
struct Line {
  std::u32string text;
  // Index in text of the marked character, or -1 for none.
  int prefix = -1;
};

// Removes prefix marks: "&x" marks x, "&&" is "&", a final "&" is dropped.
Line StripPrefixes(const std::u32string& s, UINT fmt) {
  Line line;
  bool prefixes = !(fmt & DT_NOPREFIX);
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (prefixes && c == U'&') {
      if (i + 1 >= s.size()) break;
      if (s[i + 1] == U'&') {
        line.text.push_back(U'&');
        ++i;
        continue;
      }
      // The first mark wins, and its index counts characters already kept: "A&&B &C" becomes "A&B
      // C" with prefix 4. Later marks are removed without effect.
      if (line.prefix < 0 && !(fmt & DT_HIDEPREFIX)) line.prefix = static_cast<int>(line.text.size());
      continue;
    }
    line.text.push_back(c);
  }
  return line;
}

struct Layout {
  RealFont& font;
  UINT fmt;
  int tabWidth;

  std::vector<int> Advances(const std::u32string& s) const {
    std::vector<int> adv(s.size());
    int pos = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      // A tab reaches to the next multiple of tabWidth: at pos 30 with stops of 56 it advances 26,
      // and at pos 56 it advances a full 56.
      if (s[i] == U'\t' && (fmt & DT_EXPANDTABS) && tabWidth > 0) adv[i] = (pos / tabWidth + 1) * tabWidth - pos;
      else adv[i] = font.Advance(s[i]);
      pos += adv[i];
    }
    return adv;
  }

  int Width(const std::u32string& s) const {
    int w = 0;
    for (int a : Advances(s)) w += a;
    return w;
  }
};

// Splits a paragraph into lines no wider than width, breaking after blanks.
void WrapInto(const Layout& layout, const Line& para, int width, std::vector<Line>& out) {
  const std::u32string& s = para.text;
  std::vector<int> adv = layout.Advances(s);
  size_t start = 0;
  while (start < s.size()) {
    int w = 0;
    size_t end = start, lastBreak = std::u32string::npos;
    while (end < s.size()) {
      if (s[end] == U' ') lastBreak = end;
      // The test end > start lets at least one character through even if it is wider than the
      // line; without it the outer loop would not move on.
      if (w + adv[end] > width && end > start) break;
      w += adv[end];
      ++end;
    }
    size_t cut = end;
    size_t next = end;
    // With advances of 10 and a width of 50, "hello world" overflows at the blank, index 5: the
    // line is "hello" and the next starts at 6. Without a blank the word itself is cut at end.
    if (end < s.size() && lastBreak != std::u32string::npos && lastBreak >= start) {
      cut = lastBreak;
      next = lastBreak + 1;
    }
    while (cut > start && s[cut - 1] == U' ') --cut;
    Line line;
    line.text = s.substr(start, cut - start);
    if (para.prefix >= static_cast<int>(start) && para.prefix < static_cast<int>(cut))
      line.prefix = para.prefix - static_cast<int>(start);
    out.push_back(line);
    while (next < s.size() && s[next] == U' ') ++next;
    start = next;
  }
  // An empty paragraph still yields one line, so blank lines keep their height.
  if (s.empty()) out.push_back(Line{});
}

// Characters are dropped from the end until the rest plus the dots fits. If not even the dots fit,
// they stay alone and may exceed the width. A prefix mark on a dropped character is cleared.
void Ellipsize(const Layout& layout, Line& line, int width) {
  if (layout.Width(line.text) <= width) return;
  const std::u32string dots = U"...";
  std::u32string s = line.text;
  while (!s.empty() && layout.Width(s + dots) > width) s.pop_back();
  if (line.prefix >= static_cast<int>(s.size())) line.prefix = -1;
  line.text = s + dots;
}

}  // namespace
}  // namespace Gdi

using namespace Gdi;

int DrawTextExA(HDC hdc, LPSTR lpchText, int cchText, LPRECT lprc, UINT format, LPDRAWTEXTPARAMS lpdtp) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc || !lprc || !lpchText) return 0;
  if (lpdtp && lpdtp->cbSize != sizeof(DRAWTEXTPARAMS)) return 0;
  size_t length = cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
  std::shared_ptr<RealFont> font = FontOf(dc);
  const TEXTMETRICA& tm = font->Metrics();
  UINT fmt = format;
  int tabChars = lpdtp && lpdtp->iTabLength > 0 ? lpdtp->iTabLength : 8;
  // DT_TABSTOP reuses bits 8 to 15 as the tab length, where flags such as DT_CALCRECT and
  // DT_NOCLIP live. They are cleared before Layout copies fmt, so a tab length of 4 (0x0400) is
  // not taken for DT_CALCRECT.
  if (fmt & DT_TABSTOP) {
    tabChars = static_cast<int>((fmt >> 8) & 0xFF);
    fmt &= ~0xFF00u;
    if (tabChars == 0) tabChars = 8;
  }
  Layout layout{*font, fmt, tabChars * tm.tmAveCharWidth};
  int leftMargin = lpdtp ? lpdtp->iLeftMargin : 0;
  int rightMargin = lpdtp ? lpdtp->iRightMargin : 0;
  if (lpdtp) lpdtp->uiLengthDrawn = static_cast<UINT>(length);
  if (length == 0) {
    if (fmt & DT_CALCRECT) {
      lprc->right = lprc->left;
      lprc->bottom = lprc->top;
    }
    return 0;
  }
  RECT box{lprc->left + leftMargin, lprc->top, lprc->right - rightMargin, lprc->bottom};
  int boxWidth = box.right - box.left;
  int lineHeight = tm.tmHeight + ((fmt & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);

  std::u32string text = DecodeFor(dc, lpchText, length);
  std::vector<Line> lines;
  auto addParagraph = [&](const std::u32string& para) {
    Line stripped = StripPrefixes(para, fmt);
    if ((fmt & DT_WORDBREAK) && !(fmt & DT_SINGLELINE)) WrapInto(layout, stripped, boxWidth, lines);
    else lines.push_back(stripped);
  };
  if (fmt & DT_SINGLELINE) {
    std::u32string flat;
    for (char32_t c : text)
      if (c != U'\r' && c != U'\n') flat.push_back(c);
    addParagraph(flat);
  } else {
    size_t start = 0;
    // The loop runs one step past the end to add the last paragraph. "\r\n" counts as one break,
    // and text ending in a break gains an empty last line.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == U'\n' || text[i] == U'\r') {
        addParagraph(text.substr(start, i - start));
        if (i < text.size() && text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        start = i + 1;
      }
    }
  }
  if (fmt & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
    for (Line& l : lines) Ellipsize(layout, l, boxWidth);

  int total = static_cast<int>(lines.size()) * lineHeight;
  int y = box.top;
  if (fmt & DT_SINGLELINE) {
    // Vertical placement applies to single lines: a 40 high box and a 16 high line give an offset
    // of 12, and the returned height is then 12 + 16 = 28.
    if (fmt & DT_VCENTER) y = box.top + (box.bottom - box.top - lineHeight) / 2;
    else if (fmt & DT_BOTTOM) y = box.bottom - lineHeight;
  }
  if (fmt & DT_CALCRECT) {
    int widest = 0;
    for (const Line& l : lines) widest = std::max(widest, layout.Width(l.text));
    // The margins are added back because the lines were measured without them: left 10, margins 2
    // and 3 and a widest line of 40 give right 55.
    lprc->right = lprc->left + leftMargin + widest + rightMargin;
    lprc->bottom = lprc->top + total;
    return (fmt & DT_SINGLELINE) && (fmt & (DT_VCENTER | DT_BOTTOM)) ? y - box.top + lineHeight : total;
  }
  RunOptions o;
  o.useAlign = false;
  o.prefixOnly = fmt & DT_PREFIXONLY;
  o.rect = lprc;
  o.etoOptions = (fmt & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  int lineY = y;
  for (const Line& l : lines) {
    std::vector<int> adv = layout.Advances(l.text);
    int w = 0;
    for (int a : adv) w += a;
    int x = box.left;
    if (fmt & DT_CENTER) x = box.left + (boxWidth - w) / 2;
    else if (fmt & DT_RIGHT) x = box.right - w;
    // The advances live for one pass of the loop, so the pointer is set anew for each line.
    o.dx = adv.data();
    o.prefixIndex = l.prefix;
    DrawRun(hdc, x, lineY, l.text, o);
    lineY += lineHeight;
  }
  return (fmt & DT_SINGLELINE) && (fmt & (DT_VCENTER | DT_BOTTOM)) ? y - box.top + lineHeight : total;
}

// DT_MODIFYSTRING is removed because the caller's string is const.
int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  return DrawTextExA(hdc, const_cast<LPSTR>(lpchText), cchText, lprc, format & ~static_cast<UINT>(DT_MODIFYSTRING),
                     nullptr);
}
