// Internal: the desktop. Every top-level window draws into a backing bitmap
// of its own size (its child windows draw into the same bitmap, clipped to
// their visible part); the emulated screen is composed from the desktop
// colour and the backing bitmaps of the visible top-level windows in
// z-order. Composition runs when a window DC is released (EndPaint and
// ReleaseDC included) and when windows are shown, hidden, moved, raised or
// destroyed. Window DCs reach the GDI through Gdi::SetWindowDcProvider.
#pragma once

#include "win32/GdiSurface.h"
#include "win32/WindowObject.h"

namespace User {

void EnsureWindowDcProvider();
// The DC target of a window's client area or whole window; false for the
// message-only windows, which have nothing to draw on.
bool WindowDcTargetOf(Window* w, bool wholeWindow, Gdi::WindowDcTarget& target);
// Gives a top-level window a backing bitmap of its current size (keeping
// what it shows when the size did not change).
void UpdateSurface(Window* root);
void FreeSurface(Window* root);
// Redraws a part of the screen from the windows.
void ComposeScreenRect(const RECT& screenRect);
// Redraws the screen area of a window (of its top-level window).
void ComposeWindow(Window* w);

}  // namespace User
