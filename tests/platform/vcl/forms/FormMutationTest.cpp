// Damaged forms: bytes of the corpus forms, in both formats, flipped, cut
// and spliced. Each conversion either succeeds or raises the reader's own
// error; what succeeds converts back and forth without error and settles.
// The mutations are fixed by a seed, so every run tests the same cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/forms/FormTestUtil.h"
#include "vcl/FormText.h"
#include "vcl/SysUtils.h"

namespace {

constexpr int kMutationsPerFile = 64;  // per format

// splitmix64: small, fast and the same everywhere.
class TRandom {
 public:
  explicit TRandom(uint64_t seed) : FState(seed) {}
  uint64_t Next() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }

 private:
  uint64_t FState;
};

std::string Mutate(std::string d, const std::string& donor, bool text, TRandom& rnd) {
  static const std::string textBytes = "'#{}()<>[]=+-.$:,0123456789eEsc\n\r \x01\x80\xFF";
  static const uint32_t bigLengths[] = {0x7FFFFFFF, 0xFFFFFFFF, 0x00010000, 0x80000000, 300};
  const size_t n = d.size();
  const size_t pos = rnd.Below(n + 1);
  const size_t len = 1 + rnd.Below(std::min<size_t>(64, n + 1));
  switch (rnd.Below(8)) {
    case 0:  // flip bits
      for (int k = 0, m = 1 + static_cast<int>(rnd.Below(3)); k < m && n > 0; ++k)
        d[rnd.Below(n)] ^= static_cast<char>(1 << rnd.Below(8));
      break;
    case 1:  // an interesting byte
      if (n > 0) {
        const size_t at = rnd.Below(n);
        d[at] = text ? textBytes[rnd.Below(textBytes.size())] : static_cast<char>(rnd.Below(256) % 24);
      }
      break;
    case 2: d.resize(pos); break;  // cut
    case 3: d.erase(pos, len); break;
    case 4: d.insert(pos, d.substr(rnd.Below(n + 1), len)); break;  // duplicate a piece
    case 5: d.insert(pos, donor.substr(rnd.Below(donor.size() + 1), len)); break;  // splice another form in
    case 6:  // a piece moved elsewhere
      if (n > 0) {
        const std::string piece = d.substr(pos, len);
        d.erase(pos, len);
        d.insert(rnd.Below(d.size() + 1), piece);
      }
      break;
    default:  // a large length field
      if (n >= 4) {
        const uint32_t v = bigLengths[rnd.Below(std::size(bigLengths))];
        const size_t at = rnd.Below(n - 3);
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<char>(v >> (8 * i));
      }
      break;
  }
  return d;
}

using FormTest::CorpusFiles;
using FormTest::CorpusText;

class FormMutationTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    FText = CorpusText(GetParam());
    FBinary = FormTest::TextToBinary(FText);
    const std::vector<std::string> files = CorpusFiles();
    const auto me = std::find(files.begin(), files.end(), GetParam());
    FDonorText = CorpusText(files[(me - files.begin() + 1) % files.size()]);
    FDonorBinary = FormTest::TextToBinary(FDonorText);
    for (char c : GetParam()) FSeed = (FSeed ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;  // FNV-1a
  }

  // A form that converted from its damaged form is well-formed: it converts
  // both ways without error, and its text settles after one round.
  static void CheckSettles(const std::string& binary, const std::string& where) {
    try {
      const std::string text = FormTest::BinaryToText(binary);
      const std::string text2 = FormTest::BinaryToText(FormTest::TextToBinary(text));
      EXPECT_EQ(FormTest::FirstDifference(text2, text), "") << where;
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": a converted form does not convert back: " << e.what();
    }
  }

  std::string FText, FBinary, FDonorText, FDonorBinary;
  uint64_t FSeed = 0xCBF29CE484222325ull;
};

TEST_P(FormMutationTest, DamagedText) {
  TRandom rnd(FSeed);
  for (int i = 0; i < kMutationsPerFile; ++i) {
    const std::string input = Mutate(FText, FDonorText, true, rnd);
    const std::string where = GetParam() + " text mutation " + std::to_string(i);
    std::string binary;
    try {
      binary = FormTest::TextToBinary(input);
    } catch (const EParserError&) {
      continue;
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": unexpected exception: " << e.what();
      continue;
    }
    CheckSettles(binary, where);
  }
}

TEST_P(FormMutationTest, DamagedBinary) {
  TRandom rnd(FSeed ^ 0x5DEECE66Dull);
  for (int i = 0; i < kMutationsPerFile; ++i) {
    const std::string input = Mutate(FBinary, FDonorBinary, false, rnd);
    const std::string where = GetParam() + " binary mutation " + std::to_string(i);
    std::string text;
    try {
      text = FormTest::BinaryToText(input);
    } catch (const EReadError&) {
      continue;
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": unexpected exception: " << e.what();
      continue;
    }
    try {
      CheckSettles(FormTest::TextToBinary(text), where);
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": text written from a binary form does not read back: " << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, FormMutationTest, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return FormTest::CorpusTestName(info.param);
                         });

}  // namespace
