/*
 * Turns an image list's binary data into a header with decoded bitmaps, and back.
 * DecodeImageListStream refuses bad header fields before it decodes a bitmap, then finds the mask
 * by the number of bytes the first bitmap used. EncodeImageListStream writes the fields in the
 * order they are read, so the two must change together; it does not check its input.
 */
#include "vcl/ImageListStream.h"

#include <algorithm>
#include <string>

#include "vcl/SysUtils.h"

namespace {

constexpr size_t kHeaderSize = 28;

[[noreturn]] void Fail(const std::string& what) { throw EReadError("Image list data is not valid: " + what); }

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The high half is widened before the shift, since a value from 0x8000 up would otherwise run into
// the sign bit of an int.
uint32_t U32(const uint8_t* p) { return uint32_t(U16(p)) | (uint32_t(U16(p + 2)) << 16); }

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Needs at <= size, or the remaining length wraps round. A decoder error is raised again as
// EReadError with the bitmap's name and position.
TBmpPicture DecodePicture(const uint8_t* data, size_t size, size_t at, const char* what, size_t& consumed) {
  try {
    return DecodeBmp(data + at, size - at, &consumed);
  } catch (const EInvalidGraphic& e) {
    Fail(std::string(what) + " at byte " + std::to_string(at) + ": " + e.Message());
  }
}

}  // namespace

TImageListStreamData DecodeImageListStream(const uint8_t* data, size_t size) {
  TImageListStreamData r;
  TImageListHeader& h = r.Header;
  if (size < kHeaderSize)
    Fail("the header is truncated (" + std::to_string(size) + " of " + std::to_string(kHeaderSize) + " bytes)");
  h.Magic = U16(data);
  if (h.Magic != kImageListMagic) Fail("no 'IL' signature at byte 0");
  h.Version = U16(data + 2);
  if (h.Version != kImageListVersion) Fail("unsupported version $" + IntToHex(h.Version, 4));
  h.Count = U16(data + 4);
  h.Allocated = U16(data + 6);
  h.Grow = U16(data + 8);
  h.Cx = U16(data + 10);
  h.Cy = U16(data + 12);
  h.BkColor = U32(data + 14);
  h.Flags = U16(data + 18);
  for (int i = 0; i < 4; ++i) h.Overlays[i] = static_cast<int16_t>(U16(data + 20 + 2 * i));
  // Zero is refused because both sizes are divisors below. The area limit is inclusive: 4096 x
  // 4096 is exactly 1 << 24 and passes.
  if (h.Cx == 0 || h.Cy == 0 || h.Cx > 32767 || h.Cy > 32767 || int64_t(h.Cx) * h.Cy > (int64_t(1) << 24))
    Fail("impossible image size " + std::to_string(h.Cx) + " x " + std::to_string(h.Cy));
  if (h.Count > 32767) Fail("impossible image count " + std::to_string(h.Count));

  size_t imagesSize = 0;
  r.Images = DecodePicture(data, size, kHeaderSize, "the image bitmap", imagesSize);
  const int64_t columns = r.Images.Width / h.Cx;
  const int64_t rows = r.Images.Height / h.Cy;
  // Whole cells count: a 70 x 32 bitmap with 16 x 16 images holds 4 * 2 = 8, so a count of 9
  // fails.
  if (h.Count > 0 && (columns == 0 || columns * rows < h.Count))
    Fail("the image bitmap (" + std::to_string(r.Images.Width) + " x " + std::to_string(r.Images.Height) +
         ") cannot hold " + std::to_string(h.Count) + " images of " + std::to_string(h.Cx) + " x " +
         std::to_string(h.Cy));
  r.Consumed = kHeaderSize + imagesSize;
  if (h.Flags & ILC_MASK) {
    size_t maskSize = 0;
    r.Mask = DecodePicture(data, size, r.Consumed, "the mask bitmap", maskSize);
    r.HasMask = true;
    // The mask needs just the rows in use, rounded up: 5 images in 4 columns take (5 + 3) / 4 = 2.
    // The divisor is kept at 1 or more because an empty list's bitmap may be narrower than one
    // image.
    if (r.Mask.Width < columns * h.Cx || r.Mask.Height < (h.Count + columns - 1) / std::max<int64_t>(columns, 1) * h.Cy)
      Fail("the mask bitmap (" + std::to_string(r.Mask.Width) + " x " + std::to_string(r.Mask.Height) +
           ") is smaller than the image bitmap");
    r.Consumed += maskSize;
  }
  return r;
}

std::vector<uint8_t> EncodeImageListStream(const TImageListHeader& h, const TBmpPicture& images,
                                           const TBmpPicture& mask) {
  std::vector<uint8_t> out;
  Put16(out, h.Magic);
  Put16(out, h.Version);
  Put16(out, h.Count);
  Put16(out, h.Allocated);
  Put16(out, h.Grow);
  Put16(out, h.Cx);
  Put16(out, h.Cy);
  Put16(out, static_cast<uint16_t>(h.BkColor));
  Put16(out, static_cast<uint16_t>(h.BkColor >> 16));
  Put16(out, h.Flags);
  for (int16_t o : h.Overlays) Put16(out, static_cast<uint16_t>(o));
  std::vector<uint8_t> bmp = EncodeBmp(images.Width, images.Height, 32, images.Pixels, {});
  out.insert(out.end(), bmp.begin(), bmp.end());
  if (h.Flags & ILC_MASK) {
    bmp = EncodeBmp(mask.Width, mask.Height, 1, mask.Pixels, {0x000000, 0xFFFFFF});
    out.insert(out.end(), bmp.begin(), bmp.end());
  }
  return out;
}
