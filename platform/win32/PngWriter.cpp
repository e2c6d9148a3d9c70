// PNG output through libpng.
#include "win32/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace Gdi {

bool WritePng(const BitmapObj& bm, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  // Allocated before setjmp, so a longjmp out of libpng does not skip its construction or
  // destructor.
  std::vector<png_byte> row(static_cast<size_t>(bm.width) * 3);
  // With no error handlers given, libpng reports a failure in the calls below by jumping back
  // here, where the file and its structures are released.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bm.width), static_cast<png_uint_32>(bm.height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bm.height; ++y) {
    const uint32_t* in = bm.Row(y);
    for (int x = 0; x < bm.width; ++x) {
      // Pixels hold red in bits 16 to 23: 0x336699 is written as bytes 33, 66, 99.
      row[3 * x] = static_cast<png_byte>(in[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(in[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a full disk may show up only here.
  return std::fclose(file) == 0;
}

}  // namespace Gdi
