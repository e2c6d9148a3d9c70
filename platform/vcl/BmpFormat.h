// The BMP file format: decoding a file into 32-bit pixels and encoding
// pixels as a file, for TBitmap and the image-list stream.
//
// Pixels here are 0x00RRGGBB values (the byte order of a 32-bit DIB), top
// row first. Decoding accepts BITMAPCOREHEADER, BITMAPINFOHEADER and its
// longer versions; 1, 4, 8, 16, 24 and 32 bits per pixel; BI_RGB and
// BI_BITFIELDS; rows bottom-up or top-down. Run-length compressed files are
// refused. Every size is checked against the bytes present before anything
// is allocated; errors raise EInvalidGraphic with a message naming the
// fault and its byte offset in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Largest picture accepted, in pixels (as the GDI's limit).
constexpr int64_t kMaxPicturePixels = int64_t(1) << 26;

struct TBmpPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  int BitCount = 0;                  // as stored in the file; 15 for 16-bit 5-5-5 files
  std::vector<uint32_t> ColorTable;  // files of 1, 4 and 8 bits
  std::vector<uint32_t> Pixels;      // Width * Height, top row first
  // True for a 1-bit picture whose colours are black and white.
  bool IsMonochrome() const;
};

// Decodes the BMP file at Data (Size bytes available). Consumed, when
// given, receives the number of bytes the file occupies: its pixel data
// ends there, whatever its header's file size says.
TBmpPicture DecodeBmp(const uint8_t* Data, size_t Size, size_t* Consumed = nullptr);

// Encodes a bottom-up BI_RGB file (BI_BITFIELDS 5-6-5 for 16 bits) of
// BitCount 1, 4, 8, 15 (5-5-5 as 16 bits), 16, 24 or 32. For 1, 4 and 8
// bits ColorTable gives the colours (at most 2^BitCount); each pixel is
// written as its colour's index, or the nearest colour's.
std::vector<uint8_t> EncodeBmp(int32_t Width, int32_t Height, int BitCount, const std::vector<uint32_t>& Pixels,
                               const std::vector<uint32_t>& ColorTable);

// A colour table of at most 2^BitCount entries for the pixels: their own
// colours when few enough, otherwise a fixed table (the 16 standard colours
// for 4 bits, a 6x6x6 colour cube with 40 greys for 8 bits).
std::vector<uint32_t> MakeColorTable(int BitCount, const std::vector<uint32_t>& Pixels);
