/*
 * Computes entry rectangles for popups and bars and stores them in the menu, where painting and
 * hit-testing read them. Both layouts first run Measure, which may send messages to the owner and
 * so comes before any Menu pointer is taken. A valid cache saves only those messages; the
 * rectangles are worked out on each call, since the bar's place and width can differ.
 */
#include "win32/MenuLayout.h"

#include <algorithm>

#include "win32/SystemInfo.h"

namespace User {
namespace {

constexpr int kTabGap = 12;
constexpr int kBarPadding = 12;
constexpr int kBarBreakGap = 4;

// Measured widths of the parts before and after the first tab, and the larger of their heights.
// For entries without text the zeros add nothing to a column's maxima.
struct TextSize {
  int left = 0;
  int right = 0;
  int height = 0;
  bool tab = false;
};

SIZE Extent(HDC dc, const std::string& s) {
  SIZE size{0, 0};
  // Empty text still gets the height of a font line, so its row does not collapse.
  if (s.empty()) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    size.cy = tm.tmHeight;
    return size;
  }
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing. As DT_NOPREFIX is absent, a single '&' marking a
  // mnemonic adds no width.
  DrawTextA(dc, s.c_str(), int(s.size()), &r, DT_SINGLELINE | DT_CALCRECT | DT_LEFT);
  size.cx = r.right - r.left;
  size.cy = r.bottom - r.top;
  return size;
}

TextSize MeasureText(HDC dc, const MenuEntry& e) {
  // The default entry has its own font, so it must be measured in that one; the old font is put
  // back at the end.
  HGDIOBJ old = SelectObject(dc, (e.state & MF_DEFAULT) ? MenuDefaultItemFont() : MenuFont());
  TextSize t;
  size_t tab = e.text.find('\t');
  SIZE a = Extent(dc, e.text.substr(0, tab));
  t.left = a.cx;
  t.height = a.cy;
  if (tab != std::string::npos) {
    t.tab = true;
    SIZE b = Extent(dc, e.text.substr(tab + 1));
    t.right = b.cx;
    t.height = std::max(t.height, int(b.cy));
  }
  SelectObject(dc, old);
  return t;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP bm{};
  if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != sizeof bm) return SIZE{0, 0};
  return SIZE{bm.bmWidth, bm.bmHeight};
}

// Asks the owner for the sizes of owner-drawn entries; false when the menu
// was destroyed meanwhile.
bool Measure(HMENU handle, HWND owner) {
  // The shared pointer keeps the object alive while the owner handles the message, even if the
  // owner destroys the menu.
  auto keep = FindMenuObject(handle);
  if (!keep) return false;
  // Sizes answered by one owner are not reused for another.
  if (keep->layoutValid && keep->layoutOwner == owner) return true;
  for (size_t i = 0; i < keep->entries.size(); ++i) {
    MenuEntry& e = keep->entries[i];
    if (!IsOwnerDrawn(e)) continue;
    MEASUREITEMSTRUCT mis{ODT_MENU, 0, e.id, 0, UINT(GetSystemMetrics(SM_CYMENU) - 1), e.data};
    SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    if (!GetMenuObject(handle)) return false;
    // The owner may have removed entries while answering, so the index is checked again before the
    // answer is stored.
    if (i < keep->entries.size()) {
      keep->entries[i].measuredWidth = mis.itemWidth;
      keep->entries[i].measuredHeight = mis.itemHeight;
    }
  }
  keep->layoutOwner = owner;
  return true;
}

}  // namespace

int CheckColumnWidth() { return GetSystemMetrics(SM_CXMENUCHECK) + 3; }

// Places entries in columns in three steps: measure each entry, find the widest parts of a column,
// then stack its rectangles.
bool LayoutPopupMenu(HMENU handle, HWND owner) {
  if (!Measure(handle, owner)) return false;
  Menu* m = GetMenuObject(handle);
  HDC dc = GetDC(nullptr);
  const int check = CheckColumnWidth();
  const int textHeight = GetSystemMetrics(SM_CYMENU) - 1;
  const int ownerExtra = GetSystemMetrics(SM_CXMENUCHECK) - 1;
  const size_t n = m->entries.size();
  std::vector<TextSize> texts(n);
  std::vector<int> heights(n), widths(n);
  for (size_t i = 0; i < n; ++i) {
    MenuEntry& e = m->entries[i];
    if (IsOwnerDrawn(e)) {
      widths[i] = int(e.measuredWidth) + ownerExtra;
      heights[i] = int(e.measuredHeight);
    } else if (IsSeparator(e)) {
      heights[i] = textHeight / 2;
    } else if (IsBitmapEntry(e)) {
      SIZE s = BitmapSize(e.bitmap);
      // A check column on the left and an arrow column of equal width on the right.
      widths[i] = check + s.cx + check;
      heights[i] = s.cy;
    } else {
      texts[i] = MeasureText(dc, e);
      heights[i] = std::max(texts[i].height + 2, textHeight);
    }
  }
  ReleaseDC(nullptr, dc);
  int x = 0, width = 0, height = 0;
  size_t first = 0;
  while (first < n) {
    // The scan starts after the first entry, so a break on that entry opens no empty column.
    size_t last = first + 1;
    while (last < n && !(m->entries[last].type & (MFT_MENUBREAK | MFT_MENUBARBREAK))) ++last;
    int maxLeft = 0, maxRight = 0, maxOther = 0;
    bool tab = false;
    for (size_t i = first; i < last; ++i) {
      maxLeft = std::max(maxLeft, texts[i].left);
      maxRight = std::max(maxRight, texts[i].right);
      tab = tab || texts[i].tab;
      maxOther = std::max(maxOther, widths[i]);
    }
    const int tabOffset = check + maxLeft + kTabGap;
    // With a check column of 16, left text 50 and right text 30, the width is 16 + 50 + 12 + 30 +
    // 16 = 124 and the tab text starts at 78. A wider bitmap or owner-drawn entry overrides this.
    int columnWidth = std::max(maxOther, check + maxLeft + (tab ? kTabGap + maxRight : 0) + check);
    if (first > 0 && (m->entries[first].type & MFT_MENUBARBREAK)) x += kBarBreakGap;
    int y = 0;
    for (size_t i = first; i < last; ++i) {
      MenuEntry& e = m->entries[i];
      e.rect = RECT{x, y, x + columnWidth, y + heights[i]};
      e.tabOffset = tabOffset;
      y += heights[i];
    }
    height = std::max(height, y);
    x += columnWidth;
    width = x;
    first = last;
  }
  m->width = width;
  m->height = height;
  m->layoutValid = true;
  return true;
}

// Fills rows from left to right and returns the height: with rows of 18 pixels, two rows give 18 +
// 18 + 1 = 37. An empty menu still takes one row.
int LayoutMenuBar(HMENU handle, HWND owner, int left, int top, int width) {
  if (!Measure(handle, owner)) return 0;
  Menu* m = GetMenuObject(handle);
  const int row = GetSystemMetrics(SM_CYMENU) - 1;
  HDC dc = GetDC(nullptr);
  int x = left, y = top;
  size_t rowStart = 0;
  int rightJustifyFrom = -1;
  // Moves the right-justified tail of a row to the bar's end. With left 4, width 200 and the last
  // entry ending at 150, the shift is 54. A row that is already too wide stays put.
  auto finishRow = [&](size_t end) {
    if (rightJustifyFrom < 0) return;
    const int shift = left + width - m->entries[end - 1].rect.right;
    if (shift > 0)
      for (size_t j = size_t(rightJustifyFrom); j < end; ++j) OffsetRect(&m->entries[j].rect, shift, 0);
    rightJustifyFrom = -1;
  };
  for (size_t i = 0; i < m->entries.size(); ++i) {
    MenuEntry& e = m->entries[i];
    int w;
    if (IsOwnerDrawn(e)) w = int(e.measuredWidth);
    else if (IsSeparator(e)) w = 6;
    else if (IsBitmapEntry(e)) w = int(BitmapSize(e.bitmap).cx) + 4;
    else w = MeasureText(dc, e).left + kBarPadding;
    const bool breakHere = i > rowStart && (e.type & (MFT_MENUBREAK | MFT_MENUBARBREAK));
    // The first entry of a row never wraps, so one wider than the bar leaves no empty row before
    // it.
    if (i > rowStart && (breakHere || x + w > left + width)) {
      // The old row must be finished before the new entry can set rightJustifyFrom.
      finishRow(i);
      x = left;
      y += row;
      rowStart = i;
    }
    if ((e.type & MF_RIGHTJUSTIFY) && rightJustifyFrom < 0) rightJustifyFrom = int(i);
    e.rect = RECT{x, y, x + w, y + row};
    e.tabOffset = 0;
    x += w;
  }
  if (!m->entries.empty()) finishRow(m->entries.size());
  ReleaseDC(nullptr, dc);
  m->width = width;
  m->height = (y - top) + row + 1;
  m->layoutValid = true;
  return m->height;
}

int MenuEntryAt(const Menu* m, POINT pt) {
  if (!m) return -1;
  for (size_t i = 0; i < m->entries.size(); ++i)
    if (PtInRect(&m->entries[i].rect, pt)) return int(i);
  return -1;
}

}  // namespace User
