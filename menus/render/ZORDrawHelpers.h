// Painting helpers of the owner-drawn entries: transparent and embossed
// bitmaps, and a submenu's background colour and picture.
//
// Choices of our own:
// - DrawTransparentBitmap and DrawDisabledBitmap do nothing for an empty
//   bitmap (or none); there is nothing to paint.
// - DrawItemBackground does nothing for an item without a parent.
#pragma once

#include <cstdint>

#include "vcl/GraphicsColors.h"
#include "vcl/Types.h"

class TBitmap;
class TCanvas;
class TZORMenuItem;

// Paints Bitmap at (Left, Top) of Canvas with every pixel of Color left out,
// through an image list of the bitmap's size (AddMasked, Draw).
void DrawTransparentBitmap(TCanvas* Canvas, TBitmap* Bitmap, int32_t Left, int32_t Top, TColor Color);

// Paints the embossed grey form of Bitmap at (Left, Top): the area
// (0, 0, width, height) of Canvas is first filled with Canvas's brush, then
// the dark pixels of the bitmap are painted in clBtnHighlight one pixel
// right and down and in clBtnShadow in place.
void DrawDisabledBitmap(TCanvas* Canvas, int32_t Left, int32_t Top, TBitmap* Bitmap);

// Whether the background tile of Width x Height at column Column and row
// Row reaches the rectangle from From to To.
bool TileIntersectsItem(int32_t Column, int32_t Row, int32_t Width, int32_t Height, const TPoint& From,
                        const TPoint& To);

// Paints the background of the submenu Item stands in onto Canvas: the
// parent's SubMenuDetails Color over the whole submenu (GetSubSize of the
// parent), then its Background picture, tiled (only the tiles that reach
// From..To) or centred.
void DrawItemBackground(TZORMenuItem* Item, TCanvas* Canvas, const TPoint& From, const TPoint& To);
