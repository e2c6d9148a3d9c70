/*
 * Computes, hit-tests and paints the border, caption, buttons, menu bar and client edge of a
 * window. ComputeNcLayout turns the style bits and the window rectangle into one set of
 * rectangles, and both NcHitTest and the painting functions work from it, so what is drawn and
 * what reacts to the pointer agree. Those rectangles are relative to the window's top-left corner,
 * which is also the origin of the window DC, so screen points must be shifted first. An empty
 * rectangle means that the part does not exist. The pressed button and the active state are kept
 * in the Window and read at each paint.
 */
#include "win32/NonClient.h"

#include "win32/Glyphs.h"
#include "win32/MenuBar.h"
#include "win32/SystemInfo.h"

namespace User {
namespace {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain nonzero test
// would give a window with only WS_BORDER a caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

void Fill(HDC dc, const RECT& r, int color) { FillRect(dc, &r, GetSysColorBrush(color)); }

void PaintFrame(HDC dc, const Window* w, const NcLayout& l) {
  const int frame = l.metrics.frame;
  if (frame <= 0) return;
  RECT r = l.window;
  if (frame == 1) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    return;
  }
  // The raised edge takes two pixels and BF_ADJUST shrinks r past them. The loop fills the rest
  // ring by ring: a frame of 4 gets rings for i = 2 and 3.
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  const int color = (w->style & WS_THICKFRAME) ? (w->ncActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                               : COLOR_3DFACE;
  for (int i = 2; i < frame; ++i) {
    FrameRect(dc, &r, GetSysColorBrush(color));
    InflateRect(&r, -1, -1);
  }
}

void PaintCaption(HDC dc, Window* w, const NcLayout& l) {
  if (IsRectEmpty(&l.caption)) return;
  // The caption rectangle stops one row short of the caption height; this row fills the gap.
  RECT line{l.caption.left, l.caption.bottom, l.caption.right, l.caption.bottom + 1};
  Fill(dc, line, COLOR_3DFACE);
  Fill(dc, l.caption, w->ncActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  int textLeft = l.caption.left + 2;
  if (!IsRectEmpty(&l.sysBox)) {
    DrawApplicationIcon(dc, l.sysBox);
    textLeft = l.sysBox.right + 2;
  }
  int textRight = l.caption.right - 2;
  // The text ends two pixels before the leftmost button present. Empty rectangles must be skipped,
  // because their left of 0 would leave no room for text.
  for (const RECT* b : {&l.closeButton, &l.maxButton, &l.minButton, &l.helpButton})
    if (!IsRectEmpty(b) && b->left - 2 < textRight) textRight = b->left - 2;
  if (!w->text.empty() && textRight > textLeft) {
    HGDIOBJ oldFont = SelectObject(dc, CaptionFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(w->ncActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT tr{textLeft, l.caption.top, textRight, l.caption.bottom};
    DrawTextA(dc, w->text.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
  }
  // Either style brings both buttons, and the one whose style is missing is drawn disabled.
  const bool maxOrMin = (w->style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) != 0;
  if (!IsRectEmpty(&l.closeButton)) {
    UINT state = DFCS_CAPTIONCLOSE | (w->pressedButton == HTCLOSE ? DFCS_PUSHED : 0);
    if (w->windowClass && (w->windowClass->style & CS_NOCLOSE)) state |= DFCS_INACTIVE;
    RECT b = l.closeButton;
    DrawFrameControl(dc, &b, DFC_CAPTION, state);
  }
  if (maxOrMin && !IsRectEmpty(&l.maxButton)) {
    RECT b = l.maxButton;
    UINT kind = (w->style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
    DrawFrameControl(dc, &b, DFC_CAPTION, kind | (!(w->style & WS_MAXIMIZEBOX) ? DFCS_INACTIVE : 0) |
                                              (w->pressedButton == HTMAXBUTTON ? DFCS_PUSHED : 0));
    b = l.minButton;
    kind = (w->style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
    DrawFrameControl(dc, &b, DFC_CAPTION, kind | (!(w->style & WS_MINIMIZEBOX) ? DFCS_INACTIVE : 0) |
                                              (w->pressedButton == HTMINBUTTON ? DFCS_PUSHED : 0));
  }
  if (!IsRectEmpty(&l.helpButton)) {
    RECT b = l.helpButton;
    DrawFrameControl(dc, &b, DFC_CAPTION, DFCS_CAPTIONHELP | (w->pressedButton == HTHELP ? DFCS_PUSHED : 0));
  }
}

// The edge lies outside the client rectangle, so the rectangle is grown by the edge width before
// drawing.
void PaintClientEdge(HDC dc, const NcLayout& l) {
  if (l.metrics.edge <= 0) return;
  RECT r = l.client;
  InflateRect(&r, l.metrics.edge, l.metrics.edge);
  if (l.metrics.edge >= 2) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
  else DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace

// The tests run from the thickest frame down and the first match wins. A captioned window without
// WS_THICKFRAME gets the dialog frame, since WS_CAPTION contains WS_DLGFRAME.
NcMetrics NcMetricsFor(DWORD style, DWORD exStyle) {
  NcMetrics m;
  if (style & WS_THICKFRAME) m.frame = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) m.frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER) m.frame = GetSystemMetrics(SM_CXBORDER);
  if (HasCaption(style))
    m.caption = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  if (exStyle & WS_EX_CLIENTEDGE) m.edge = GetSystemMetrics(SM_CXEDGE);
  else if (exStyle & WS_EX_STATICEDGE) m.edge = GetSystemMetrics(SM_CXBORDER);
  return m;
}

bool HasSystemMenuBox(const Window* w) {
  return HasCaption(w->style) && (w->style & WS_SYSMENU) && !(w->exStyle & WS_EX_TOOLWINDOW) &&
         !(w->exStyle & WS_EX_DLGMODALFRAME);
}

// Works downwards, with top as the first free row. With a frame of 4 and a caption metric of 19
// the caption covers rows 4 to 21, its line is row 22, and top becomes 23.
NcLayout ComputeNcLayout(Window* w, const RECT& windowRect) {
  NcLayout l;
  l.metrics = NcMetricsFor(w->style, w->exStyle);
  const int width = windowRect.right - windowRect.left, height = windowRect.bottom - windowRect.top;
  l.window = RECT{0, 0, width, height};
  const int f = l.metrics.frame;
  int top = f;
  if (l.metrics.caption > 0) {
    l.caption = RECT{f, f, width - f, f + l.metrics.caption - 1};
    top += l.metrics.caption;
    const int captionHeight = l.metrics.caption - 1;
    if (w->style & WS_SYSMENU) {
      const bool tool = (w->exStyle & WS_EX_TOOLWINDOW) != 0;
      const int bw = (tool ? GetSystemMetrics(SM_CXSMSIZE) : GetSystemMetrics(SM_CXSIZE)) - 2;
      const int bh = captionHeight - 4;
      const int by = l.caption.top + 2;
      // Buttons are placed from right to left. With caption.right 196 and SM_CXSIZE 18, bw is 16:
      // close spans 178 to 194, a gap of 2 follows, then maximize spans 160 to 176 and minimize
      // 144 to 160 without a gap.
      int right = l.caption.right - 2;
      l.closeButton = RECT{right - bw, by, right, by + bh};
      right = l.closeButton.left - 2;
      if (!tool && (w->style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) {
        l.maxButton = RECT{right - bw, by, right, by + bh};
        l.minButton = RECT{l.maxButton.left - bw, by, l.maxButton.left, by + bh};
      } else if (w->exStyle & WS_EX_CONTEXTHELP) {
        l.helpButton = RECT{right - bw, by, right, by + bh};
      }
      if (HasSystemMenuBox(w)) {
        const int icon = GetSystemMetrics(SM_CXSMICON);
        const int iy = l.caption.top + (captionHeight - icon) / 2;
        l.sysBox = RECT{l.caption.left + 1, iy, l.caption.left + 1 + icon, iy + icon};
      }
    }
  }
  if (IsTopLevel(w) && !(w->style & WS_CHILD) && w->menu) {
    // The bar must be measured before the client area is set, because its height depends on the
    // width between the frames and pushes the client top down.
    const int barHeight = MenuBarHeight(w->handle, w->menu, f, top, width - 2 * f);
    if (barHeight > 0) {
      l.menuBar = RECT{f, top, width - f, top + barHeight};
      top += barHeight;
    }
  }
  const int e = l.metrics.edge;
  l.client = RECT{f + e, top + e, width - f - e, height - f - e};
  // A window smaller than its borders gets an empty client rectangle instead of an inverted one.
  if (l.client.right < l.client.left) l.client.right = l.client.left;
  if (l.client.bottom < l.client.top) l.client.bottom = l.client.top;
  return l;
}

NcLayout CurrentNcLayout(Window* w) { return ComputeNcLayout(w, w->rect); }

LRESULT NcHitTest(Window* w, POINT screen) {
  const RECT wr = ScreenWindowRect(w);
  if (!PtInRect(&wr, screen)) return HTNOWHERE;
  const RECT cr = ScreenClientRect(w);
  if (PtInRect(&cr, screen)) return HTCLIENT;
  POINT p{screen.x - wr.left, screen.y - wr.top};
  NcLayout l = CurrentNcLayout(w);
  const int f = l.metrics.frame;
  const int width = wr.right - wr.left, height = wr.bottom - wr.top;
  // A maximized window has no sizing border, so its frame falls through to the later tests.
  if ((w->style & WS_THICKFRAME) && !(w->style & WS_MAXIMIZE)) {
    // Corners reach along the edges beyond the frame width. With a frame of 4 and SM_CXSIZE 18,
    // grip is 22: the point (10, 2) gives HTTOPLEFT, while (60, 2) in a wide window gives HTTOP.
    // The corners must therefore be tested before the plain sides.
    const int grip = GetSystemMetrics(SM_CXSIZE) + f;
    const bool left = p.x < f, right = p.x >= width - f, top = p.y < f, bottom = p.y >= height - f;
    if (left || right || top || bottom) {
      const bool nearLeft = p.x < grip, nearRight = p.x >= width - grip;
      const bool nearTop = p.y < grip, nearBottom = p.y >= height - grip;
      if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
      if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
      if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
      if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
      if (left) return HTLEFT;
      if (right) return HTRIGHT;
      if (top) return HTTOP;
      return HTBOTTOM;
    }
  }
  RECT captionAll = l.caption;
  // Takes in the line below the caption, so that row also answers as caption.
  captionAll.bottom += 1;
  if (PtInRect(&captionAll, p)) {
    RECT sys = l.sysBox;
    if (!IsRectEmpty(&sys)) {
      // The clickable area is larger than the icon: it starts in the caption's corner, is
      // SM_CXSIZE wide and has the full caption height.
      sys.left = l.caption.left;
      sys.top = l.caption.top;
      sys.bottom = l.caption.bottom;
      sys.right = l.caption.left + GetSystemMetrics(SM_CXSIZE);
      if (PtInRect(&sys, p)) return HTSYSMENU;
    }
    if (PtInRect(&l.closeButton, p)) return HTCLOSE;
    if (PtInRect(&l.maxButton, p)) return HTMAXBUTTON;
    if (PtInRect(&l.minButton, p)) return HTMINBUTTON;
    if (PtInRect(&l.helpButton, p)) return HTHELP;
    return HTCAPTION;
  }
  if (PtInRect(&l.menuBar, p)) return HTMENU;
  // What remains is a frame that cannot be sized, or the client edge.
  return HTBORDER;
}

void PaintNonClient(HWND hwnd) {
  Window* w = GetWindowObject(hwnd);
  if (!w || w->isDesktop || !IsShownOnScreen(w)) return;
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  NcLayout l = CurrentNcLayout(w);
  PaintFrame(dc, w, l);
  PaintCaption(dc, w, l);
  if (!IsRectEmpty(&l.menuBar)) PaintMenuBar(hwnd, dc, l.menuBar);
  PaintClientEdge(dc, l);
  ReleaseDC(hwnd, dc);
}

void PaintCaptionButton(HWND hwnd, int hit, bool pressed) {
  Window* w = GetWindowObject(hwnd);
  if (!w || !IsShownOnScreen(w)) return;
  // The state is stored before painting, so a later full repaint shows the same button pressed.
  // Passing false clears it whichever button was held, and the whole caption is redrawn.
  w->pressedButton = pressed ? hit : 0;
  NcLayout l = CurrentNcLayout(w);
  if (IsRectEmpty(&l.caption)) return;
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  PaintCaption(dc, w, l);
  ReleaseDC(hwnd, dc);
}

}  // namespace User
