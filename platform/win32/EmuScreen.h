// The emulated screen (namespace Emu): a 32-bit surface, 1024 x 768 by
// default, that the screen DC (GetDC(0)) and the window DCs draw on. It
// starts filled with the desktop colour (COLOR_BACKGROUND).
#pragma once

#include <string>

#include "win32/WinDef.h"

namespace Emu {

// Writes the whole screen as a PNG (8-bit RGB). False, with nothing
// written, when the file cannot be created.
bool SavePng(const std::string& path);
// Writes any bitmap (monochrome or colour) as a PNG.
bool SaveBitmapPng(HBITMAP bitmap, const std::string& path);

// The colour at a screen point; CLR_INVALID (0xFFFFFFFF) outside the screen.
COLORREF ScreenPixel(int x, int y);

int ScreenWidth();
int ScreenHeight();
// Resizes the screen (1..16384 each way, at most 2^26 pixels), keeping what fits and filling new
// parts with the desktop colour. False for sizes out of range.
bool SetScreenSize(int width, int height);
// Fills the whole screen with one colour.
void ClearScreen(COLORREF color);

// Pixels per logical inch reported by GetDeviceCaps(LOGPIXELSX/Y); 96.
int ScreenDpi();
void SetScreenDpi(int dpi);

}  // namespace Emu
