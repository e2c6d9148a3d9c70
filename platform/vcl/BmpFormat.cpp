/*
 * Translates between BMP files and arrays of 0x00RRGGBB pixels, top row first, without using GDI.
 * DecodeBmp works through the header, colour masks, colour table and pixels in that order,
 * comparing each part with the bytes present before reading it, and reports bad input by throwing
 * through Fail. EncodeBmp goes the other way, taking a table from its caller or from
 * MakeColorTable and finding indexes with IndexMapper. Both treat a bit count of 15 as 16-bit
 * pixels in 5-5-5 layout and 16 as another layout, so the value must survive between loading and
 * saving.
 */
#include "vcl/BmpFormat.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "vcl/SysUtils.h"

namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

[[noreturn]] void Fail(const std::string& what) { throw EInvalidGraphic("Bitmap image is not valid: " + what); }

// Reads byte by byte because header fields may be unaligned and the file is little-endian on any
// machine. Callers check the bounds.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  // The casts come before the shifts, since a byte of 0x80 or more shifted by 24 would overflow a
  // signed int.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, and 151 / 32 * 4 gives 16 bytes.
size_t RowBytes(int64_t width, int bits) { return static_cast<size_t>((width * bits + 31) / 32 * 4); }

// One colour channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  // Finds the mask's lowest set bit and the largest value it can hold: 0x07E0 gives shift 5 and
  // max 63. A zero mask returns at once, as the search would find no set bit to stop at.
  explicit Channel(uint32_t m) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1) == 0) ++shift;
    max = mask >> shift;
  }
  uint32_t Of(uint32_t value) const {
    if (max == 0) return 0;
    // 64 bits keep the product from overflowing for wide masks. Adding max / 2 rounds to the
    // nearest: 16 of 31 becomes (4080 + 15) / 31 = 132, and 31 becomes 255.
    uint64_t v = (value & mask) >> shift;
    return static_cast<uint32_t>((v * 255 + max / 2) / max);
  }
};

// The squared distance is enough for comparing, and its largest value, 3 * 255 * 255 = 195075,
// fits easily.
uint32_t Distance(uint32_t a, uint32_t b) {
  int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
  int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
  int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
  return static_cast<uint32_t>(dr * dr + dg * dg + db * db);
}

// Maps pixels to indexes of a colour table (exact colour, or the nearest).
class IndexMapper {
 public:
  // Keeps a reference, so the table must outlive the mapper and stay unchanged, or cached indexes
  // go stale.
  explicit IndexMapper(const std::vector<uint32_t>& table) : FTable(table) {}
  // The table is searched once per distinct colour and the answer cached. On a tie the lower index
  // wins because the comparison is strict. The index fits a byte as long as the table has at most
  // 256 entries.
  uint8_t IndexOf(uint32_t pixel) {
    pixel &= 0xFFFFFF;
    auto it = FCache.find(pixel);
    if (it != FCache.end()) return it->second;
    size_t best = 0;
    uint32_t bestDistance = UINT32_MAX;
    for (size_t i = 0; i < FTable.size(); ++i) {
      uint32_t d = Distance(pixel, FTable[i]);
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
        if (d == 0) break;
      }
    }
    uint8_t index = static_cast<uint8_t>(best);
    FCache.emplace(pixel, index);
    return index;
  }

 private:
  const std::vector<uint32_t>& FTable;
  std::unordered_map<uint32_t, uint8_t> FCache;
};

}  // namespace

// Either order of black and white passes, as does a table with just one of them.
bool TBmpPicture::IsMonochrome() const {
  if (BitCount != 1) return false;
  for (uint32_t c : ColorTable)
    if ((c & 0xFFFFFF) != 0 && (c & 0xFFFFFF) != 0xFFFFFF) return false;
  return true;
}

TBmpPicture DecodeBmp(const uint8_t* data, size_t size, size_t* consumed) {
  // The extra 4 bytes cover the header size field, which is read before the header's kind is
  // known.
  if (size < kFileHeaderSize + 4)
    Fail("the file header is truncated (" + std::to_string(size) + " bytes)");
  if (data[0] != 'B' || data[1] != 'M') Fail("no 'BM' signature at byte 0");
  const uint32_t offBits = U32(data + 10);
  const uint32_t headerSize = U32(data + kFileHeaderSize);
  const uint8_t* h = data + kFileHeaderSize;

  TBmpPicture pic;
  int64_t height = 0;
  uint32_t compression = kBiRgb;
  uint32_t colorsUsed = 0;
  bool core = false;
  // This header has unsigned 16-bit sizes and no compression field, so such files are bottom-up
  // and uncompressed.
  if (headerSize == 12) {
    if (size < kFileHeaderSize + 12) Fail("the bitmap header at byte 14 is truncated");
    core = true;
    pic.Width = U16(h + 4);
    height = U16(h + 6);
    pic.BitCount = U16(h + 10);
  } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 64 || headerSize == 108 ||
             headerSize == 124) {
    if (size < kFileHeaderSize + headerSize)
      Fail("the bitmap header at byte 14 is truncated (" + std::to_string(headerSize) + " bytes expected)");
    // The accepted longer headers begin with the same 40-byte layout, so these offsets serve them
    // too.
    pic.Width = I32(h + 4);
    height = I32(h + 8);
    pic.BitCount = U16(h + 14);
    compression = U32(h + 16);
    colorsUsed = U32(h + 32);
  } else {
    Fail("unknown bitmap header size " + std::to_string(headerSize) + " at byte 14");
  }

  const bool topDown = height < 0;
  // Height is held in 64 bits so that negating the smallest 32-bit value does not overflow.
  if (topDown) height = -height;
  if (pic.Width <= 0 || height <= 0)
    Fail("impossible size " + std::to_string(pic.Width) + " x " + std::to_string(height));
  if (pic.Width > 65535 || height > 65535 || int64_t(pic.Width) * height > kMaxPicturePixels)
    Fail("size " + std::to_string(pic.Width) + " x " + std::to_string(height) + " is too large");
  pic.Height = static_cast<int32_t>(height);

  const int bits = pic.BitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    Fail("unsupported bit count " + std::to_string(bits));
  if (compression == kBiRle8 || compression == kBiRle4) Fail("run-length compressed bitmaps are not supported");
  if (compression != kBiRgb && !(compression == kBiBitfields && (bits == 16 || bits == 32)))
    Fail("unsupported compression " + std::to_string(compression));

  size_t tableStart = kFileHeaderSize + headerSize;
  uint32_t masks[3] = {0, 0, 0};
  if (bits == 16) {
    masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  } else if (bits == 32) {
    masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  }
  if (compression == kBiBitfields) {
    // The masks sit at byte 14 + 40 = 54 either way. After a 40-byte header they are extra data
    // and push the colour table back by 12 bytes; in longer headers they are part of the header.
    size_t maskAt = kFileHeaderSize + kInfoHeaderSize;
    if (headerSize == kInfoHeaderSize) tableStart += 12;
    if (size < maskAt + 12) Fail("the colour masks at byte " + std::to_string(maskAt) + " are truncated");
    for (int i = 0; i < 3; ++i) masks[i] = U32(data + maskAt + 4 * i);
  }

  const size_t entrySize = core ? 3 : 4;
  size_t entries = 0;
  if (bits <= 8) {
    size_t full = size_t(1) << bits;
    // Zero means a full table, and a larger count is cut to full. At 4 bits, 0 and 300 both give
    // 16 entries, while 10 gives 10.
    entries = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
  }
  const size_t tableEnd = tableStart + entries * entrySize;
  if (tableEnd > size) Fail("the colour table at byte " + std::to_string(tableStart) + " is truncated");
  pic.ColorTable.resize(entries);
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* q = data + tableStart + i * entrySize;
    pic.ColorTable[i] = (uint32_t(q[2]) << 16) | (uint32_t(q[1]) << 8) | q[0];
  }

  // The pixel data starts where the file header says, when that is sane.
  size_t pixelsAt = offBits >= tableEnd && offBits != 0 ? offBits : tableEnd;
  const size_t stride = RowBytes(pic.Width, bits);
  const size_t lastRow = (size_t(pic.Width) * bits + 7) / 8;  // writers may leave out its padding
  // The last row may lack its padding: 5 x 2 pixels at 24 bits need 16 + 15 = 31 bytes, not 32.
  const size_t needed = stride * (size_t(pic.Height) - 1) + lastRow;
  // The first test keeps the subtraction from wrapping below zero. Both come before the pixel
  // array is allocated.
  if (pixelsAt > size || size - pixelsAt < needed)
    Fail("the pixel data at byte " + std::to_string(pixelsAt) + " is truncated (" + std::to_string(needed) +
         " bytes needed, " + std::to_string(pixelsAt > size ? 0 : size - pixelsAt) + " present)");

  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  pic.Pixels.resize(size_t(pic.Width) * size_t(pic.Height));
  for (int32_t scan = 0; scan < pic.Height; ++scan) {
    const uint8_t* line = data + pixelsAt + stride * size_t(scan);
    // Bottom-up files store the last row first: with height 3, scan 0 fills row 2.
    int32_t row = topDown ? scan : pic.Height - 1 - scan;
    uint32_t* out = pic.Pixels.data() + size_t(row) * size_t(pic.Width);
    for (int32_t x = 0; x < pic.Width; ++x) {
      uint32_t pixel = 0;
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          size_t bit = size_t(x) * bits;
          // The leftmost pixel is in the high bits: at 4 bits, x = 2 takes the upper half of byte
          // 1 and x = 3 the lower.
          unsigned index = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
          // A short table can leave indexes without an entry; those pixels become black.
          pixel = index < entries ? pic.ColorTable[index] : 0;
          break;
        }
        case 16: {
          uint32_t v = U16(line + 2 * size_t(x));
          pixel = (red.Of(v) << 16) | (green.Of(v) << 8) | blue.Of(v);
          break;
        }
        case 24: {
          const uint8_t* p = line + 3 * size_t(x);
          pixel = (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
          break;
        }
        default: {
          uint32_t v = U32(line + 4 * size_t(x));
          pixel = compression == kBiBitfields ? (red.Of(v) << 16) | (green.Of(v) << 8) | blue.Of(v) : v & 0xFFFFFF;
          break;
        }
      }
      out[x] = pixel;
    }
  }
  // Marks 5-5-5 pixels, whether by default or by explicit masks, so that they are saved in that
  // layout again. The rows were measured with the copy in bits, which stays 16.
  if (bits == 16 && masks[0] == 0x7C00 && masks[1] == 0x03E0 && masks[2] == 0x001F) pic.BitCount = 15;
  // Counts the last row's padding when it is there, and otherwise stops at the end of the data.
  if (consumed != nullptr) *consumed = pixelsAt + std::min(stride * size_t(pic.Height), size - pixelsAt);
  return pic;
}

// Returns the picture's own colours when they fit the depth, and otherwise a fixed palette.
// bitCount is expected to be 1, 4 or 8.
std::vector<uint32_t> MakeColorTable(int bitCount, const std::vector<uint32_t>& pixels) {
  const size_t limit = size_t(1) << bitCount;
  std::vector<uint32_t> own;
  std::unordered_map<uint32_t, bool> seen;
  for (uint32_t p : pixels) {
    p &= 0xFFFFFF;
    if (seen.emplace(p, true).second) {
      own.push_back(p);
      // One colour over the limit settles the matter, so the remaining pixels need no look.
      if (own.size() > limit) break;
    }
  }
  if (own.size() <= limit) {
    // Sorting makes the table independent of where the colours appear in the picture.
    std::sort(own.begin(), own.end());  // black first, white last
    return own;
  }
  if (bitCount == 1) return {0x000000, 0xFFFFFF};
  if (bitCount == 4)
    return {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::vector<uint32_t> table;
  // Six levels per channel in steps of 51, from 0 to 255, give 216 colours; the 40 greys below
  // bring the table to 256.
  for (uint32_t r = 0; r < 6; ++r)
    for (uint32_t g = 0; g < 6; ++g)
      for (uint32_t b = 0; b < 6; ++b) table.push_back((r * 51 << 16) | (g * 51 << 8) | (b * 51));
  for (uint32_t i = 1; i <= 40; ++i) {
    // The greys run from 6 to 248, leaving pure black and white to the colour cube.
    uint32_t v = i * 255 / 41;
    table.push_back((v << 16) | (v << 8) | v);
  }
  return table;
}

// Expects width * height pixels, top row first, and returns the complete file.
std::vector<uint8_t> EncodeBmp(int32_t width, int32_t height, int bitCount, const std::vector<uint32_t>& pixels,
                               const std::vector<uint32_t>& colorTable) {
  const int bits = bitCount == 15 ? 16 : bitCount;
  const bool indexed = bits <= 8;
  // Uncompressed 16-bit pixels are read as 5-5-5, so 5-6-5 has to be written with explicit masks.
  const bool bitfields = bitCount == 16;
  std::vector<uint32_t> table;
  if (indexed) {
    table = colorTable.empty() ? MakeColorTable(bits, pixels) : colorTable;
    // Cutting an oversized table keeps the indexes within the bits a pixel has.
    if (table.size() > (size_t(1) << bits)) table.resize(size_t(1) << bits);
  }
  const size_t stride = RowBytes(width, bits);
  const size_t imageSize = stride * size_t(height);
  // An 8-bit picture with 256 colours has its pixels at 14 + 40 + 1024 = 1078.
  const size_t offBits = kFileHeaderSize + kInfoHeaderSize + (bitfields ? 12 : 0) + table.size() * 4;

  std::vector<uint8_t> out;
  out.reserve(offBits + imageSize);
  // Low byte first, this comes out as the letters 'B' and 'M' that DecodeBmp looks for.
  Put16(out, 0x4D42);
  Put32(out, static_cast<uint32_t>(offBits + imageSize));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(offBits));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<uint32_t>(width));
  // A positive height declares the rows bottom-up, matching the order of the loop below.
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(bits));
  Put32(out, bitfields ? kBiBitfields : kBiRgb);
  Put32(out, static_cast<uint32_t>(imageSize));
  Put32(out, 0);
  Put32(out, 0);
  // States the real number of entries, so a reader does not assume a full table when there are
  // fewer.
  Put32(out, static_cast<uint32_t>(table.size()));
  Put32(out, 0);
  if (bitfields) {
    Put32(out, 0xF800);
    Put32(out, 0x07E0);
    Put32(out, 0x001F);
  }
  for (uint32_t c : table) Put32(out, c & 0xFFFFFF);

  IndexMapper mapper(table);
  const size_t rowStart = out.size();
  // The zeros serve as row padding and as the blank bytes that packed indexes are ORed into. The
  // vector does not grow after this, so pointers into it stay valid.
  out.resize(rowStart + imageSize, 0);
  for (int32_t scan = 0; scan < height; ++scan) {
    uint8_t* line = out.data() + rowStart + stride * size_t(scan);
    const uint32_t* in = pixels.data() + size_t(height - 1 - scan) * size_t(width);
    for (int32_t x = 0; x < width; ++x) {
      uint32_t p = in[x] & 0xFFFFFF;
      uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Switches on bitCount, not bits, because 15 and 16 share a width but not a layout.
      switch (bitCount) {
        case 1:
        case 4:
        case 8: {
          size_t bit = size_t(x) * bits;
          // Pixels sharing a byte are merged: at 1 bit, x = 10 lands in byte 1 shifted left by 5.
          line[bit / 8] |= static_cast<uint8_t>(mapper.IndexOf(p) << (8 - bits - bit % 8));
          break;
        }
        case 15: {
          // Drops the low 3 bits of each channel: 255, 128, 0 becomes 31, 16, 0, which packs to
          // 0x7E00.
          uint16_t v = static_cast<uint16_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
          line[2 * x] = static_cast<uint8_t>(v), line[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        }
        case 16: {
          // Green keeps 6 bits here: 255, 128, 0 becomes 31, 32, 0, which packs to 0xFC00.
          uint16_t v = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
          line[2 * x] = static_cast<uint8_t>(v), line[2 * x + 1] = static_cast<uint8_t>(v >> 8);
          break;
        }
        case 24:
          // The file stores blue first, then green and red.
          line[3 * x] = static_cast<uint8_t>(b), line[3 * x + 1] = static_cast<uint8_t>(g);
          line[3 * x + 2] = static_cast<uint8_t>(r);
          break;
        default:
          line[4 * x] = static_cast<uint8_t>(b), line[4 * x + 1] = static_cast<uint8_t>(g);
          line[4 * x + 2] = static_cast<uint8_t>(r), line[4 * x + 3] = 0;
          break;
      }
    }
  }
  return out;
}
