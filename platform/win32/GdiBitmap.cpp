// Bitmaps: creation, bits in and out (device-dependent and DIB forms) and
// direct pixel access.
#include "win32/GdiBitmap.h"

#include <cstring>

#include "win32/GdiDc.h"
#include "win32/GdiDib.h"

namespace Gdi {

// Creates bitmaps and moves pixels between their storage, one 32-bit value per pixel, and the
// packed layouts of device-dependent bitmaps and DIBs. New bitmaps start here zeroed and top-down;
// sizes that are not positive or exceed the pixel limit are refused, with the product taken in 64
// bits so it cannot overflow first. Later code reaches pixels through base and stride, which lets
// CreateDIBSection turn the row order round without the readers noticing. Zero-sized requests get
// the stock bitmap instead, which SetDIBits and SetBitmapBits refuse to change.
std::pair<HBITMAP, BitmapObj*> NewBitmap(int width, int height, bool monochrome) {
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxBitmapPixels) return {nullptr, nullptr};
  auto [h, bm] = Create<BitmapObj>();
  if (!bm) return {nullptr, nullptr};
  bm->width = width;
  bm->height = height;
  bm->monochrome = monochrome;
  bm->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  bm->base = bm->pixels.data();
  bm->stride = width;
  return {static_cast<HBITMAP>(h), bm};
}

// The view points into the bitmap's own memory, so it must not be used after the bitmap is
// deleted. On failure the view is left untouched.
bool LockPixels(HBITMAP bitmap, PixelView& view) {
  BitmapObj* bm = Lookup<BitmapObj>(bitmap);
  if (!bm) return false;
  view.base = bm->base;
  view.stride = bm->stride;
  view.width = bm->width;
  view.height = bm->height;
  view.monochrome = bm->monochrome;
  return true;
}

namespace {

// Bytes per row of a device-dependent bitmap's bits (rows padded to 16 bits).
size_t DdbStride(int width, int bitCount) { return ((static_cast<size_t>(width) * bitCount + 15) / 16) * 2; }

void ReadDdbBits(BitmapObj& bm, const uint8_t* bits, size_t size, int bitCount) {
  size_t stride = DdbStride(bm.width, bitCount);
  for (int y = 0; y < bm.height; ++y) {
    // Stops at the first row the buffer does not hold completely; that row and those after it keep
    // their old pixels.
    if ((y + 1) * stride > size) break;
    const uint8_t* line = bits + y * stride;
    uint32_t* row = bm.Row(y);
    for (int x = 0; x < bm.width; ++x) {
      if (bitCount == 1) {
        // The highest bit is the leftmost pixel: x = 10 tests mask 0x20 in byte 1.
        row[x] = (line[x >> 3] & (0x80 >> (x & 7))) ? 0xFFFFFFu : 0u;
      } else if (bitCount == 24) {
        const uint8_t* p = line + 3 * x;
        // Bytes are stored blue, green, red: 0x10, 0x20, 0x30 become the pixel 0x302010.
        row[x] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
      } else {
        const uint8_t* p = line + 4 * x;
        row[x] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
      }
    }
  }
}

// Fails only for an invalid DC. Monochrome is reported just for a memory DC with a monochrome
// bitmap, so a screen DC gives colour.
bool ColourFormatOf(HDC hdc, bool& monochrome) {
  DcObj* dc = Lookup<DcObj>(hdc);
  if (!dc) return false;
  BitmapObj* bm = SurfaceOf(dc);
  monochrome = dc->memory && bm && bm->monochrome;
  return true;
}

}  // namespace
}  // namespace Gdi

using namespace Gdi;

HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  bool mono = false;
  if (!ColourFormatOf(hdc, mono)) return nullptr;
  if (cx == 0 || cy == 0) return StockBitmap();
  return NewBitmap(cx, cy, mono).first;
}

HBITMAP CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
  if (nWidth < 0 || nHeight < 0 || nPlanes != 1 || nBitCount > 32) return nullptr;
  if (nWidth == 0 || nHeight == 0) return StockBitmap();
  bool mono = nBitCount <= 1;
  auto [h, bm] = NewBitmap(nWidth, nHeight, mono);
  if (!bm) return nullptr;
  if (lpBits && (mono || nBitCount == 24 || nBitCount == 32)) {
    int bits = mono ? 1 : static_cast<int>(nBitCount);
    ReadDdbBits(*bm, static_cast<const uint8_t*>(lpBits), DdbStride(nWidth, bits) * nHeight, bits);
  }
  return h;
}

HBITMAP CreateBitmapIndirect(const BITMAP* pbm) {
  if (!pbm) return nullptr;
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, void*, DWORD) {
  // Cleared first, so that a failed call leaves the caller with null and not an old pointer.
  if (ppvBits) *ppvBits = nullptr;
  DibLayout l;
  if (!ParseDibHeader(pbmi, usage, l) || l.bitCount != 32 || pbmi->bmiHeader.biCompression != BI_RGB) return nullptr;
  auto [h, bm] = NewBitmap(l.width, l.height, false);
  if (!bm) return nullptr;
  bm->dibSection = true;
  if (!l.topDown) {
    // In a bottom-up section the first row in memory is the bottom one. The base therefore points
    // at the last row and the stride runs backwards: for 4 x 3 pixels the base is at pixel 8 and
    // the stride is -4.
    bm->base = bm->pixels.data() + static_cast<size_t>(l.height - 1) * l.width;
    bm->stride = -static_cast<ptrdiff_t>(l.width);
  }
  // The caller gets the start of the memory in either order, not the base. Writes through it
  // change the bitmap directly.
  if (ppvBits) *ppvBits = bm->pixels.data();
  return h;
}

int SetDIBits(HDC, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits, const BITMAPINFO* lpbmi, UINT ColorUse) {
  BitmapObj* bm = Lookup<BitmapObj>(hbm);
  DibLayout l;
  if (!bm || !lpBits || !ParseDibHeader(lpbmi, ColorUse, l)) return 0;
  if (bm->stock) return 0;
  std::vector<uint32_t> line(static_cast<size_t>(l.width));
  const uint8_t* bits = static_cast<const uint8_t*>(lpBits);
  int done = 0;
  for (UINT i = 0; i < cLines; ++i) {
    int scan = static_cast<int>(start + i);
    // Scans past the height in the header are not read, so the result can be smaller than cLines.
    if (scan >= l.height) break;
    int y = l.RowOfScan(scan);
    DecodeScanLine(l, bits + i * l.stride, line.data());
    // A scan that falls below the bitmap is skipped but still counted as done.
    if (y < bm->height) {
      uint32_t* row = bm->Row(y);
      int w = std::min(l.width, bm->width);
      for (int x = 0; x < w; ++x) row[x] = TargetPixel(bm->monochrome, ColorRefFromPixel(line[x]));
    }
    ++done;
  }
  return done;
}

int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT) {
  BitmapObj* bm = Lookup<BitmapObj>(hbm);
  if (!bm || !lpbmi || !Lookup<DcObj>(hdc)) return 0;
  BITMAPINFOHEADER& h = lpbmi->bmiHeader;
  if (h.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  // A null buffer with a bit count of 0 is a query: it fills in the header with the bitmap's
  // format and copies nothing.
  if (!lpvBits && h.biBitCount == 0) {
    h.biWidth = bm->width;
    h.biHeight = bm->height;
    h.biPlanes = 1;
    h.biBitCount = bm->monochrome ? 1 : 32;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(DibStride(bm->width, h.biBitCount) * bm->height);
    h.biClrUsed = 0;
    return bm->height;
  }
  int bitCount = h.biBitCount;
  if (bitCount != 1 && bitCount != 24 && bitCount != 32) return 0;
  if (h.biCompression != BI_RGB) return 0;
  h.biWidth = h.biWidth ? h.biWidth : bm->width;
  if (h.biWidth != bm->width) h.biWidth = bm->width;
  // The sign of the height passed in selects the row order and is kept when the real height is
  // written back.
  bool topDown = h.biHeight < 0;
  int height = bm->height;
  h.biHeight = topDown ? -height : height;
  h.biPlanes = 1;
  h.biSizeImage = static_cast<DWORD>(DibStride(bm->width, bitCount) * height);
  if (bitCount == 1) {
    // A 1-bit result needs two palette entries, black and white. BITMAPINFO declares only one, so
    // the caller must provide room for the second.
    lpbmi->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
    (&lpbmi->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
  }
  // With a bit count but no buffer, the header and palette are filled in and the height is
  // returned.
  if (!lpvBits) return height;
  size_t stride = DibStride(bm->width, bitCount);
  uint8_t* out = static_cast<uint8_t*>(lpvBits);
  int done = 0;
  for (UINT i = 0; i < cLines; ++i) {
    int scan = static_cast<int>(start + i);
    if (scan >= height) break;
    // Scan 0 of a bottom-up DIB is the lowest row: with a height of 10 it reads row 9.
    int y = topDown ? scan : height - 1 - scan;
    EncodeScanLine(bitCount, bm->width, bm->Row(y), out + i * stride);
    ++done;
  }
  return done;
}

HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit, const void* pjBits, const BITMAPINFO* pbmi,
                       UINT iUsage) {
  if (!pbmih) return nullptr;
  // Only the size is taken from this header; the row order of the initial bits comes from pbmi.
  int height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
  HBITMAP h = CreateCompatibleBitmap(hdc, pbmih->biWidth, height);
  if (!h) return nullptr;
  if ((flInit & CBM_INIT) && pjBits && pbmi) SetDIBits(hdc, h, 0, static_cast<UINT>(height), pjBits, pbmi, iUsage);
  return h;
}

LONG GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits) {
  BitmapObj* bm = Lookup<BitmapObj>(hbit);
  if (!bm || cb < 0) return 0;
  int bits = bm->monochrome ? 1 : 32;
  size_t stride = ((static_cast<size_t>(bm->width) * bits + 15) / 16) * 2;
  size_t total = stride * bm->height;
  // A null buffer asks for the size needed.
  if (!lpvBits) return static_cast<LONG>(total);
  size_t limit = std::min(total, static_cast<size_t>(cb));
  uint8_t* out = static_cast<uint8_t*>(lpvBits);
  // The monochrome branch only sets bits, so the buffer must start at zero.
  std::memset(out, 0, limit);
  // Only complete rows are copied. For 3 pixels at 32 bits a row takes 12 bytes, so a 30-byte
  // limit on a larger bitmap gives two rows and 6 zero bytes.
  for (int y = 0; y < bm->height && (y + 1) * stride <= limit; ++y) {
    const uint32_t* row = bm->Row(y);
    uint8_t* line = out + y * stride;
    for (int x = 0; x < bm->width; ++x) {
      if (bits == 1) {
        if (row[x]) line[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
      } else {
        std::memcpy(line + 4 * x, &row[x], 4);
      }
    }
  }
  return static_cast<LONG>(limit);
}

LONG SetBitmapBits(HBITMAP hbm, DWORD cb, const void* pvBits) {
  BitmapObj* bm = Lookup<BitmapObj>(hbm);
  // The stock bitmap is handed out for many requests, so a write to it would show up for its other
  // users.
  if (!bm || !pvBits || bm->stock) return 0;
  int bits = bm->monochrome ? 1 : 32;
  ReadDdbBits(*bm, static_cast<const uint8_t*>(pvBits), cb, bits);
  return static_cast<LONG>(cb);
}
