// Masked copies between device contexts, with GDI calls only.
#pragma once

#include "win32/WinGdi.h"

// Copies the W x H area at (SX, SY) of Source to (X, Y) of Dest, leaving
// out the pixels whose bit in the monochrome Mask (at MX, MY) is set
// (white). Dest's text and background colours are used for a monochrome
// Source, as in any blit, and are left as found.
void MaskedBlt(HDC Dest, int X, int Y, int W, int H, HDC Source, int SX, int SY, HDC Mask, int MX, int MY);

// Fills the monochrome bitmap selected into MaskDC (W x H at MX, MY) from
// the area (SX, SY) of the colour Source: pixels of TransparentColor (a
// COLORREF) become set (white), all others clear. Source's colours are left
// as found.
void MakeColorMask(HDC MaskDC, int MX, int MY, int W, int H, HDC Source, int SX, int SY, COLORREF TransparentColor);
