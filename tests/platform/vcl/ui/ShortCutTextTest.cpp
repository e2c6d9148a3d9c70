// Shortcut texts and hint halves of the Menus unit.
#include <gtest/gtest.h>

#include <ostream>

#include "vcl/Menus.h"

namespace {

struct ShortCutCase {
  TShortCut Value;
  const char* Text;
};

// Both directions are checked for each row, so a text must be spelt exactly as it is written out:
// Shift, then Ctrl, then Alt, then the key. A variant such as "ctrl+s" can be read but would fail
// here, because it comes back as "Ctrl+S".
const ShortCutCase kShortCuts[] = {
    {scCtrl | 'S', "Ctrl+S"},
    {scShift | scCtrl | 0x7B, "Shift+Ctrl+F12"},
    {scAlt | 0x08, "Alt+BkSp"},
    {0x0D, "Enter"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0x21, "PgUp"},
    {0x22, "PgDn"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x2D, "Ins"},
    {scCtrl | 0x2E, "Ctrl+Del"},
    {0x09, "Tab"},
    {0x70, "F1"},
    {scShift | 0x75, "Shift+F6"},
    {'A', "A"},
    {scShift | scAlt | 'Z', "Shift+Alt+Z"},
    {scCtrl | scAlt | '0', "Ctrl+Alt+0"},
    {scShift | scCtrl | scAlt | '9', "Shift+Ctrl+Alt+9"},
};

// GoogleTest finds this by argument type and uses it to show a parameter by its text instead of a
// dump of its bytes.
void PrintTo(const ShortCutCase& c, std::ostream* os) { *os << c.Text; }

class ShortCutText : public ::testing::TestWithParam<ShortCutCase> {};

TEST_P(ShortCutText, RoundTrips) {
  const ShortCutCase& c = GetParam();
  EXPECT_EQ(ShortCutToText(c.Value), c.Text);
  EXPECT_EQ(TextToShortCut(c.Text), c.Value);
}

INSTANTIATE_TEST_SUITE_P(Table, ShortCutText, ::testing::ValuesIn(kShortCuts));

// Failure is reported by value, as an empty text or 0. A text that is valid in part gives 0 too:
// "Ctrl+Nothing" does not yield scCtrl alone.
TEST(ShortCutTextEdges, UnknownTextsAndKeysGiveNothing) {
  EXPECT_EQ(ShortCutToText(0), "");
  EXPECT_EQ(ShortCutToText(scCtrl), "");          // a modifier without a key
  EXPECT_EQ(ShortCutToText(scCtrl | 0xE5), "");   // a key without a name
  EXPECT_EQ(TextToShortCut(""), 0);
  EXPECT_EQ(TextToShortCut("Ctrl+"), 0);
  EXPECT_EQ(TextToShortCut("Ctrl+Nothing"), 0);
  EXPECT_EQ(TextToShortCut("Hyper+S"), 0);
}

TEST(ShortCutTextEdges, ReadingIgnoresCaseAndModifierOrder) {
  EXPECT_EQ(TextToShortCut("ctrl+s"), scCtrl | 'S');
  EXPECT_EQ(TextToShortCut("Alt+Shift+pgdn"), scShift | scAlt | 0x22);
}

TEST(ShortCutValue, CombinesKeyAndShiftState) {
  EXPECT_EQ(ShortCut('S', TShiftState{ssCtrl}), scCtrl | 'S');
  EXPECT_EQ(ShortCut(0x7B, TShiftState{ssShift, ssCtrl, ssAlt}), scShift | scCtrl | scAlt | 0x7B);
  // 0x100 is one past the largest value a byte holds; it is refused and not cut down to its low
  // byte.
  EXPECT_EQ(ShortCut(0x100, TShiftState{}), 0);  // not a key code
  Word key = 0;
  TShiftState shift;
  // Splits the value again into a bare key and a set of modifiers, both returned through the
  // reference arguments.
  ShortCutToKey(scAlt | scShift | 'Q', key, shift);
  EXPECT_EQ(key, 'Q');
  EXPECT_EQ(shift, (TShiftState{ssShift, ssAlt}));
}

struct HintCase {
  const char* Hint;
  const char* Short;
  const char* Long;
};

// Without a bar both halves are the whole hint. With one, either half may be empty, and later bars
// stay in the long half, as "a|b|c" gives "a" and "b|c".
const HintCase kHints[] = {
    {"Open|Opens a file", "Open", "Opens a file"},
    {"Save", "Save", "Save"},
    {"", "", ""},
    {"|Only long", "", "Only long"},
    {"Only short|", "Only short", ""},
    {"a|b|c", "a", "b|c"},
};

TEST(Hints, SplitAtTheFirstBar) {
  for (const HintCase& c : kHints) {
    EXPECT_EQ(GetShortHint(c.Hint), c.Short) << c.Hint;
    EXPECT_EQ(GetLongHint(c.Hint), c.Long) << c.Hint;
  }
}

TEST(Hotkeys, StripHotkeyRemovesMarkers) {
  EXPECT_EQ(StripHotkey("&File"), "File");
  EXPECT_EQ(StripHotkey("Save &As..."), "Save As...");
  // A doubled marker stands for one literal ampersand, so a single one must remain. A lone marker
  // at the very end is dropped, as the next check shows.
  EXPECT_EQ(StripHotkey("Fish && Chips"), "Fish & Chips");
  EXPECT_EQ(StripHotkey("End&"), "End");
}

}  // namespace
