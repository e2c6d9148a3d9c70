// Internal: creating bitmap objects.
#pragma once

#include "win32/GdiObjects.h"

namespace Gdi {

// Largest bitmap this stand-in makes (pixels); larger requests fail as if
// out of memory.
constexpr long long kMaxBitmapPixels = 1LL << 26;

// A new bitmap filled with black; nullptr handle when the size is out of range.
std::pair<HBITMAP, BitmapObj*> NewBitmap(int width, int height, bool monochrome);

}  // namespace Gdi
