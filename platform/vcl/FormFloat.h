// Floating-point values of form files: the 10-byte extended format and the
// text forms the class library writes.
//
// Text forms (V is the value):
// - extended: fixed point with 16 significant digits and always 18 decimals
//   ("1.000000000000000000", "0.400000005960464500"). Where that would drop
//   significant digits (very small or large values) the scientific form of
//   the general format with 16 digits is used instead ("1.5E-20", "2E30"),
//   so no digits are lost.
// - single, date, double: the general format with 15 significant digits
//   ("0.5", "1E20", "1.5E-7"; scientific when V >= 1E15 or V < 1E-4). For a
//   double that 15 digits do not give back exactly, the shortest digit string
//   that does is used (up to 17 digits).
// Non-finite values have no text form; callers reject them.
#pragma once

#include <cstdint>
#include <string>

// The 80-bit extended format: 64-bit mantissa with explicit integer bit,
// 15-bit exponent (bias 16383), sign; little-endian.
void EncodeExtended(long double value, uint8_t bytes[10]);
long double DecodeExtended(const uint8_t bytes[10]);

std::string FormatExtendedText(long double value);
// The general format with 15 significant digits, as for a single.
std::string FormatSingleText(float value);
// The general format with 15 digits, or more when 15 do not give value back.
std::string FormatDoubleText(double value);
