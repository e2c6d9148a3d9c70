// Internal: the small pictures of the classic look (check mark, radio
// bullet, submenu arrow, caption-button symbols, scroll arrows, the generic
// application icon), drawn pixel by pixel in one colour.
#pragma once

#include "win32/WinUser.h"

namespace User {

enum class Glyph { Check, Bullet, SubmenuArrow, Close, Minimize, Maximize, Restore, Help, Up, Down, Left, Right };

// Draws the glyph centred in the rectangle, moved by (dx, dy).
void DrawGlyph(HDC dc, const RECT& r, Glyph glyph, COLORREF color, int dx = 0, int dy = 0);
SIZE GlyphSize(Glyph glyph);
// A 16 x 16 window picture standing for a window's small icon.
void DrawApplicationIcon(HDC dc, const RECT& r);

}  // namespace User
