// The program on every real form of the corpus, with --skip-unknown: the
// dump lists the form's menus, each top-level submenu of the (converted)
// main menu opens into a picture whose open-menu area is painted, and
// conversion round trips.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli/CliTestSupport.h"

namespace {

using CliTest::Result;
using CliTest::RunZormenu;

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ZOR_CORPUS_DIR))
    if (entry.path().extension() == ".dfm") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestName(const std::string& file) {
  std::string name;
  for (char c : file.substr(0, file.size() - 4)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Menu components the file declares itself (not those of an ancestor form).
std::vector<std::string> DeclaredMenus(const std::string& text) {
  static const std::regex declared(R"((^|\n)\s*object (\w+): (TMainMenu|TPopupMenu)\b)");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[2]);
  return names;
}

// Names of the top-level entries of the main menu in a dump that open a
// submenu holding an entry with a caption (entries whose captions came from
// actions, which the program skips, show nothing) and are neither hidden
// nor disabled.
std::vector<std::string> BarSubmenus(const std::string& dump) {
  const std::vector<std::string> lines = CliTest::Lines(dump);
  std::vector<std::string> names;
  bool inMain = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] != ' ') {
      inMain = line.find(": TZORMainMenu") != std::string::npos;
      continue;
    }
    if (!inMain || line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
    bool captioned = false;
    for (size_t k = i + 1; k < lines.size() && lines[k].rfind("    ", 0) == 0; ++k) {
      const std::string& child = lines[k];
      const bool entry = child[4] != ' ' && child.find('"') != std::string::npos;
      if (entry && child.find(" \"\"") == std::string::npos && child.find(" hidden") == std::string::npos)
        captioned = true;
    }
    if (!captioned || line.find(" hidden") != std::string::npos || line.find(" disabled") != std::string::npos)
      continue;
    names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return names;
}

// The dump without the blocks of the named menus.
std::string WithoutMenus(const std::string& dump, const std::vector<std::string>& names) {
  std::string out;
  bool skipping = false;
  for (const std::string& line : CliTest::Lines(dump)) {
    if (!line.empty() && line[0] != ' ') {
      skipping = false;
      for (const std::string& n : names) skipping = skipping || line.rfind(n + ": ", 0) == 0;
    }
    if (!skipping) out += line + "\n";
  }
  return out;
}

// The standard main menus that convert says it left out.
std::vector<std::string> LeftOut(const std::string& err) {
  static const std::regex note(R"(TMainMenu (\w+) is left out)");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(err.begin(), err.end(), note); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

class CliCorpusTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!CliTest::ProgramBuilt()) GTEST_SKIP() << "zormenu is not built";
    path = std::string(ZOR_CORPUS_DIR) + "/" + GetParam();
  }
  std::string path;
  CliTest::TempDir dir;
};

TEST_P(CliCorpusTest, DumpListsTheMenus) {
  const Result r = RunZormenu({"dump", "--skip-unknown", path});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const std::string text = CliTest::ReadFile(path);
  for (const std::string& name : DeclaredMenus(text)) {
    const bool listed = r.Out.rfind(name + ": ", 0) == 0 || r.Out.find("\n" + name + ": ") != std::string::npos;
    EXPECT_TRUE(listed) << name << " not in:\n" << r.Out;
  }
  // What was skipped is listed on standard error, one line each.
  for (const std::string& line : CliTest::Lines(r.Err)) EXPECT_EQ(line.rfind("zormenu: " + path + ": ", 0), 0u) << line;
}

TEST_P(CliCorpusTest, EachTopLevelSubmenuOpensPainted) {
  const Result dump = RunZormenu({"dump", "--skip-unknown", path});
  ASSERT_EQ(dump.Status, 0) << dump.Err;
  for (const std::string& entry : BarSubmenus(dump.Out)) {
    const std::string png = dir.File(entry + ".png");
    const Result r = RunZormenu({"show", "--skip-unknown", path, "--open", entry, "-o", png, "--print-rects"});
    ASSERT_EQ(r.Status, 0) << entry << ": " << r.Err;
    const std::vector<CliTest::Rect> menus = CliTest::MenuRects(r.Out);
    ASSERT_EQ(menus.size(), 1u) << entry << ": " << r.Out;
    const CliTest::Image picture = CliTest::LoadPng(png);
    ASSERT_GT(picture.Width, 0) << entry;
    // Inside the popup's frame: the menu colour and the entries' text.
    EXPECT_GE(CliTest::DistinctColours(picture, menus[0], 3), 2) << entry;
  }
}

TEST_P(CliCorpusTest, ConvertRoundTrips) {
  const std::string text = dir.File("a.dfm"), binary = dir.File("b.bin"), again = dir.File("c.dfm");
  const Result first = RunZormenu({"convert", "--skip-unknown", path, text, "--text"});
  ASSERT_EQ(first.Status, 0) << first.Err;
  ASSERT_EQ(RunZormenu({"convert", text, binary, "--binary"}).Status, 0);
  ASSERT_EQ(RunZormenu({"convert", binary, again, "--text"}).Status, 0);
  EXPECT_EQ(CliTest::ReadFile(again), CliTest::ReadFile(text));
  // The written form holds the same menus, but for a second standard main
  // menu, which cannot stay beside the one of ours.
  EXPECT_EQ(RunZormenu({"dump", text}).Out,
            WithoutMenus(RunZormenu({"dump", "--skip-unknown", path}).Out, LeftOut(first.Err)));
}

INSTANTIATE_TEST_SUITE_P(Corpus, CliCorpusTest, ::testing::ValuesIn(CorpusFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return TestName(info.param); });

}  // namespace
