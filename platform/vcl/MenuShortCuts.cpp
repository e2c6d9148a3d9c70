// Shortcut values and texts, hints and hot-key captions of the Menus unit.
#include <array>

#include "vcl/Menus.h"

// Converts between packed 16-bit shortcuts, key-plus-shift pairs and display text, and cuts up
// hint and caption strings. Both text directions draw on one key-name function and one modifier
// table, so a name added there is written and parsed alike. The functions share no mutable state
// and can be called in any order.
const char* const cHotkeyPrefix = "&";
const char* const cLineCaption = "-";

namespace {

// The library's names of the keys that have one; "" for the others.
std::string KeyName(Word key) {
  switch (key) {
    case 0x08: return "BkSp";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "PgUp";
    case 0x22: return "PgDn";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    default: break;
  }
  // Virtual-key codes of digits and letters equal their ASCII codes, so the code itself is the
  // name.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);  // VK_F1..VK_F24
  return std::string();
}

struct Modifier {
  TShortCut Bit;
  const char* Text;
};
// The order here fixes the order in the text: Shift, Ctrl, Alt.
constexpr std::array<Modifier, 3> kModifiers = {{{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}}};

// Needs pos <= text.size(), or the unsigned subtraction wraps; the parser keeps this by advancing
// only past matched text.
bool StartsWithText(const std::string& text, size_t pos, const std::string& prefix) {
  return text.size() - pos >= prefix.size() && SameText(text.substr(pos, prefix.size()), prefix);
}

}  // namespace

TShortCut ShortCut(Word Key, TShiftState Shift) {
  // A key above 0xFF would spill into the modifier bits, so it gives 0.
  if ((Key & 0xFF00) != 0) return 0;
  TShortCut result = Key;
  if (Shift.Contains(ssShift)) result |= scShift;
  if (Shift.Contains(ssCtrl)) result |= scCtrl;
  if (Shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut Value, Word& Key, TShiftState& Shift) {
  Key = Value & 0xFF;
  Shift = TShiftState();
  if (Value & scShift) Shift << ssShift;
  if (Value & scCtrl) Shift << ssCtrl;
  if (Value & scAlt) Shift << ssAlt;
}

std::string ShortCutToText(TShortCut Value) {
  std::string name = KeyName(Value & 0xFF);
  if (name.empty()) return std::string();
  std::string result;
  for (const Modifier& m : kModifiers)
    if (Value & m.Bit) result += m.Text;
  return result + name;
}

TShortCut TextToShortCut(const std::string& Text) {
  TShortCut shift = 0;
  size_t pos = 0;
  // Modifiers may come in any order; each counts once.
  for (bool found = true; found;) {
    // Passes repeat until one matches nothing: "Ctrl+Shift+S" takes Ctrl, then Shift, leaving "S"
    // and bits 0x6000, for a result of 0x6053.
    found = false;
    for (const Modifier& m : kModifiers)
      if (StartsWithText(Text, pos, m.Text)) {
        shift |= m.Bit;
        pos += std::string(m.Text).size();
        found = true;
      }
  }
  // Modifiers with no key after them, as in "Ctrl+", are no shortcut.
  if (pos >= Text.size()) return 0;
  const std::string key = Text.substr(pos);
  for (Word vk = 0x08; vk <= 0xFF; ++vk) {
    const std::string name = KeyName(vk);
    if (!name.empty() && SameText(name, key)) return static_cast<TShortCut>(vk | shift);
  }
  return 0;
}

std::string GetShortHint(const std::string& Hint) {
  const size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetLongHint(const std::string& Hint) {
  // Only the first bar splits, so later bars stay in the long hint.
  const size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

// Scans left to right, taking pairs first: "&&&File" becomes "&File". A lone '&' at the end is
// dropped.
std::string StripHotkey(const std::string& Text) {
  std::string result;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&') {
      if (i + 1 < Text.size() && Text[i + 1] == '&') {
        result += '&';
        ++i;
      }
      continue;
    }
    result += Text[i];
  }
  return result;
}
