// Scan-line conversion between DIB formats and 0x00RRGGBB pixels.
#include "win32/GdiDib.h"

#include <bit>

#include "win32/GdiDc.h"

namespace Gdi {
namespace {

// Checks DIB headers and converts single scan lines between DIB formats and 0x00RRGGBB pixels.
// ParseDibHeader has to succeed first: it fills the DibLayout with size, direction, stride and the
// palette or masks, which DecodeScanLine then uses without checking again. Decoding covers 1 to 32
// bits per pixel, encoding only 1, 24 and 32. Callers choose the row each line belongs to.
uint32_t FromQuad(const RGBQUAD& q) {
  return (static_cast<uint32_t>(q.rgbRed) << 16) | (static_cast<uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
}

// Scales a masked channel value to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask) {
  // Without this, an empty mask would give a shift of 32, which is undefined.
  if (!mask) return 0;
  int shift = std::countr_zero(mask);
  int bits = std::popcount(mask);
  uint32_t v = (value & mask) >> shift;
  if (bits >= 8) return v >> (bits - 8);
  // replicate the high bits into the low ones
  uint32_t out = 0;
  int filled = 0;
  // Repeats the value until 8 bits are filled: 5-bit 10000 becomes 1000010000, cut to 10000100
  // (132), and 31 becomes 255.
  while (filled < 8) {
    out = (out << bits) | v;
    filled += bits;
  }
  return out >> (filled - 8);
}

}  // namespace

bool ParseDibHeader(const BITMAPINFO* bmi, UINT usage, DibLayout& l) {
  if (!bmi) return false;
  const BITMAPINFOHEADER& h = bmi->bmiHeader;
  // Longer headers pass, shorter ones are refused.
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return false;
  // The lower height bound also keeps the negation below from overflowing.
  if (h.biWidth <= 0 || h.biWidth > 65535 || h.biHeight == 0 || h.biHeight < -65535 || h.biHeight > 65535) return false;
  l.width = h.biWidth;
  l.topDown = h.biHeight < 0;
  l.height = l.topDown ? -h.biHeight : h.biHeight;
  l.bitCount = h.biBitCount;
  switch (h.biBitCount) {
    case 1:
    case 4:
    case 8:
      if (h.biCompression != BI_RGB) return false;
      break;
    case 16:
    case 32:
      if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
      break;
    case 24:
      if (h.biCompression != BI_RGB) return false;
      break;
    default:
      return false;
  }
  l.stride = DibStride(l.width, l.bitCount);
  // Steps over biSize bytes, so a longer header moves the colour table along.
  const uint8_t* after = reinterpret_cast<const uint8_t*>(bmi) + h.biSize;
  if (l.bitCount <= 8) {
    // Zero means a full table, 16 entries at 4 bits. Larger counts are cut to that, since no pixel
    // value could reach them.
    size_t colors = h.biClrUsed ? h.biClrUsed : (1u << l.bitCount);
    if (colors > (1u << l.bitCount)) colors = 1u << l.bitCount;
    // Sized for every possible pixel value, so decoding cannot index past the end; entries the DIB
    // does not supply stay black.
    l.palette.assign(1u << l.bitCount, 0);
    for (size_t i = 0; i < colors; ++i) {
      if (usage == DIB_PAL_COLORS) {
        // palette indexes into the default palette: take them as grey levels
        uint16_t index = reinterpret_cast<const uint16_t*>(after)[i];
        uint32_t g = index & 0xFF;
        l.palette[i] = (g << 16) | (g << 8) | g;
      } else {
        l.palette[i] = FromQuad(reinterpret_cast<const RGBQUAD*>(after)[i]);
      }
    }
  } else if (h.biCompression == BI_BITFIELDS) {
    const uint32_t* m = reinterpret_cast<const uint32_t*>(after);
    l.masks[0] = m[0];
    l.masks[1] = m[1];
    l.masks[2] = m[2];
  } else if (l.bitCount == 16) {
    // Default 5-5-5 layout; the top bit is unused.
    l.masks[0] = 0x7C00;
    l.masks[1] = 0x03E0;
    l.masks[2] = 0x001F;
  } else if (l.bitCount == 32) {
    l.masks[0] = 0xFF0000;
    l.masks[1] = 0x00FF00;
    l.masks[2] = 0x0000FF;
  }
  return true;
}

void DecodeScanLine(const DibLayout& l, const uint8_t* line, uint32_t* out) {
  const int w = l.width;
  switch (l.bitCount) {
    case 1:
      // The leftmost pixel is the highest bit: x 10 reads bit 5 of byte 1.
      for (int x = 0; x < w; ++x) out[x] = l.palette[(line[x >> 3] >> (7 - (x & 7))) & 1];
      break;
    case 4:
      // Even columns are in the high half of the byte.
      for (int x = 0; x < w; ++x) out[x] = l.palette[(line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
      break;
    case 8:
      for (int x = 0; x < w; ++x) out[x] = l.palette[line[x]];
      break;
    case 16:
      for (int x = 0; x < w; ++x) {
        // Built byte by byte, low byte first, so the line needs no alignment.
        uint32_t v = line[2 * x] | (static_cast<uint32_t>(line[2 * x + 1]) << 8);
        out[x] = (Channel(v, l.masks[0]) << 16) | (Channel(v, l.masks[1]) << 8) | Channel(v, l.masks[2]);
      }
      break;
    case 24:
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = line + 3 * x;
        out[x] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
      }
      break;
    case 32:
      // Shortcut for the usual layout, where the bytes are the channels and the fourth is ignored.
      if (l.masks[0] == 0xFF0000 && l.masks[1] == 0xFF00 && l.masks[2] == 0xFF) {
        for (int x = 0; x < w; ++x) {
          const uint8_t* p = line + 4 * x;
          out[x] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
        }
      } else {
        for (int x = 0; x < w; ++x) {
          const uint8_t* p = line + 4 * x;
          uint32_t v = p[0] | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
                       (static_cast<uint32_t>(p[3]) << 24);
          out[x] = (Channel(v, l.masks[0]) << 16) | (Channel(v, l.masks[1]) << 8) | Channel(v, l.masks[2]);
        }
      }
      break;
    default:
      break;
  }
}

void EncodeScanLine(int bitCount, int width, const uint32_t* in, uint8_t* line) {
  size_t stride = DibStride(width, bitCount);
  // Clears the padding too, and the 1-bit case depends on it because it only sets bits.
  for (size_t i = 0; i < stride; ++i) line[i] = 0;
  switch (bitCount) {
    case 1:
      for (int x = 0; x < width; ++x)
        if (IsBright(ColorRefFromPixel(in[x]))) line[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
      break;
    case 24:
      for (int x = 0; x < width; ++x) {
        line[3 * x] = static_cast<uint8_t>(in[x]);
        line[3 * x + 1] = static_cast<uint8_t>(in[x] >> 8);
        line[3 * x + 2] = static_cast<uint8_t>(in[x] >> 16);
      }
      break;
    case 32:
      for (int x = 0; x < width; ++x) {
        line[4 * x] = static_cast<uint8_t>(in[x]);
        line[4 * x + 1] = static_cast<uint8_t>(in[x] >> 8);
        line[4 * x + 2] = static_cast<uint8_t>(in[x] >> 16);
        line[4 * x + 3] = 0;
      }
      break;
    default:
      break;
  }
}

}  // namespace Gdi
