/*
 * Turns script text into a list of checked steps without running one. ParseScript cuts the text
 * into lines, splits off the verb and passes both parts to a LineParser, which knows the file name
 * and line number and puts them in front of its messages. ParseKeyStroke serves the key step and
 * can be called on its own; it answers false for an unknown key instead of raising. The first bad
 * line ends the parse, so a caller gets the full list or a UserError.
 */
#include "Script.h"

#include <cctype>
#include <regex>
#include <set>
#include <sstream>

#include "CliErrors.h"
#include "MenuEntries.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"
#include "win32/Emulation.h"
#include "win32/WinUser.h"

namespace cli {

namespace {

std::string Trim(const std::string& s) {
  // isspace is undefined for negative values, hence the casts. Text of blanks only gives an empty
  // string.
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool ParsePointText(const std::string& text, POINT& p) {
  // Six digits at most, so stoi cannot overflow. The whole text has to match: "10, 20" is a point
  // but "10,20 left" is not, which is why click takes the button off first.
  static const std::regex point(R"(\s*(-?\d{1,6})\s*,\s*(-?\d{1,6})\s*)");
  std::smatch m;
  if (!std::regex_match(text, m, point)) return false;
  p.x = std::stoi(m[1]);
  p.y = std::stoi(m[2]);
  return true;
}

std::string Unquoted(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

// Key names a script may use beyond those of ShortCutToText.
const std::vector<std::pair<std::string, std::string>>& KeyAliases() {
  static const std::vector<std::pair<std::string, std::string>> aliases = {
      {"Escape", "Esc"},   {"Return", "Enter"}, {"Backspace", "BkSp"}, {"PageUp", "PgUp"},
      {"PageDown", "PgDn"}, {"Delete", "Del"},  {"Insert", "Ins"}};
  return aliases;
}

class LineParser {
 public:
  LineParser(const std::string& file, int line) : FFile(file), FLine(line) {}

  // Marked noreturn so that Path, whose catch block ends in this call, needs no return value
  // there.
  [[noreturn]] void Fail(const std::string& message) const {
    throw UserError(FFile + ":" + std::to_string(FLine) + ": " + message);
  }

  ScriptStep Parse(const std::string& verb, const std::string& rest) const {
    ScriptStep step;
    step.Line = FLine;
    if (verb == "move") {
      if (rest.empty()) Fail("move wants X,Y or a menu path");
      // A point is tried first, so 10,20 is not read as a menu path. In quotes it is one, because
      // the pattern accepts no quotes.
      if (ParsePointText(rest, step.Point)) {
        step.Kind = StepKind::MovePoint;
      } else {
        step.Kind = StepKind::MovePath;
        step.Path = Path(Unquoted(rest));
      }
    } else if (verb == "click") {
      step.Kind = StepKind::Click;
      std::string where = rest;
      const size_t space = where.find_last_of(" \t");
      // For "10,20 right" the last word names the button and 10,20 remains as the place; for
      // "right" alone no place remains. A path in quotes such as "Align Left" ends in a word that
      // still has its quote, so it matches no button and stays whole.
      const std::string lastWord = space == std::string::npos ? where : where.substr(space + 1);
      const std::pair<const char*, int> buttons[] = {
          {"left", Emu::LeftButton}, {"right", Emu::RightButton}, {"middle", Emu::MiddleButton}};
      for (auto [name, button] : buttons)
        if (SameText(lastWord, name)) {
          step.Button = button;
          where = space == std::string::npos ? std::string() : Trim(where.substr(0, space));
        }
      if (where.empty()) {
      } else if (ParsePointText(where, step.Point)) {
        step.HasPoint = true;
      } else {
        step.Path = Path(Unquoted(where));
      }
    } else if (verb == "key") {
      step.Kind = StepKind::Key;
      std::istringstream words(rest);
      std::string word;
      while (words >> word) {
        KeyStroke stroke;
        if (!ParseKeyStroke(word, stroke)) Fail("'" + word + "' names no key (write keys as Ctrl+O, Alt+F, Down, Enter, Esc)");
        step.Keys.push_back(stroke);
      }
      if (step.Keys.empty()) Fail("key wants the keys to press (Ctrl+O, Alt+F, Down ...)");
    } else if (verb == "type") {
      step.Kind = StepKind::Type;
      if (rest.empty()) Fail("type wants the text to type");
      step.Text = rest;
    } else if (verb == "popup") {
      step.Kind = StepKind::Popup;
      std::string name = rest;
      step.Point = POINT{40, 40};
      // The first blank ends the name: PopupMenu1 10,20 gives the name and a point that replaces
      // the default set above.
      if (const size_t space = rest.find_first_of(" \t"); space != std::string::npos) {
        name = rest.substr(0, space);
        if (!ParsePointText(rest.substr(space + 1), step.Point)) Fail("popup wants NAME [X,Y], not '" + rest + "'");
      }
      step.Text = Unquoted(name);
      if (step.Text.empty()) Fail("popup wants the name of a menu component");
    } else if (verb == "wait") {
      step.Kind = StepKind::Wait;
      if (!rest.empty()) Fail("wait takes nothing after it");
    } else if (verb == "snap") {
      step.Kind = StepKind::Snap;
      step.Text = Unquoted(rest);
      // The name becomes a file name, so the pattern admits no folder separators and no leading
      // dot or dash.
      static const std::regex name(R"([A-Za-z0-9_][A-Za-z0-9_.-]*)");
      if (!std::regex_match(step.Text, name))
        Fail("snap wants a picture name of letters, digits, '_', '-' and '.', not '" + rest + "'");
    } else {
      Fail("unknown step '" + verb + "' (steps: move, click, key, type, popup, wait, snap)");
    }
    return step;
  }

 private:
  std::vector<std::string> Path(const std::string& text) const {
    try {
      return SplitMenuPath(text);
    } catch (const UserError& e) {
      Fail(e.what());
    }
  }

  std::string FFile;
  int FLine;
};

}  // namespace

bool ParseKeyStroke(const std::string& Text, KeyStroke& Stroke) {
  Stroke = KeyStroke();
  std::string text = Text;
  // A modifier alone is a key of its own.
  const std::pair<const char*, UINT> modifiers[] = {{"Alt", VK_MENU}, {"Ctrl", VK_CONTROL}, {"Shift", VK_SHIFT}};
  for (auto [name, vk] : modifiers)
    if (SameText(text, name)) {
      Stroke.Key = vk;
      return true;
    }
  for (const auto& [alias, name] : KeyAliases()) {
    // Only the part after the last plus is compared, so Ctrl+PageDown becomes Ctrl+PgDn with its
    // modifier kept. None of the replacement names is itself an alias, so a later pass leaves the
    // result alone.
    const size_t plus = text.find_last_of('+');
    const std::string key = plus == std::string::npos ? text : text.substr(plus + 1);
    if (SameText(key, alias)) text = (plus == std::string::npos ? std::string() : text.substr(0, plus + 1)) + name;
  }
  const TShortCut shortCut = TextToShortCut(text);
  if (shortCut == 0) return false;
  // The low byte is the virtual key and the modifier flags lie above it: Ctrl+O gives the key O
  // with Ctrl set.
  Stroke.Key = shortCut & 0xFF;
  Stroke.Shift = (shortCut & scShift) != 0;
  Stroke.Ctrl = (shortCut & scCtrl) != 0;
  Stroke.Alt = (shortCut & scAlt) != 0;
  return true;
}

std::vector<ScriptStep> ParseScript(const std::string& Text, const std::string& FileName) {
  std::vector<ScriptStep> steps;
  std::set<std::string> snapNames;
  std::istringstream in(Text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // getline leaves the carriage return of a CRLF file, which would otherwise end up in the text
    // of a type step.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find_first_of(" \t");
    // Without a blank, substr takes the whole line as the verb. For type, the rest is cut from raw
    // so that outer blanks survive: "type  Hi " yields " Hi ".
    const std::string verb = line.substr(0, space);
    // "type" keeps its text as written, after the one blank that ends the verb.
    const std::string rest =
        space == std::string::npos ? std::string()
                                   : (verb == "type" ? raw.substr(raw.find(verb) + verb.size() + 1)
                                                     : Trim(line.substr(space + 1)));
    LineParser parser(FileName, lineNo);
    // The cast lets bytes from 0x80 up pass, so UTF-8 text is accepted.
    for (char c : line)
      if (static_cast<unsigned char>(c) < ' ' && c != '\t') parser.Fail("control character in the line");
    ScriptStep step = parser.Parse(verb, rest);
    // Each snap name becomes a picture file, so a repeated one would overwrite the earlier
    // picture. The kind is tested first, which keeps other steps' texts out of the set.
    if (step.Kind == StepKind::Snap && !snapNames.insert(step.Text).second)
      parser.Fail("snap name '" + step.Text + "' is used twice");
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace cli
