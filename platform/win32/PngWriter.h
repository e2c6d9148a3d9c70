// Internal: writing pixels as a PNG file through libpng.
#pragma once

#include <string>

#include "win32/GdiObjects.h"

namespace Gdi {

// Writes the bitmap as an 8-bit RGB PNG. False when the file cannot be written.
bool WritePng(const BitmapObj& bitmap, const std::string& path);

}  // namespace Gdi
