// The program on the example forms: the dump shows every feature the demo
// form uses, the pictures show its menus painted (side bar gradient, tiled
// background, the popup's own look), conversion round trips, the scripted
// run reports the events, and the demo command writes a picture per menu.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cli/CliTestSupport.h"

namespace {

using CliTest::Example;
using CliTest::Image;
using CliTest::Rect;
using CliTest::Result;
using CliTest::RunZormenu;
using CliTest::TempDir;

// The most frequent colour of row y from x0 to x1 (text pixels aside).
uint32_t RowColour(const Image& picture, int x0, int x1, int y) {
  // Counts how often a colour occurs in columns x0 to x1 - 1, so x1 itself is left out. The row
  // must lie inside the picture, since At does not check its arguments.
  std::map<uint32_t, int> counts;
  for (int x = x0; x < x1; ++x) ++counts[picture.At(x, y)];
  uint32_t best = 0;
  int most = 0;
  // The map yields colours in ascending order and only a strictly higher count replaces the best,
  // so a tie goes to the lower colour value. An empty range leaves 0, which reads as black.
  for (auto [colour, n] : counts)
    if (n > most) {
      best = colour;
      most = n;
    }
  return best;
}

// Each test gets a fresh folder for the files it has the program write, and it goes away with the
// fixture.
class CliExamples : public ::testing::Test {
 protected:
  // A skip raised in SetUp also keeps the test body from running, so the tests below need no check
  // of their own.
  void SetUp() override {
    if (!CliTest::ProgramBuilt()) GTEST_SKIP() << "zormenu is not built";
  }
  // Runs show with the arguments and --print-rects; the picture and the
  // rectangles of the open menus in it.
  Image Show(std::vector<std::string> args, std::vector<Rect>& menus) {
    // The caller's options end up between the form and the output options: {"--open", "File"}
    // becomes show demo.dfm --open File -o picture.png --print-rects. A second call in the same
    // test overwrites the file, but the first Image is already in memory.
    const std::string png = dir.File("picture.png");
    args.insert(args.begin(), {"show", Example("demo.dfm")});
    args.insert(args.end(), {"-o", png, "--print-rects"});
    const Result r = RunZormenu(args);
    // ASSERT macros need a function returning void, so a failure is only noted here. When the run
    // fails without output, menus stays empty, and the callers' ASSERT on its size stops them
    // before they read a pixel.
    EXPECT_EQ(r.Status, 0) << r.Err;
    // rfind with start 0 can only match at the beginning, so this asks for the picture's path as
    // the first line of output.
    EXPECT_EQ(r.Out.rfind(png + "\n", 0), 0u) << r.Out;
    menus = CliTest::MenuRects(r.Out);
    return CliTest::LoadPng(png);
  }
  TempDir dir;
};

TEST_F(CliExamples, DumpShowsEveryFeatureOfTheDemo) {
  const Result r = RunZormenu({"dump", Example("demo.dfm")});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  // Fragments of the dump. One that ends in a newline fixes the end of its line, while one that
  // ends in "cmd=" leaves the command number open.
  const std::vector<std::string> expected = {
      "MainMenu1: TZORMainMenu SelectedColor=$00A56E3A SelectType=selRaised Images=ImageList1\n",
      "    MenuFont: Color=clMenuText Height=-12 Name='Arial' Size=9\n",
      "  FileMenu \"&File\" cmd=",
      "SubMenuDetails: Enabled=True BarEnabled=True BarAsGradient.Active=True",
      "BarCaption='ZOR Menus'",
      "    FileNew \"&New\" Ctrl+N cmd=",
      " image=0 Hint='New|Starts a new document' OnClick=FileNewClick\n",
      "    FileSaveAs \"Save &As...\" disabled cmd=",
      " image=2 disabled-image=3 ",
      "        SubMenuDetails: Background=16x16 Enabled=True\n",
      "    FileDivider \"Session\" divider cmd=",
      "    ViewToolbar \"&Toolbar\" checked cmd=",
      " checked-image=9 ",
      "    ViewList \"&List\" checked radio group=1 cmd=",
      "    Zoom200 \"&200 %\" Ctrl+2 radio group=2 cmd=",
      "  HelpMenu \"&Help\" group=9 cmd=",
      "PopupMenu1: TZORPopupMenu OnPopup=PopupMenu1Popup",
      "SelectType=selSunken",
      "    PopupDetails: Color=$00E0FFFF Enabled=True BarEnabled=True",
      "    PopupGeneral \"&General\" cmd=",
      "FormMenu1: TZORFormMenu Images=ImageList1\n",
      "  SystemClose \"&Close\" Alt+F4 cmd=61536 image=13 SystemItem=sicClose\n",
  };
  // Every search starts at the beginning of the output, so the order of the fragments is not
  // tested. EXPECT lets one run list all that are absent.
  for (const std::string& e : expected) EXPECT_NE(r.Out.find(e), std::string::npos) << e << "\nin:\n" << r.Out;
}

TEST_F(CliExamples, FileMenuHasAGradientSideBar) {
  std::vector<Rect> menus;
  const Image picture = Show({"--open", "File"}, menus);
  ASSERT_EQ(menus.size(), 1u);
  const Rect m = menus[0];
  EXPECT_GT(CliTest::DistinctColours(picture, m, 3), 8);
  // The bar (22 pixels inside the frame) runs down the menu's left edge
  // from dark blue to a light one.
  const int x0 = m.Left + 3, x1 = m.Left + 3 + 22;
  // Taking the most frequent colour of the row keeps the pixels of the bar's caption from deciding
  // the result.
  const uint32_t top = RowColour(picture, x0, x1, m.Top + 4);
  // Nine tenths of the way down, in whole pixels: a menu 200 high is sampled 180 below its top.
  const uint32_t bottom = RowColour(picture, x0, x1, m.Top + (m.Bottom - m.Top) * 9 / 10);
  // Pixels are 0xRRGGBB, so the low byte is blue and the byte at bit 16 is red.
  EXPECT_GT(top & 0xFF, (top >> 16) & 0xFF) << std::hex << top;  // blue above red
  EXPECT_LT(top & 0xFF, bottom & 0xFF) << std::hex << top << " " << bottom;
  EXPECT_NE(top, bottom);
}

TEST_F(CliExamples, ReopenShowsItsTiledBackground) {
  std::vector<Rect> menus;
  const Image picture = Show({"--open", "File>Reopen"}, menus);
  // The File menu and its submenu are both open; the submenu's rectangle comes second.
  ASSERT_EQ(menus.size(), 2u);
  const Rect sub = menus[1];
  // The tile's paper (R FF, G F4, B E8) shows between the entries.
  int paper = 0;
  // Each comparison adds 1 for a pixel of exactly that colour. The 3 pixels left out on every side
  // keep the frame from being counted.
  for (int y = sub.Top + 3; y < sub.Bottom - 3; ++y)
    for (int x = sub.Left + 3; x < sub.Right - 3; ++x) paper += picture.At(x, y) == 0xFFF4E8;
  EXPECT_GT(paper, 50);
}

TEST_F(CliExamples, PopupHasItsOwnLook) {
  std::vector<Rect> menus;
  const Image picture = Show({"--popup", "PopupMenu1", "--at", "60,50", "--select", "Copy"}, menus);
  ASSERT_EQ(menus.size(), 1u);
  const Rect m = menus[0];
  // The maroon bar at the top left, the pale yellow background to its right.
  const uint32_t bar = picture.At(m.Left + 6, m.Top + 4);
  // The bar is tested by range, strong red and little blue, and not by one exact value.
  EXPECT_GT((bar >> 16) & 0xFF, 0x60) << std::hex << bar;
  EXPECT_LT(bar & 0xFF, 0x40) << std::hex << bar;
  // The dump test expects this background as $00E0FFFF, where blue is the high byte. With red
  // first, as in the picture, the same colour is 0xFFFFE0.
  EXPECT_EQ(picture.At(m.Right - 6, m.Bottom - 6), 0xFFFFE0u);
}

TEST_F(CliExamples, SystemMenuShowsTheFormMenu) {
  std::vector<Rect> menus;
  const Image picture = Show({"--system-menu", "--select", "About the demo"}, menus);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_GT(CliTest::DistinctColours(picture, menus[0], 3), 4);
}

TEST_F(CliExamples, MergedMenuJoinsTheBar) {
  std::vector<Rect> menus;
  const Image picture = Show({"--merge", Example("merge.dfm"), "--open", "Tools"}, menus);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_GE(CliTest::DistinctColours(picture, menus[0], 3), 2);
  // The host's own Edit menu gives way to the merged one.
  std::vector<Rect> editMenus;
  // Show expects exit status 0, so this call also proves that Undo can be selected once the menus
  // are merged.
  Show({"--merge", Example("merge.dfm"), "--open", "Edit", "--select", "Undo"}, editMenus);
  EXPECT_EQ(editMenus.size(), 1u);
  // The counterpart without --merge has to fail, so it calls RunZormenu directly: Show would
  // report the non-zero status as a test failure.
  const Result own =
      RunZormenu({"show", Example("demo.dfm"), "--open", "Edit", "--select", "Undo", "-o", dir.File("own.png")});
  EXPECT_EQ(own.Status, 1);
  EXPECT_NE(own.Err.find("no entry 'Undo'"), std::string::npos) << own.Err;
}

TEST_F(CliExamples, ConvertRoundTrips) {
  for (const std::string form : {"demo.dfm", "merge.dfm", "standard.dfm"}) {
    // The names are the same for each form, so every round overwrites the files of the one before.
    // The ASSERTs below end the test before it could compare files left from an earlier round.
    const std::string text = dir.File("a.dfm"), binary = dir.File("b.bin"), again = dir.File("c.dfm");
    ASSERT_EQ(RunZormenu({"convert", Example(form), text, "--text"}).Status, 0);
    ASSERT_EQ(RunZormenu({"convert", text, binary, "--binary"}).Status, 0);
    ASSERT_EQ(RunZormenu({"convert", binary, again}).Status, 0);  // keeps the input's format: binary
    ASSERT_EQ(RunZormenu({"convert", again, dir.File("d.dfm"), "--text"}).Status, 0);
    // A binary form file begins with the signature TPF0.
    EXPECT_EQ(CliTest::ReadFile(binary).substr(0, 4), "TPF0");
    // The text after the trip through two binary files is compared with the first converted text,
    // not with the example, whose layout may differ.
    EXPECT_EQ(CliTest::ReadFile(dir.File("d.dfm")), CliTest::ReadFile(text)) << form;
    EXPECT_EQ(RunZormenu({"dump", text}).Out, RunZormenu({"dump", Example(form)}).Out) << form;
  }
}

TEST_F(CliExamples, ConvertTurnsAStandardMainMenuIntoOurs) {
  const std::string out = dir.File("converted.dfm");
  // No format option is given, and the checks below read the output as text.
  const Result r = RunZormenu({"convert", Example("standard.dfm"), out});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_NE(r.Err.find("converted TMainMenu MainMenu1 into a TZORMainMenu"), std::string::npos) << r.Err;
  const std::string text = CliTest::ReadFile(out);
  // The form's header must open the file and end in CR LF.
  EXPECT_EQ(text.rfind("object StandardForm: TForm\r\n", 0), 0u);
  EXPECT_NE(text.find("object MainMenu1: TZORMainMenu"), std::string::npos) << text;
  // The item is expected with the ZOR prefix in its name, while its handler below is still
  // Open1Click.
  EXPECT_NE(text.find("object ZOROpen1: TZORMenuItem"), std::string::npos) << text;
  EXPECT_NE(text.find("OnClick = Open1Click"), std::string::npos) << text;
  // TZORMainMenu does not contain the text TMainMenu, so only a declaration that kept the old
  // class would match.
  EXPECT_EQ(text.find("TMainMenu\r\n"), std::string::npos) << text;
}

TEST_F(CliExamples, RunPrintsTheEventsOfTheDemoScript) {
  // Only a path so far: the test does not create the folder, yet expects the pictures in it after
  // the run.
  const std::string snaps = dir.File("snaps");
  const Result r = RunZormenu({"run", Example("demo.dfm"), "--script", Example("demo.script"), "-o", snaps});
  ASSERT_EQ(r.Status, 0) << r.Err;
  // In this order, with other lines between them.
  const std::vector<std::string> expected = {
      "popup FileMenu",
      "hint \"Opens a document\"",
      "popup FileReopen",
      "snap file-reopen -> " + snaps + "/file-reopen.png",
      "command 8 Reopen2",
      "click Reopen2 \"&2 letter.txt\" -> Reopen2Click",
      "click ViewDetails \"&Details\" -> ViewDetailsClick",
      "click Zoom200 \"&200 %\" -> Zoom200Click",
      "popup PopupMenu1 -> PopupMenu1Popup",
      "popup PopupMore",
      "snap popup -> " + snaps + "/popup.png",
      "syscommand $F100 SC_KEYMENU",
      "snap system-menu -> " + snaps + "/system-menu.png",
  };
  // Each search starts where the previous match ended, which enforces the order. A match of "popup
  // FileMenu" at offset 0 sets from to 14, the newline after it.
  size_t from = 0;
  for (const std::string& line : expected) {
    const size_t at = r.Out.find(line + "\n", from);
    ASSERT_NE(at, std::string::npos) << line << "\nafter offset " << from << " in:\n" << r.Out;
    from = at + line.size();
  }
  // LoadPng gives width 0 for a file it cannot read, so this covers both a picture that is absent
  // and a broken one.
  for (const char* name : {"file-reopen", "popup", "system-menu"})
    EXPECT_GT(CliTest::LoadPng(snaps + "/" + name + ".png").Width, 0) << name;
}

TEST_F(CliExamples, DemoWritesAPicturePerMenu) {
  // Here -o names a folder, unlike in show, where it names the picture.
  const Result r = RunZormenu({"demo", Example("demo.dfm"), "--merge", Example("merge.dfm"), "-o", dir.Path()});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const std::vector<std::string> names = {"menu-file", "menu-edit",   "menu-view",    "menu-help",  "popup-popupmenu1",
                                          "system-menu", "merged-edit", "merged-tools"};
  // The whole output is compared, so an additional line or another order fails too. "menu-file"
  // stands for demo-menu-file.png in the folder.
  std::string expected;
  for (const std::string& n : names) expected += dir.File("demo-" + n + ".png") + "\n";
  EXPECT_EQ(r.Out, expected);
  for (const std::string& n : names) {
    const Image picture = CliTest::LoadPng(dir.File("demo-" + n + ".png"));
    EXPECT_GT(picture.Width, 0) << n;
  }
}

}  // namespace
