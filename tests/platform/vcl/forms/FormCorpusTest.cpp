// Every form of the corpus converts between the text and the binary format
// without loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/forms/FormTestUtil.h"
#include "vcl/FormText.h"

namespace {

using FormTest::CorpusFiles;
using FormTest::CorpusText;

class FormCorpusTest : public ::testing::TestWithParam<std::string> {
 protected:
  std::string Text() const { return CorpusText(GetParam()); }
};

TEST_P(FormCorpusTest, TextToBinaryIsStable) {
  const std::string binary1 = FormTest::TextToBinary(Text());
  ASSERT_EQ(binary1.substr(0, 4), "TPF0");
  const std::string text1 = FormTest::BinaryToText(binary1);
  const std::string binary2 = FormTest::TextToBinary(text1);
  EXPECT_TRUE(binary1 == binary2) << "binary differs after text -> binary -> text -> binary";
  EXPECT_EQ(FormTest::BinaryToText(binary2), text1);
}

TEST_P(FormCorpusTest, BinaryToTextToBinaryKeepsTheBytes) {
  const std::string binary = FormTest::TextToBinary(Text());
  EXPECT_TRUE(FormTest::TextToBinary(FormTest::BinaryToText(binary)) == binary);
}

// The text written is the class library's own layout, so the forms (which
// the library wrote) come back character for character, up to line endings.
TEST_P(FormCorpusTest, TextComesBackAsStored) {
  const std::string original = FormTest::WithCrLf(Text());
  const std::string text = FormTest::BinaryToText(FormTest::TextToBinary(original));
  EXPECT_EQ(FormTest::FirstDifference(text, original), "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, FormCorpusTest, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return FormTest::CorpusTestName(info.param);
                         });

}  // namespace
