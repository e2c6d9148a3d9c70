// Internal: the non-client area of the classic look. From the outside in: a
// frame (SM_CXFRAME for WS_THICKFRAME, SM_CXDLGFRAME for a dialog frame or a
// caption, SM_CXBORDER for WS_BORDER), the caption (SM_CYCAPTION, or
// SM_CYSMCAPTION for tool windows, its last row a line of COLOR_3DFACE) with
// the system-menu box at the left and the close, maximize, minimize and help
// buttons at the right, the menu bar of a top-level window, and the client
// edge (WS_EX_CLIENTEDGE 2 pixels, WS_EX_STATICEDGE 1).
#pragma once

#include "win32/WindowObject.h"

namespace User {

struct NcMetrics {
  int frame = 0;
  int caption = 0;
  int edge = 0;
};
NcMetrics NcMetricsFor(DWORD style, DWORD exStyle);

// All rectangles in window coordinates (0, 0 = the window's top-left).
struct NcLayout {
  NcMetrics metrics;
  RECT window{};
  RECT caption{};  // without its bottom line
  RECT sysBox{};
  RECT closeButton{};
  RECT maxButton{};
  RECT minButton{};
  RECT helpButton{};
  RECT menuBar{};
  RECT client{};
};
// The layout for a window rectangle (parent coordinates); measures the
// menu bar for its width.
NcLayout ComputeNcLayout(Window* w, const RECT& windowRect);
NcLayout CurrentNcLayout(Window* w);
LRESULT NcHitTest(Window* w, POINT screen);
void PaintNonClient(HWND hwnd);
// Paints one caption button in its pressed or normal state.
void PaintCaptionButton(HWND hwnd, int hitCode, bool pressed);
bool HasSystemMenuBox(const Window* w);

}  // namespace User
