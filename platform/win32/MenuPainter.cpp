/*
 * Draws single menu entries and whole popups with GDI, at the rectangles that layout has stored in
 * the entries. PaintMenuEntry copies the entry, then either sends WM_DRAWITEM to the owner or
 * hands it to the plain bar or popup painter, which fill the background and build the rest from
 * the text, glyph and bitmap helpers. PaintPopupMenu draws the column lines and then passes the
 * entries through PaintMenuEntry in order. An owner runs its own code during such a paint, so the
 * menu is looked up again after the message, and a false result stops the popup's loop.
 */
#include "win32/MenuPainter.h"

#include "win32/Glyphs.h"
#include "win32/MenuLayout.h"
#include "win32/SystemInfo.h"

namespace User {
namespace {

UINT OwnerDrawState(const MenuEntry& e) {
  UINT s = 0;
  if (e.state & MF_HILITE) s |= ODS_SELECTED;
  // Grayed also reports disabled, so an owner that tests only ODS_DISABLED still sees the entry as
  // unavailable.
  if (e.state & MF_GRAYED) s |= ODS_GRAYED | ODS_DISABLED;
  if (e.state & MF_DISABLED) s |= ODS_DISABLED;
  if (e.state & MF_CHECKED) s |= ODS_CHECKED;
  if (e.state & MF_DEFAULT) s |= ODS_DEFAULT;
  return s;
}

void Fill(HDC dc, const RECT& r, int color) { FillRect(dc, &r, GetSysColorBrush(color)); }

void Text(HDC dc, const std::string& s, RECT r, UINT format, COLORREF color) {
  SetTextColor(dc, color);
  // DT_VCENTER has an effect only together with DT_SINGLELINE, so the two are added here for all
  // callers.
  DrawTextA(dc, s.c_str(), int(s.size()), &r, format | DT_SINGLELINE | DT_VCENTER);
}

// Text in the entry's colours: plain, highlighted, or embossed when grayed.
void EntryText(HDC dc, const std::string& s, RECT r, UINT format, bool selected, bool grayed) {
  if (grayed && !selected) {
    RECT shadow = r;
    // The light copy goes down first, one pixel right and below; the dark copy then covers most of
    // it and leaves a light rim, which gives the embossed look.
    OffsetRect(&shadow, 1, 1);
    Text(dc, s, shadow, format, GetSysColor(COLOR_BTNHIGHLIGHT));
    Text(dc, s, r, format, GetSysColor(COLOR_BTNSHADOW));
  } else {
    Text(dc, s, r, format, GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  }
}

void EntryGlyph(HDC dc, const RECT& r, Glyph g, bool selected, bool grayed) {
  if (grayed && !selected) {
    DrawGlyph(dc, r, g, GetSysColor(COLOR_BTNHIGHLIGHT), 1, 1);
    DrawGlyph(dc, r, g, GetSysColor(COLOR_BTNSHADOW));
  } else {
    DrawGlyph(dc, r, g, GetSysColor(grayed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  }
}

void Bitmap(HDC dc, HBITMAP bitmap, int x, int y, int maxW, int maxH, DWORD rop) {
  BITMAP bm{};
  if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) != sizeof bm) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap);
  // A bitmap larger than its area is cropped to its top left part, not scaled. A smaller one is
  // centred vertically: 10 pixels high in an area of 20 starts 5 pixels down.
  const int w = std::min<int>(bm.bmWidth, maxW), h = std::min<int>(bm.bmHeight, maxH);
  BitBlt(dc, x, y + (maxH - h) / 2, w, h, mem, 0, 0, rop);
  SelectObject(mem, old);
  DeleteDC(mem);
}

void PaintPlainPopupEntry(HDC dc, const MenuEntry& e) {
  const RECT r = e.rect;
  const bool selected = (e.state & MF_HILITE) != 0;
  const bool grayed = (e.state & MF_GRAYED) != 0;
  if (IsSeparator(e)) {
    Fill(dc, r, COLOR_MENU);
    const int mid = r.top + (r.bottom - r.top) / 2;
    // For an entry from 40 to 49, mid is 44 and the rectangle runs from 43 to 45, so the two-pixel
    // etched edge sits in the middle.
    RECT line{r.left + 1, mid - 1, r.right - 1, mid + 1};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  Fill(dc, r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
  const int check = CheckColumnWidth();
  RECT checkArea{r.left, r.top, r.left + check, r.bottom};
  if (e.state & MF_CHECKED) {
    if (e.checkedBitmap)
      Bitmap(dc, e.checkedBitmap, checkArea.left + 1, checkArea.top, check - 2, r.bottom - r.top, SRCCOPY);
    else
      EntryGlyph(dc, checkArea, (e.type & MFT_RADIOCHECK) ? Glyph::Bullet : Glyph::Check, selected, grayed);
  } else if (e.uncheckedBitmap) {
    Bitmap(dc, e.uncheckedBitmap, checkArea.left + 1, checkArea.top, check - 2, r.bottom - r.top, SRCCOPY);
  }
  if (IsBitmapEntry(e)) {
    // One check column is kept free on the left for the mark and one on the right for the arrow.
    // NOTSRCCOPY inverts the picture to show the highlight.
    Bitmap(dc, e.bitmap, r.left + check, r.top, r.right - r.left - 2 * check, r.bottom - r.top,
           selected ? NOTSRCCOPY : SRCCOPY);
  } else {
    HGDIOBJ old = SelectObject(dc, (e.state & MF_DEFAULT) ? MenuDefaultItemFont() : MenuFont());
    SetBkMode(dc, TRANSPARENT);
    size_t tab = e.text.find('\t');
    RECT left{r.left + check, r.top, r.right - check, r.bottom};
    // Without a tab, find gives npos and substr returns the whole text. "Open\tCtrl+O" puts "Open"
    // after the check column and "Ctrl+O" at tabOffset.
    EntryText(dc, e.text.substr(0, tab), left, DT_LEFT, selected, grayed);
    if (tab != std::string::npos) {
      RECT right{r.left + e.tabOffset, r.top, r.right - check, r.bottom};
      EntryText(dc, e.text.substr(tab + 1), right, DT_LEFT, selected, grayed);
    }
    SelectObject(dc, old);
  }
  if (e.subMenu) {
    RECT arrow{r.right - check, r.top, r.right, r.bottom};
    EntryGlyph(dc, arrow, Glyph::SubmenuArrow, selected, grayed);
  }
}

void PaintPlainBarEntry(HDC dc, const MenuEntry& e) {
  const RECT r = e.rect;
  const bool selected = (e.state & MF_HILITE) != 0;
  const bool grayed = (e.state & MF_GRAYED) != 0;
  Fill(dc, r, selected ? COLOR_HIGHLIGHT : COLOR_MENU);
  if (IsSeparator(e)) return;
  if (IsBitmapEntry(e)) {
    Bitmap(dc, e.bitmap, r.left + 2, r.top, r.right - r.left - 4, r.bottom - r.top, selected ? NOTSRCCOPY : SRCCOPY);
    return;
  }
  HGDIOBJ old = SelectObject(dc, (e.state & MF_DEFAULT) ? MenuDefaultItemFont() : MenuFont());
  SetBkMode(dc, TRANSPARENT);
  EntryText(dc, e.text.substr(0, e.text.find('\t')), r, DT_CENTER, selected, grayed);
  SelectObject(dc, old);
}

}  // namespace

bool PaintMenuEntry(HDC dc, HMENU handle, int index, HWND owner, bool bar, UINT action) {
  auto keep = FindMenuObject(handle);
  // A bad index still returns true while the menu exists, because false is reserved for a menu
  // that has gone.
  if (!keep || index < 0 || size_t(index) >= keep->entries.size()) return keep != nullptr;
  // A copy, since the owner's WM_DRAWITEM handler may change or delete entries while this one is
  // still needed.
  const MenuEntry e = keep->entries[size_t(index)];
  if (IsOwnerDrawn(e)) {
    DRAWITEMSTRUCT dis{ODT_MENU, 0, e.id, action, OwnerDrawState(e), reinterpret_cast<HWND>(handle), dc, e.rect,
                       e.data};
    // Undoes whatever fonts, colours or clipping the owner leaves in the DC, before the arrow and
    // later entries are drawn with it.
    int saved = SaveDC(dc);
    SendMessageA(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    RestoreDC(dc, saved);
    if (!GetMenuObject(handle)) return false;
    if (!bar && e.subMenu) {
      const int check = CheckColumnWidth();
      RECT arrow{e.rect.right - check, e.rect.top, e.rect.right, e.rect.bottom};
      EntryGlyph(dc, arrow, Glyph::SubmenuArrow, (e.state & MF_HILITE) != 0, (e.state & MF_GRAYED) != 0);
    }
    return true;
  }
  if (bar) PaintPlainBarEntry(dc, e);
  else PaintPlainPopupEntry(dc, e);
  return true;
}

void PaintPopupMenu(HDC dc, HMENU handle, HWND owner) {
  auto keep = FindMenuObject(handle);
  if (!keep) return;
  // Starts at 1 because the first entry has no column to its left. An entry at x 120 gets its line
  // between 117 and 119.
  for (size_t i = 1; i < keep->entries.size(); ++i) {
    const MenuEntry& e = keep->entries[i];
    if (!(e.type & MFT_MENUBARBREAK)) continue;
    RECT line{e.rect.left - 3, 0, e.rect.left - 1, keep->height};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
  }
  for (size_t i = 0; i < keep->entries.size(); ++i)
    if (!PaintMenuEntry(dc, handle, int(i), owner, false, ODA_DRAWENTIRE)) return;
}

}  // namespace User
