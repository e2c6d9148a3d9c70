// Internal: reading and writing device-independent bitmap rows
// (BITMAPINFO with 1, 4, 8, 16, 24 or 32 bits per pixel, BI_RGB or
// BI_BITFIELDS) as 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "win32/WinGdi.h"

namespace Gdi {

struct DibLayout {
  int width = 0;
  int height = 0;        // always positive
  bool topDown = false;
  int bitCount = 0;
  size_t stride = 0;     // bytes per scan line
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  uint32_t masks[3] = {0, 0, 0};  // 16/32 bits: red, green, blue
  // Row (0 = top) of scan line s.
  int RowOfScan(int s) const { return topDown ? s : height - 1 - s; }
};

// False for a header this stand-in cannot read (bad size, bit count,
// compression, or a width or height of 0 or beyond 65535).
bool ParseDibHeader(const BITMAPINFO* bmi, UINT usage, DibLayout& layout);

// Decodes one scan line into width pixels.
void DecodeScanLine(const DibLayout& layout, const uint8_t* line, uint32_t* out);

// Encodes width pixels into one scan line of 1, 24 or 32 bits.
void EncodeScanLine(int bitCount, int width, const uint32_t* in, uint8_t* line);

inline size_t DibStride(int width, int bitCount) {
  return ((static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32) * 4;
}

}  // namespace Gdi
