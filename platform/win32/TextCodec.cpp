// Decoding 8-bit strings into characters.
#include "win32/TextCodec.h"

#include "win32/WinGdi.h"

namespace Gdi {
namespace {

// Code page 1252, bytes 0x80..0x9F (0 where undefined: taken as the byte).
const char16_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code page 1251, bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F.
const char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Returns true only when the bytes are well-formed UTF-8 and at least one is 0x80 or more. Plain
// ASCII therefore returns false although out is filled, and after a failure out may hold the
// characters decoded so far.
bool DecodeUtf8(const unsigned char* s, size_t n, std::u32string& out) {
  bool high = false;
  out.clear();
  out.reserve(n);
  for (size_t i = 0; i < n;) {
    unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    high = true;
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= n) return false;
      unsigned char cc = s[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC starts as 0x02, becomes 0x82, then 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values above 0x10FFFF. C0 80 gives 0, below the
    // two-byte minimum of 0x80, so the whole string falls back to a code page.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return high;
}

}  // namespace

std::u32string DecodeText(const char* text, size_t length, unsigned char charset) {
  std::u32string out;
  if (!text || length == 0) return out;
  const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
  // False also covers pure ASCII, which the loop below copies unchanged for either code page.
  if (DecodeUtf8(s, length, out)) return out;
  out.clear();
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = s[i];
    char32_t cp = c;
    if (charset == RUSSIAN_CHARSET && c >= 0x80) {
      // The Cyrillic letters are one unbroken run, so 0xE0 becomes 0x0410 + 0x20 = U+0430; lower
      // bytes index the table from 0x80.
      cp = c >= 0xC0 ? 0x0410 + (c - 0xC0) : kCp1251High[c - 0x80];
      // Byte 0x98 has a 0 in the table and stays U+0098.
      if (!cp) cp = c;
    } else if (c >= 0x80 && c < 0xA0) {
      cp = kCp1252High[c - 0x80];
      if (!cp) cp = c;
    }
    out.push_back(cp);
  }
  return out;
}

}  // namespace Gdi
