// The about box's texts, stored encoded: each byte is XORed with a key that
// runs with its position, so the texts do not stand in the package as
// plain strings. EncodeAboutText runs at compile time; DecodeAboutText
// gives the text back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

template <size_t N>
struct TZOREncodedText {
  std::array<uint8_t, N> Bytes{};
};

constexpr uint8_t AboutTextKey(size_t Index) { return static_cast<uint8_t>(0xA5 ^ (Index * 29 + 7)); }

// N counts the literal's terminating zero, which is not stored.
template <size_t N>
consteval TZOREncodedText<N - 1> EncodeAboutText(const char (&Text)[N]) {
  TZOREncodedText<N - 1> e;
  for (size_t i = 0; i + 1 < N; ++i) e.Bytes[i] = static_cast<uint8_t>(static_cast<uint8_t>(Text[i]) ^ AboutTextKey(i));
  return e;
}

template <size_t N>
std::string DecodeAboutText(const TZOREncodedText<N>& Encoded) {
  std::string s(N, '\0');
  for (size_t i = 0; i < N; ++i) s[i] = static_cast<char>(Encoded.Bytes[i] ^ AboutTextKey(i));
  return s;
}

// The texts, decoded.
std::string AboutTitleText();
std::string AboutBodyText();  // lines separated by '\n'
std::string AboutLinkText();
