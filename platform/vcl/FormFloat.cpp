/*
 * Converts floating-point values to and from the 10-byte extended format and writes them as
 * decimal text. For text, ToDecimal does the only rounding and yields digits with a power of ten;
 * the layout helpers then pick fixed or scientific form from these and fill missing places with
 * zeros. Scientific needs at least one digit, so its callers sort out zero first. The byte
 * conversions work on the bits alone and share nothing with the text side.
 */
#include "vcl/FormFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A finite value as 0.DIGITS x 10^Exponent, rounded to some significant digits.
struct TDecimal {
  // -1250 is held as Negative, Digits "125" and Exponent 4, that is -0.125 x 10^4.
  bool Negative = false;
  std::string Digits;  // no trailing zeros; empty for zero
  int Exponent = 0;
};

template <class F>
TDecimal ToDecimal(F value, int precision) {
  TDecimal d;
  d.Negative = std::signbit(value);
  char buf[128];
  // Scientific notation has one digit before the point, hence precision - 1 digits after it.
  const auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific, precision - 1);
  std::string text(buf, res.ptr);
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] >= '0' && text[i] <= '9') d.Digits += text[i];
  // to_chars puts the point after the first digit, TDecimal before it, so the exponent grows by
  // one: 1.25e+03 gives 4.
  d.Exponent = std::atoi(text.c_str() + e + 1) + 1;
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits.empty()) d.Exponent = 0;
  return d;
}

std::string Scientific(const TDecimal& d) {
  std::string s = d.Negative ? "-" : "";
  s += d.Digits[0];
  if (d.Digits.size() > 1) s += "." + d.Digits.substr(1);
  // Undoes the shift made in ToDecimal: "125" with Exponent 4 gives "1.25E3".
  return s + "E" + std::to_string(d.Exponent - 1);
}

// The digit at place p (0 is the first digit) of 0.DIGITS x 10^Exponent,
// counted from the decimal point: place k >= 0 is the (k+1)-th digit after it.
char DigitAfterPoint(const TDecimal& d, int k) {
  // For 0.05 (Digits "5", Exponent -1) place 0 maps to index -1 and gives '0', place 1 maps to
  // index 0 and gives '5'.
  const int index = k + d.Exponent;
  return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[index] : '0';
}

std::string IntegerPart(const TDecimal& d) {
  if (d.Exponent <= 0) return "0";
  std::string s;
  for (int i = 0; i < d.Exponent; ++i) s += i < static_cast<int>(d.Digits.size()) ? d.Digits[i] : '0';
  return s;
}

std::string General(const TDecimal& d, int precision) {
  const std::string sign = d.Negative ? "-" : "";
  if (d.Digits.empty()) return sign + "0";
  // 0.0001 has Exponent -3 and stays fixed, 0.00001 has -4 and becomes "1E-5".
  if (d.Exponent > precision || d.Exponent < -3) return Scientific(d);
  std::string s = sign + IntegerPart(d);
  // A negative exponent adds places: 0.05 has 1 - (-1) = 2 decimals, 1.25 has 3 - 1 = 2.
  const int decimals = static_cast<int>(d.Digits.size()) - d.Exponent;
  if (decimals > 0) {
    s += '.';
    for (int k = 0; k < decimals; ++k) s += DigitAfterPoint(d, k);
  }
  return s;
}

}  // namespace

void EncodeExtended(long double value, uint8_t bytes[10]) {
  uint64_t mantissa = 0;
  int exponent = 0;  // biased
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    exponent = 0x7FFF, mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    exponent = 0x7FFF, mantissa = 0x8000000000000000ull;
  } else if (value != 0) {
    int e = 0;
    const long double m = std::frexp(std::fabs(value), &e);  // m in [0.5, 1)
    // 1.0 comes from frexp as 0.5 and e = 1, which gives the biased exponent 16383 and the
    // mantissa 2^63.
    exponent = e - 1 + 16383;
    int shift = 64;
    if (exponent <= 0) {  // denormal: exponent field 0 stands for 2^-16382
      // Each step below the normal range costs one mantissa bit. 2^-16383 reaches exponent 0 here,
      // so shift is 63 and the mantissa 2^62.
      shift += exponent - 1;
      exponent = 0;
    }
    mantissa = shift > 0 ? static_cast<uint64_t>(std::ldexp(m, shift)) : 0;
  }
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  const unsigned top = static_cast<unsigned>(exponent) | (negative ? 0x8000u : 0u);
  bytes[8] = static_cast<uint8_t>(top);
  bytes[9] = static_cast<uint8_t>(top >> 8);
}

long double DecodeExtended(const uint8_t bytes[10]) {
  uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= uint64_t(bytes[i]) << (8 * i);
  const unsigned top = bytes[8] | (unsigned(bytes[9]) << 8);
  const bool negative = (top & 0x8000) != 0;
  const int exponent = static_cast<int>(top & 0x7FFF);
  long double value;
  if (exponent == 0x7FFF) {
    // The shift drops the explicit integer bit, so the fraction alone tells infinity from NaN.
    value = (mantissa << 1) == 0 ? HUGE_VALL : std::nanl("");
  } else {
    // The mantissa is taken as a whole number, hence the extra 63: for 1.0 it is 2^63 times 2^-63.
    const int e = (exponent == 0 ? 1 : exponent) - 16383 - 63;
    value = std::ldexp(static_cast<long double>(mantissa), e);
  }
  return negative ? -value : value;
}

std::string FormatExtendedText(long double value) {
  constexpr int kPrecision = 16, kDecimals = 18;
  const TDecimal d = ToDecimal(value, kPrecision);
  const int lastPlace = d.Exponent - static_cast<int>(d.Digits.size());  // 10^lastPlace
  // 1.5E-20 has digits down to 10^-21, past the 18 decimals, so it goes scientific. Zero has no
  // digits and must take the fixed form.
  if (!d.Digits.empty() && (d.Exponent > kPrecision || lastPlace < -kDecimals)) return Scientific(d);
  std::string s = (d.Negative ? "-" : "") + IntegerPart(d) + ".";
  for (int k = 0; k < kDecimals; ++k) s += DigitAfterPoint(d, k);
  return s;
}

std::string FormatSingleText(float value) { return General(ToDecimal(static_cast<double>(value), 15), 15); }

std::string FormatDoubleText(double value) {
  for (int precision = 15; precision < 17; ++precision) {
    const std::string text = General(ToDecimal(value, precision), precision);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // The sign is compared too because -0.0 == 0.0.
    if (back == value && std::signbit(back) == std::signbit(value)) return text;
  }
  // 17 digits identify every double, so this needs no check.
  return General(ToDecimal(value, 17), 17);
}
