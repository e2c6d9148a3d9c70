// zormenu design: a Menu Builder session played by a script on a form
// opened in design mode; the written form holds the edited tree, the log
// tells each step, pictures show the builder next to the form, and bad
// scripts and steps are user errors that leave no output behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/CliTestSupport.h"

namespace {

using CliTest::Example;
using CliTest::Result;
using CliTest::RunZormenu;
using CliTest::TempDir;

// File has two children, Edit one and Help none, so deleting Cut1 empties Edit's submenu. The
// position properties and OnClick are there to show that what a session does not touch survives
// it.
const char* const kForm =
    "object Form1: TForm\n"
    "  Left = 40\n"
    "  Top = 30\n"
    "  Width = 300\n"
    "  Height = 200\n"
    "  Caption = 'Design'\n"
    "  object ZORMainMenu1: TZORMainMenu\n"
    "    object File1: TZORMenuItem\n"
    "      Caption = '&File'\n"
    "      object Open1: TZORMenuItem\n"
    "        Caption = '&Open'\n"
    "        OnClick = Open1Click\n"
    "      end\n"
    "      object Save1: TZORMenuItem\n"
    "        Caption = '&Save'\n"
    "      end\n"
    "    end\n"
    "    object Edit1: TZORMenuItem\n"
    "      Caption = '&Edit'\n"
    "      object Cut1: TZORMenuItem\n"
    "        Caption = 'Cu&t'\n"
    "      end\n"
    "    end\n"
    "    object Help1: TZORMenuItem\n"
    "      Caption = '&Help'\n"
    "    end\n"
    "  end\n"
    "end\n";

class CliDesign : public ::testing::Test {
 protected:
  // A skip here returns before the form is written, and googletest then leaves the test body out.
  void SetUp() override {
    if (!CliTest::ProgramBuilt()) GTEST_SKIP() << "zormenu is not built";
    form = dir.Write("form.dfm", kForm);
  }
  // The script gets the fixed name steps.script, which the error cases look for together with a
  // line number, as in "steps.script:2". Extra goes after the required arguments.
  Result Design(const std::string& Script, std::vector<std::string> Extra = {}) {
    std::vector<std::string> args = {"design", form, "--script", dir.Write("steps.script", Script)};
    args.insert(args.end(), Extra.begin(), Extra.end());
    return RunZormenu(args);
  }
  // The menu's tree as dump shows it: item names, indented.
  std::string Dump(const std::string& Path) {
    // A function that returns a value cannot use ASSERT_EQ, so a failed dump is recorded here and
    // the caller goes on with whatever output there is.
    const Result r = RunZormenu({"dump", Path});
    EXPECT_EQ(r.Status, 0) << r.Err;
    return r.Out;
  }
  TempDir dir;
  std::string form;
};

// The top level starts as File, Edit, Help. Inserting before Help gives File, Edit, Window, Help;
// deleting Cut leaves Edit empty; dropping Help on Edit's label makes it Edit's child, which
// leaves File, Edit(Help), Window.
TEST_F(CliDesign, AScriptedSessionWritesTheEditedForm) {
  const std::string out = dir.File("edited.dfm");
  const Result r = Design(
      "open ZORMainMenu1\n"
      "select File>Save\n"
      "rename \"Save &as\"\n"
      "select File\n"
      "add\n"
      "rename &Close\n"
      "select Help\n"
      "insert\n"
      "rename &Window\n"
      "select Edit>Cut\n"
      "key Delete\n"
      "drag Help label Edit\n",
      {"-o", out});
  ASSERT_EQ(r.Status, 0) << r.Err;
  // Twelve steps give twelve log lines, and the closing tree line makes thirteen. The log adds the
  // component name to a selected caption path, writes the Delete key as Del, and shows that the
  // selection moves to the parent Edit1 once its only child is gone.
  const std::vector<std::string> expected = {
      "open ZORMainMenu1",
      "select File>Save (Save1)",
      "rename Save1 \"Save &as\"",
      "select File (File1)",
      "add ZORMenuItem1 under File1",
      "rename ZORMenuItem1 \"&Close\"",
      "select Help (Help1)",
      "insert ZORMenuItem2 before Help1",
      "rename ZORMenuItem2 \"&Window\"",
      "select Edit>Cut (Cut1)",
      "key Del (Edit1 selected)",
      "drag Help label Edit",
      "tree ZORMainMenu1(&File(&Open,Save &as,&Close),&Edit(&Help),&Window)",
  };
  EXPECT_EQ(CliTest::Lines(r.Out), expected);
  // The written form reads back with the edited tree; the rest is kept.
  const std::string text = CliTest::ReadFile(out);
  EXPECT_NE(text.find("object Form1: TForm"), std::string::npos);
  EXPECT_NE(text.find("Left = 40"), std::string::npos);
  EXPECT_NE(text.find("OnClick = Open1Click"), std::string::npos);
  // The deleted item must be gone from the file itself, not just from the logged tree.
  EXPECT_EQ(text.find("Cut1"), std::string::npos);
  const std::string dump = Dump(out);
  // Offsets in the dump stand for tree order. Before the drag Window came ahead of Help, so help <
  // window holds only if the drag reached the written file. A missing Help1 or Edit1 fails as
  // well, because npos is the largest size_t and cannot be less than a found offset.
  const size_t close = dump.find("ZORMenuItem1 \"&Close\"");
  const size_t window = dump.find("ZORMenuItem2 \"&Window\"");
  const size_t help = dump.find("Help1 \"&Help\"");
  const size_t edit = dump.find("Edit1 \"&Edit\"");
  ASSERT_NE(close, std::string::npos) << dump;
  ASSERT_NE(window, std::string::npos) << dump;
  EXPECT_LT(edit, help);
  EXPECT_LT(help, window);
}

// A form that stores its fonts (a freshly made menu takes other font
// defaults in design mode than at run time).
TEST_F(CliDesign, WithoutChangesTheFormIsWrittenAsConvertWritesIt) {
  const std::string designed = dir.File("designed.dfm");
  const std::string converted = dir.File("converted.dfm");
  // A script holding just a comment plays no step and opens no builder, so any difference from
  // convert would come from loading and saving in design mode.
  const std::string script = dir.Write("none.script", "# nothing\n");
  ASSERT_EQ(RunZormenu({"design", Example("demo.dfm"), "--script", script, "-o", designed}).Status, 0);
  ASSERT_EQ(RunZormenu({"convert", Example("demo.dfm"), converted}).Status, 0);
  EXPECT_EQ(CliTest::ReadFile(designed), CliTest::ReadFile(converted));
}

// A rename the builder refuses becomes an "error:" line on standard output and the exit status
// stays 0, unlike the script errors further down, which end with status 1. The closing tree has no
// Help, which proves that the steps after the refused rename were still played.
TEST_F(CliDesign, BuilderErrorsAreLoggedAndTheScriptGoesOn) {
  const Result r = Design(
      "open ZORMainMenu1\n"
      "select\n"
      "rename Other\n"
      "select Help\n"
      "key Delete\n");
  ASSERT_EQ(r.Status, 0) << r.Err;
  const std::vector<std::string> lines = CliTest::Lines(r.Out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "error: This MenuItem can not have the new Name"), lines.end())
      << r.Out;
  EXPECT_EQ(lines.back(), "tree ZORMainMenu1(&File(&Open,&Save),&Edit(Cu&t))");
}

// The word after snap or test names the picture, so "snap builder" writes builder.png into the
// folder given with --pictures.
TEST_F(CliDesign, SnapAndTestPictureTheBuilderBesideTheForm) {
  const Result r = Design(
      "open ZORMainMenu1\n"
      "expand\n"
      "snap builder\n"
      "test popup\n",
      {"--pictures", dir.Path()});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const CliTest::Image builder = CliTest::LoadPng(dir.File("builder.png"));
  const CliTest::Image popup = CliTest::LoadPng(dir.File("popup.png"));
  // The form (300 wide) and the builder (320 wide) side by side.
  EXPECT_GE(builder.Width, 300 + 320);
  // These are lower bounds, so frames or gaps around the two windows may add to the size without
  // breaking the test.
  EXPECT_GE(builder.Height, 240);
  // The popped-up menu may make the picture taller, but must not cost any of the builder's height.
  EXPECT_GE(popup.Height, builder.Height);
  EXPECT_NE(r.Out.find("test popped the menu up -> " + dir.File("popup.png")), std::string::npos) << r.Out;
}

// One bad script: Name becomes the test's name, so it must be unique and made of letters and
// digits. Each text in Mentions has to appear on standard error.
struct DesignErrorCase {
  const char* Name;
  const char* Script;
  int Status;
  std::vector<std::string> Mentions;
};

// googletest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DesignErrorCase& c, std::ostream* os) { *os << c.Name; }

// CliDesign already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CliDesignError : public CliDesign, public ::testing::WithParamInterface<DesignErrorCase> {};

// An output path is passed although the script fails, so the last check shows that a failed
// session does not write a form, even where the first step was valid.
TEST_P(CliDesignError, IsReportedAndLeavesNoForm) {
  const DesignErrorCase& c = GetParam();
  const std::string out = dir.File("out.dfm");
  const Result r = Design(c.Script, {"-o", out});
  EXPECT_EQ(r.Status, c.Status) << r.Out << r.Err;
  for (const std::string& m : c.Mentions) EXPECT_NE(r.Err.find(m), std::string::npos) << r.Err;
  EXPECT_FALSE(CliTest::FileExists(out));
}

// The line number in a message is that of the failing step: "frobnicate" follows a valid open,
// hence steps.script:2. DraggingTheRoot opens no builder and still expects the complaint about the
// root, so that check has to come before the one for an open builder. NoSuchMenu also wants
// ZORMainMenu1 named, the menu the form does have.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliDesignError,
    ::testing::Values(
        DesignErrorCase{"UnknownStep", "open ZORMainMenu1\nfrobnicate\n", 1, {"steps.script:2", "unknown step"}},
        DesignErrorCase{"BadZone", "open ZORMainMenu1\ndrag Help onto File\n", 1, {"steps.script:2", "drop zone"}},
        DesignErrorCase{"UnclosedQuote", "select \"File\n", 1, {"steps.script:1", "not closed"}},
        DesignErrorCase{"NoBuilderOpen", "select File\n", 1, {"steps.script:1", "no Menu Builder is open"}},
        DesignErrorCase{"NoSuchMenu", "open PopupMenu9\n", 1, {"steps.script:1", "no menu component PopupMenu9",
                                                               "ZORMainMenu1"}},
        DesignErrorCase{"NoSuchNode", "open ZORMainMenu1\nselect File>Print\n", 1,
                        {"steps.script:2", "no node File>Print"}},
        DesignErrorCase{"BadPictureName", "snap ../x\n", 1, {"steps.script:1", "no picture name"}},
        DesignErrorCase{"DraggingTheRoot", "drag / label File\n", 1, {"the root node cannot be dragged"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// A missing option is bad usage and gives status 2, where a faulty script gives 1.
TEST_F(CliDesign, TheScriptIsRequired) {
  const Result r = RunZormenu({"design", form});
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Err.find("--script FILE is required"), std::string::npos) << r.Err;
}

}  // namespace
