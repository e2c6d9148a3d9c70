// The stream form of an image list, as form files store it in an image
// list's "Bitmap" property:
//
//   header (28 bytes, little-endian): magic 'I' 'L', version $0101,
//     count, allocated, grow, cx, cy (16 bits each), background colour
//     (32 bits, CLR_NONE $FFFFFFFF for none), flags (16 bits, ILC_MASK = 1),
//     four overlay indexes (16 bits each, -1 for none);
//   the images: a BMP file, images cx x cy laid out left to right in rows
//     of four (the bitmap's width divided by cx gives the columns);
//   the masks (when the flags have ILC_MASK): a BMP file of the same layout,
//     1 bit per pixel, white where the image is transparent.
//
// Bytes after the mask are ignored (some writers add padding). Errors raise
// EReadError naming the fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vcl/BmpFormat.h"

constexpr uint16_t kImageListMagic = 0x4C49;  // "IL"
constexpr uint16_t kImageListVersion = 0x0101;
constexpr uint16_t ILC_MASK = 0x0001;
constexpr uint16_t ILC_COLORDDB = 0x00FE;
constexpr uint32_t CLR_NONE = 0xFFFFFFFF;
constexpr uint32_t CLR_DEFAULT = 0xFF000000;
constexpr int kImageListColumns = 4;

struct TImageListHeader {
  uint16_t Magic = kImageListMagic;
  uint16_t Version = kImageListVersion;
  uint16_t Count = 0;
  uint16_t Allocated = 0;
  uint16_t Grow = 4;
  uint16_t Cx = 16;
  uint16_t Cy = 16;
  uint32_t BkColor = CLR_NONE;  // COLORREF or CLR_NONE
  uint16_t Flags = ILC_MASK | ILC_COLORDDB;
  int16_t Overlays[4] = {-1, -1, -1, -1};
};

struct TImageListStreamData {
  TImageListHeader Header;
  TBmpPicture Images;
  bool HasMask = false;
  TBmpPicture Mask;
  size_t Consumed = 0;  // bytes up to the end of the last bitmap
  // Columns of the image grid.
  int Columns() const { return Images.Width / Header.Cx; }
};

TImageListStreamData DecodeImageListStream(const uint8_t* Data, size_t Size);

// Writes the header, then Images (32 bits) and, with ILC_MASK in the
// header's flags, Mask (1 bit); both pictures hold the grid of images.
std::vector<uint8_t> EncodeImageListStream(const TImageListHeader& Header, const TBmpPicture& Images,
                                           const TBmpPicture& Mask);
