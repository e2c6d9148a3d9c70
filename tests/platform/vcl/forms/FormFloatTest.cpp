/*
 * Checks the float conversions of form files: values to the stored 10-byte extended format and
 * back, and values to their decimal text. Tables drive the loops, so a new case is one more row.
 * Infinity and NaN are tested apart, by classification.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vcl/FormFloat.h"

namespace {

// Bytes appear in memory order, high digit first within each, so the little-endian exponent word
// 0x3FFF of 1.0 reads "FF3F" at the end.
std::string Hex(const uint8_t* b, int n) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string{digits[b[i] >> 4], digits[b[i] & 15]};
  return s;
}

struct ExtendedCase {
  long double value;
  const char* bytes;  // little-endian, as stored
};

TEST(FormFloatTest, ExtendedBytes) {
  const ExtendedCase cases[] = {
      {1.0L, "0000000000000080FF3F"},
      {-2.0L, "000000000000008000C0"},
      {0.5L, "0000000000000080FE3F"},
      {0.0L, "00000000000000000000"},
      {-0.0L, "00000000000000000080"},
      {0.1L, "CDCCCCCCCCCCCCCCFB3F"},
      {123456789.0L, "00000000A0A279EB1940"},
  };
  for (const ExtendedCase& c : cases) {
    uint8_t b[10];
    EncodeExtended(c.value, b);
    EXPECT_EQ(Hex(b, 10), c.bytes) << static_cast<double>(c.value);
    const long double back = DecodeExtended(b);
    EXPECT_EQ(back, c.value);
    // Equality cannot tell -0.0 from 0.0, so the sign is compared separately.
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
  }
}

TEST(FormFloatTest, ExtendedSpecialValuesAndDenormals) {
  uint8_t b[10];
  EncodeExtended(HUGE_VALL, b);
  EXPECT_TRUE(std::isinf(DecodeExtended(b)));
  EncodeExtended(std::nanl(""), b);
  EXPECT_TRUE(std::isnan(DecodeExtended(b)));
  const long double tiny = std::numeric_limits<long double>::denorm_min();
  EncodeExtended(tiny, b);
  EXPECT_EQ(DecodeExtended(b), tiny);
  const long double big = std::numeric_limits<long double>::max();
  EncodeExtended(big, b);
  EXPECT_EQ(DecodeExtended(b), big);
}

struct TextCase {
  long double value;
  const char* text;
};

// Plain text has 18 decimals, but only 16 significant digits are kept: 0.40000000596046447...
// rounds to 0.4000000059604645 and is padded with two zeros. 1E20 has 21 integer digits and takes
// the exponent form.
TEST(FormFloatTest, ExtendedText) {
  const TextCase cases[] = {
      {1.0L, "1.000000000000000000"},
      {0.4000000059604644775390625L, "0.400000005960464500"},
      {-12.5L, "-12.500000000000000000"},
      {0.0L, "0.000000000000000000"},
      {0.0001L, "0.000100000000000000"},
      {1234567890123456.0L, "1234567890123456.000000000000000000"},
      {1e20L, "1E20"},          // too many integer digits for 16
      {1.5e-20L, "1.5E-20"},    // would be 0 in 18 decimals
      {1.234567890123456e-5L, "1.234567890123456E-5"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FormatExtendedText(c.value), c.text);
}

// Here 15 significant digits are tried and trailing zeros dropped, so 0.4f ends at ...464.
TEST(FormFloatTest, SingleAndDoubleText) {
  EXPECT_EQ(FormatSingleText(0.4f), "0.400000005960464");
  EXPECT_EQ(FormatSingleText(1.5f), "1.5");
  EXPECT_EQ(FormatSingleText(-3.0f), "-3");
  EXPECT_EQ(FormatSingleText(1e20f), "1.00000002004088E20");
  EXPECT_EQ(FormatDoubleText(0.5), "0.5");
  EXPECT_EQ(FormatDoubleText(45000.25), "45000.25");
  EXPECT_EQ(FormatDoubleText(0.0001), "0.0001");
  EXPECT_EQ(FormatDoubleText(0.00001), "1E-5");
  // 1E15 has 16 integer digits, one more than the 15 available, hence the exponent.
  EXPECT_EQ(FormatDoubleText(1e15), "1E15");
  EXPECT_EQ(FormatDoubleText(0.1), "0.1");
  // 15 digits do not give this double back; the shortest exact form is used.
  EXPECT_EQ(FormatDoubleText(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
