// Form files: converting a form of 2000 menu items (captions with
// character codes, shortcuts, sets, glyph data) between the text and the
// binary format.
#include <benchmark/benchmark.h>

#include <string>

#include "vcl/FormText.h"

namespace {

// Builds a large text form in memory, then times one converter in each direction over it. Convert
// puts string streams around a converter, so no file access is timed, though making the streams
// and the result string is. The way back gets its binary input from one conversion before its
// loop, and each rate counts the bytes of its own input.
std::string MenuForm() {
  std::string text = "object Form1: TForm1\n  Caption = 'Bench'\n  object MainMenu1: TMainMenu\n";
  for (int i = 0; i < 2000; ++i) {
    const std::string n = std::to_string(i);
    text += "    object Item" + n + ": TMenuItem\n";
    // For i = 7 this gives '&Item '#1060#1072'7', so the converter has to join quoted text and
    // character codes into one caption.
    text += "      Caption = '&Item '#1060#1072'" + n + "'\n";
    text += "      ShortCut = " + std::to_string(16384 + i) + "\n";
    text += "      Font.Style = [fsBold, fsItalic]\n";
    text += "      Bitmap.Data = {\n        " + std::string(64, 'A') + "\n        " + std::string(64, 'F') + "}\n";
    text += "      OnClick = Item" + n + "Click\n    end\n";
  }
  return text + "  end\nend\n";
}

std::string Convert(void (*convert)(TStream*, TStream*), const std::string& input) {
  TStringStream in(input), out;
  convert(&in, &out);
  return out.DataString();
}

void BM_FormTextToBinary(benchmark::State& state) {
  const std::string text = MenuForm();
  for (auto _ : state) benchmark::DoNotOptimize(Convert(ObjectTextToBinary, text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FormTextToBinary);

void BM_FormBinaryToText(benchmark::State& state) {
  const std::string binary = Convert(ObjectTextToBinary, MenuForm());
  for (auto _ : state) benchmark::DoNotOptimize(Convert(ObjectBinaryToText, binary));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(binary.size()));
}
BENCHMARK(BM_FormBinaryToText);

}  // namespace
