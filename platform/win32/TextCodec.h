// Internal: the characters of an 8-bit string. A string that is valid UTF-8
// and has bytes of 0x80 or more is read as UTF-8; any other string is read
// in the single-byte code page of the font's charset (1251 for
// RUSSIAN_CHARSET, 1252 for everything else).
#pragma once

#include <string>

namespace Gdi {

std::u32string DecodeText(const char* text, size_t length, unsigned char charset);

}  // namespace Gdi
