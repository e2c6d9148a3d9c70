// Conversions between the string encodings that form files carry: 8-bit
// strings (taken as Latin-1, the first 256 code points), UTF-8 and UTF-16.
#pragma once

#include <string>
#include <string_view>

// Equal up to the case of ASCII letters (SameText without allocating).
bool SameAsciiText(std::string_view a, std::string_view b);
// True when every byte is below 128.
bool IsAsciiText(std::string_view s);
// True when s is well-formed UTF-8 (no overlong forms, surrogates or values
// above U+10FFFF).
bool IsValidUtf8(std::string_view s);
// Decodes well-formed UTF-8 into UTF-16; false (out unspecified) otherwise.
bool Utf8ToUtf16(std::string_view s, std::u16string& out);
// Encodes UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view s);
// Each byte as the code point of the same value.
std::u16string Latin1ToUtf16(std::string_view s);
std::string Latin1ToUtf8(std::string_view s);
