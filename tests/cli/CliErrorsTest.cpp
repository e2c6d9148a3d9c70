// Bad input and bad usage: each is one line on standard error naming what
// and where, exit status 1 (a user error) or 2 (bad usage), and no output
// file is left behind.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "cli/CliTestSupport.h"

namespace {

using CliTest::Example;
using CliTest::TempDir;

// In a case, "@" in an argument stands for the test's temporary folder.
struct ErrorCase {
  // Used as the googletest name, so letters and digits only, and unique within the table.
  const char* Name;
  std::vector<std::string> Args;
  // A value of 1 also turns on the check that standard error holds exactly one line.
  int Status;
  std::vector<std::string> Mentions;  // texts the error line holds
  std::string LeftNothingAt;          // a file that must not exist afterwards ("" for none)
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.Name; }

// Replaces each '@' wherever it stands, not just a leading one, so a case cannot hold a literal
// '@'. With the folder /tmp/t, "@/x.png" becomes "/tmp/t/x.png".
std::string Expand(const std::string& s, const TempDir& dir) {
  std::string out;
  for (char c : s) out += c == '@' ? dir.Path() : std::string(1, c);
  return out;
}

// Both are read by Cases(), so they stay above the suite that calls it.
const std::string kDemo = Example("demo.dfm");
const std::string kCorpusForm = std::string(ZOR_CORPUS_DIR) + "/gr32-imgwarping-radioitems.dfm";

// User errors with status 1 come first, usage errors with status 2 after them. Some mentions, such
// as "Reopen" or "PopupMenu1", do not occur in the arguments: the message has to name something
// the form does hold. The two cases expecting no snaps/first.png have scripts that begin with
// "snap first", so neither an unreadable later line nor a step failing during play may leave that
// picture behind.
std::vector<ErrorCase> Cases() {
  return {
      {"MissingFile", {"dump", "@/nosuch.dfm"}, 1, {"nosuch.dfm", "cannot open"}, ""},
      {"FolderAsForm", {"dump", "@"}, 1, {"is a folder"}, ""},
      {"NotAFormFile", {"dump", "@/notes.txt"}, 1, {"notes.txt", "not a form file"}, ""},
      {"BrokenTextForm", {"dump", "@/broken.dfm"}, 1, {"broken.dfm", "line 3"}, ""},
      {"TruncatedBinaryForm", {"dump", "@/truncated.dfm"}, 1, {"truncated.dfm", "offset"}, ""},
      {"StandardMenuAfterOurs", {"dump", "@/after.dfm"}, 1,
       {"after.dfm", "You can not use a TMainMenu in conjunction with TZORMainMenu"}, ""},
      {"DisabledSubmenu", {"show", "@/disabled.dfm", "--open", "A>B", "-o", "@/x.png"}, 1,
       {"the submenu of 'A>B' did not open (it is disabled)"}, "@/x.png"},
      {"UnknownClassWithoutSkip", {"dump", "@/gauge.dfm"}, 1, {"gauge.dfm", "TFancyGauge", "--skip-unknown"}, ""},
      {"CorpusFormWithoutSkip", {"dump", kCorpusForm}, 1, {"gr32-imgwarping-radioitems.dfm", "--skip-unknown"}, ""},
      {"MenuPathMissing", {"show", kDemo, "--open", "File>Nope", "-o", "@/x.png"}, 1,
       {"demo.dfm", "no entry 'Nope' in 'File'", "Reopen"}, "@/x.png"},
      {"TopLevelMissing", {"show", kDemo, "--open", "Tools", "-o", "@/x.png"}, 1,
       {"no entry 'Tools' in the menu bar", "Help"}, "@/x.png"},
      {"EntryWithoutSubmenu", {"show", kDemo, "--open", "File>Open", "-o", "@/x.png"}, 1,
       {"'File>Open' has no submenu"}, "@/x.png"},
      {"UnknownPopup", {"show", kDemo, "--popup", "Nope", "-o", "@/x.png"}, 1,
       {"no menu named 'Nope'", "PopupMenu1"}, "@/x.png"},
      {"OutputFolderMissing", {"show", kDemo, "--open", "File", "-o", "@/no/x.png"}, 1, {"does not exist"}, ""},
      {"ConvertIntoMissingFolder", {"convert", kDemo, "@/no/x.dfm"}, 1, {"does not exist"}, ""},
      {"ScriptLineUnreadable", {"run", kDemo, "--script", "@/bad.script", "-o", "@/snaps"}, 1,
       {"bad.script:3", "unknown step 'frobnicate'"}, "@/snaps/first.png"},
      {"ScriptKeyUnknown", {"run", kDemo, "--script", "@/badkey.script"}, 1, {"badkey.script:1", "Ctrl+Nokey"}, ""},
      {"ScriptFailsLater", {"run", kDemo, "--script", "@/late.script", "-o", "@/snaps"}, 1,
       {"late.script:2", "no entry 'Nope'"}, "@/snaps/first.png"},
      {"ScriptMissing", {"run", kDemo, "--script", "@/none.script"}, 1, {"none.script", "cannot open"}, ""},
      {"NoArguments", {}, 2, {"usage"}, ""},
      {"UnknownCommand", {"frob"}, 2, {"unknown command 'frob'"}, ""},
      {"MissingForm", {"show"}, 2, {"missing FORM"}, ""},
      {"UnknownOption", {"dump", kDemo, "--colour"}, 2, {"unknown option --colour", "zormenu dump --help"}, ""},
      {"OptionWithoutValue", {"show", kDemo, "--open"}, 2, {"--open needs a value"}, ""},
      {"AtWithoutPopup", {"show", kDemo, "--at", "1,2"}, 2, {"--at goes with --popup"}, ""},
      {"BadPoint", {"show", kDemo, "--popup", "PopupMenu1", "--at", "x"}, 2, {"--at wants X,Y"}, ""},
      {"RunWithoutScript", {"run", kDemo}, 2, {"--script FILE is required"}, ""},
      {"TextAndBinary", {"convert", kDemo, "@/x.dfm", "--text", "--binary"}, 2, {"exclude each other"}, "@/x.dfm"},
  };
}

class CliErrorTest : public ::testing::TestWithParam<ErrorCase> {
 protected:
  // Writes the inputs for the whole table before each case, so a case can refer to any of them by
  // "@/name". A case for a missing file relies on its name not being written here.
  void SetUp() override {
    if (!CliTest::ProgramBuilt()) GTEST_SKIP() << "zormenu is not built";
    dir.Write("notes.txt", "These are notes, not a form.\n");
    dir.Write("broken.dfm", "object Form1: TForm\n  Caption = 'Hello'\n  Width = = 3\nend\n");
    // The signature takes 4 bytes, the length byte 1, TForm 5 and the next length byte 1, which
    // makes 11. The data ends right after the name Form1, before any property. That name is
    // appended separately because "\x05F" in one literal would be read as a single longer hex
    // escape.
    dir.Write("truncated.dfm", std::string("TPF0\x05TForm\x05", 11) + "Form1");
    dir.Write("gauge.dfm", "object F: TForm\n  object G1: TFancyGauge\n    Value = 3\n  end\nend\n");
    dir.Write("both.dfm",
              "object F: TForm\n  object M1: TMainMenu\n    object A1: TMenuItem\n      Caption = 'A'\n    end\n"
              "  end\n  object Z1: TZORMainMenu\n  end\nend\n");
    // The order matters: ours comes first here, so the standard menu is refused. With the standard
    // menu first the form loads, as StandardMenuBeforeOursIsConverted shows.
    dir.Write("after.dfm", "object F: TForm\n  object Z1: TZORMainMenu\n  end\n  object M1: TMainMenu\n  end\nend\n");
    // B has a child, so it does have a submenu and being disabled is the only reason left for it
    // not to open. Without C the case would run into the "has no submenu" error instead.
    dir.Write("disabled.dfm",
              "object F: TForm\n  object Z1: TZORMainMenu\n    object A1: TZORMenuItem\n      Caption = 'A'\n"
              "      object B1: TZORMenuItem\n        Caption = 'B'\n        Enabled = False\n"
              "        object C1: TZORMenuItem\n          Caption = 'C'\n        end\n      end\n    end\n  end\nend\n");
    dir.Write("bad.script", "snap first\nmove File\nfrobnicate now\n");
    dir.Write("badkey.script", "key Ctrl+Nokey\n");
    // Both lines can be read; the second fails only when it is played, because File has no entry
    // Nope.
    dir.Write("late.script", "snap first\nclick File>Nope\n");
  }
  TempDir dir;
};

TEST_P(CliErrorTest, OneLineNamingTheProblem) {
  const ErrorCase& c = GetParam();
  std::vector<std::string> args;
  for (const std::string& a : c.Args) args.push_back(Expand(a, dir));
  const CliTest::Result r = CliTest::RunZormenu(args);
  EXPECT_EQ(r.Status, c.Status) << r.Err;
  // Usage errors are left out, as they may print more than one line.
  if (c.Status == 1) {
    // One line, and the only output on standard error.
    ASSERT_FALSE(r.Err.empty());
    // The first newline must be the last character: in "zormenu: x\n", 11 characters long, it is
    // found at 10. The assertion above is needed because for an empty string size() - 1 wraps
    // round to npos, which is also what find returns, and the comparison would pass.
    EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;
    EXPECT_EQ(r.Err.rfind("zormenu: ", 0), 0u) << r.Err;
  }
  // Mentions are expanded like the arguments, so a case can ask for a path inside the temporary
  // folder.
  for (const std::string& m : c.Mentions) EXPECT_NE(r.Err.find(Expand(m, dir)), std::string::npos) << r.Err;
  if (!c.LeftNothingAt.empty()) {
    EXPECT_FALSE(CliTest::FileExists(Expand(c.LeftNothingAt, dir)));
  }
  // No temporary file is left next to the targets either.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Cases, CliErrorTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.Name; });

// Runs outside the fixture, so it repeats the check that the program is built. Both spellings,
// "show --help" and "help show", must give the same kind of text and exit with 0.
TEST(CliHelp, EveryCommandDescribesItself) {
  if (!CliTest::ProgramBuilt()) GTEST_SKIP() << "zormenu is not built";
  const CliTest::Result all = CliTest::RunZormenu({"--help"});
  EXPECT_EQ(all.Status, 0);
  for (const std::string command : {"show", "run", "dump", "convert", "demo"}) {
    // The spaces on both sides tie the match to the indented command list, so a command name
    // inside a longer word does not count.
    EXPECT_NE(all.Out.find("  " + command + " "), std::string::npos) << all.Out;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{command, "--help"}, std::vector<std::string>{"help", command}}) {
      const CliTest::Result r = CliTest::RunZormenu(args);
      EXPECT_EQ(r.Status, 0) << command;
      // rfind with position 0 can match only at the start, so the usage line has to come first.
      EXPECT_EQ(r.Out.rfind("usage: zormenu " + command, 0), 0u) << r.Out;
      EXPECT_NE(r.Out.find("example:"), std::string::npos) << r.Out;
    }
  }
}

}  // namespace

// A standard main menu read before ours is taken over by it while the form
// is read, as the component does when it meets one.
TEST(CliForms, StandardMenuBeforeOursIsConverted) {
  if (!CliTest::ProgramBuilt()) GTEST_SKIP() << "zormenu is not built";
  TempDir dir;
  dir.Write("both.dfm",
            "object F: TForm\n  object M1: TMainMenu\n    object A1: TMenuItem\n      Caption = 'A'\n    end\n"
            "  end\n  object Z1: TZORMainMenu\n  end\nend\n");
  const CliTest::Result r = CliTest::RunZormenu({"dump", dir.Path() + "/both.dfm"});
  EXPECT_EQ(r.Status, 0) << r.Err;
  // The item taken over carries the prefixed name ZORA1, and the standard menu's own name must not
  // show up anywhere in the dump.
  EXPECT_NE(r.Out.find("ZORA1"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.find("M1"), std::string::npos) << r.Out;
}
