// Damaged component streams: reading them gives a tree or the reader's own
// error, never a crash, a leak or another exception.
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/forms/FilerTestClasses.h"
#include "platform/vcl/forms/FormTestUtil.h"

namespace {

using namespace FilerTest;

// Feeds 400 randomly damaged copies of one valid binary form to TReader and checks how each read
// ends. The source text is converted once; each round copies it, damages one place and reads the
// copy under strict and then lenient options. A read may return a tree or throw EReadError or
// EClassNotFound; another std::exception fails the test. The fixed seed keeps the damage off any
// outside source of randomness.
constexpr int kMutations = 400;

const char* const kSource =
    "object TestForm1: TTestForm\n"
    "  Caption = 'Main'\n"
    "  object ImageList1: TTestImages\n"
    "  end\n"
    "  object Menu1: TTestMenu\n"
    "    Images = ImageList1\n"
    "    Font.Name = 'Arial'\n"
    "    Font.Style = [tsBold, tsUnderline]\n"
    "    Color = tcRed\n"
    "    Ratio = 0.250000000000000000\n"
    "    Scale = 1.5s\n"
    "    object File1: TTestItem\n"
    "      Caption = '&File'\n"
    "      object Open1: TTestItem\n"
    "        Caption = 'Open'\n"
    "        ShortCut = 16463\n"
    "        Kind = ikRadio\n"
    "        OnClick = ItemClick\n"
    "      end\n"
    "      object Exit1: TTestItem [0]\n"
    "        Caption = #1061'it'\n"
    "        Enabled = False\n"
    "        LegacyText = 'x'\n"
    "        Blob = {010203}\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  inherited Menu1: TTestMenu\n"
    "  end\n"
    "end\n";

// A splitmix64 step: it advances the caller's state by a fixed odd constant and returns a mixed
// copy, so the sequence depends on the starting state alone.
uint64_t Next(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

TEST(FilerMutationTest, DamagedStreamsReadOrFailCleanly) {
  RegisterTestClasses();
  const std::string binary = FormTest::TextToBinary(kSource);
  uint64_t state = 20240611;
  int read = 0;
  for (int i = 0; i < kMutations; ++i) {
    std::string input = binary;
    const size_t pos = Next(state) % input.size();
    switch (Next(state) % 4) {
      case 0: input[pos] ^= static_cast<char>(1 << (Next(state) % 8)); break;
      case 1: input[pos] = static_cast<char>(Next(state) % 24); break;
      case 2: input.resize(pos); break;
      // The start is below binary.size(), so substr cannot throw, and it shortens a piece of 1 to
      // 24 bytes that would run past the end.
      default: input.insert(pos, binary.substr(Next(state) % binary.size(), 1 + Next(state) % 24)); break;
    }
    for (const TReaderOptions options : {TReaderOptions(), TReaderOptions{roSkipUnknownClasses, roSkipUnknownProperties,
                                                                           roIgnoreUnknownEvents}}) {
      TStringStream in(input);
      TReader reader(&in);
      reader.SetOptions(options);
      try {
        // With no root given, the reader creates the tree and the caller frees it.
        delete reader.ReadRootComponent(nullptr);
        ++read;
      } catch (const EReadError&) {
      } catch (const EClassNotFound&) {
      } catch (const std::exception& e) {
        ADD_FAILURE() << "mutation " << i << ": unexpected exception: " << e.what();
      }
    }
  }
  EXPECT_GT(read, 0);  // some damage leaves a readable stream
}

}  // namespace
