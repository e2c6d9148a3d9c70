// Helpers of the form-file tests: conversions over strings, file reading.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/FormText.h"

namespace FormTest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string TextToBinary(const std::string& text) {
  TStringStream in(text), out;
  ObjectTextToBinary(&in, &out);
  return out.DataString();
}

inline std::string BinaryToText(const std::string& binary) {
  TStringStream in(binary), out;
  ObjectBinaryToText(&in, &out);
  return out.DataString();
}

// Text with every line ending (LF or CRLF) made CRLF.
inline std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// "" when equal, else the line where a and b first differ, shown from both.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const size_t lineStart = a.rfind('\n', i == 0 ? 0 : i - 1);
  const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
  int line = 1;
  for (size_t k = 0; k < from; ++k) line += a[k] == '\n';
  auto lineAt = [&](const std::string& s) { return s.substr(from, s.find('\n', from) - from); };
  return "line " + std::to_string(line) + ":\n  got:      " + lineAt(a) + "\n  expected: " + lineAt(b);
}

// The names of the corpus forms, sorted.
inline std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ZOR_CORPUS_DIR))
    if (entry.path().extension() == ".dfm") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string CorpusText(const std::string& name) { return ReadFile(std::string(ZOR_CORPUS_DIR) + "/" + name); }

// A test name from a corpus file name.
inline std::string CorpusTestName(const std::string& file) {
  std::string name = file.substr(0, file.size() - 4);
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

}  // namespace FormTest
