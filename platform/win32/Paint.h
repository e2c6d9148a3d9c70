// Internal: update regions (kept as one bounding rectangle per window, in
// client coordinates), WM_PAINT generation and the paint DCs. Only windows
// shown on the screen collect invalid areas; showing a window invalidates
// all of it. Invalidating a window also invalidates the parts of its
// visible children that lie in the area, since they draw on the same
// backing bitmap and must be painted again after their parent.
#pragma once

#include "win32/WindowObject.h"

namespace User {

// The first window (parents before children, top-level windows in z-order)
// that needs painting; with a filter, only that window and its children.
HWND NextWindowToPaint(HWND filter);
void ValidateAfterPaint(HWND hwnd);
// clientRect null: the whole client area.
void InvalidateWindow(Window* w, const RECT* clientRect, bool erase, bool frame);
void InvalidateAll(Window* w);  // client, frame and erase, children included
void InvalidateFrame(Window* w);

}  // namespace User
