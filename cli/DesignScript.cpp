/*
 * Turns the text of a design script into a list of DesignStep values. ParseDesignScript cuts the
 * text into lines and hands those with a step to ParseLine, which reads the keyword and then the
 * words that kind of step takes. A LineReader keeps the position in the line, so its methods have
 * to be called in the order of the words, and End or Rest closes the line. Word marks a separator
 * between captions and SplitPath cuts there. Failures are raised as UserError with the file name
 * and line number.
 */
#include "DesignScript.h"

#include <cctype>
#include <map>

#include "CliErrors.h"

namespace cli {

namespace {

class LineReader {
 public:
  LineReader(const std::string& Line, const std::string& Where) : FLine(Line), FWhere(Where) {}

  [[noreturn]] void Fail(const std::string& What) const { throw UserError(FWhere + ": " + What); }

  bool AtEnd() {
    SkipBlanks();
    return FPos >= FLine.size();
  }
  // The next word. Parts of it may be quoted ("Save as">Copy); a '>'
  // outside quotes becomes the path separator '\x01'.
  std::string Word() {
    SkipBlanks();
    if (FPos >= FLine.size()) Fail("a word is missing at the end of the line");
    std::string s;
    bool quoted = false;
    while (FPos < FLine.size()) {
      const char c = FLine[FPos];
      // Quotes may open and close within a word, so "Save as">Copy is read as one word, with the
      // separator between Save as and Copy.
      if (!quoted && (c == ' ' || c == '\t')) break;
      ++FPos;
      if (c == '"') {
        quoted = !quoted;
      } else if (quoted && c == '\\' && FPos < FLine.size() && (FLine[FPos] == '"' || FLine[FPos] == '\\')) {
        s += FLine[FPos++];
      } else {
        // A '>' inside quotes stays as it is, so a caption can contain one.
        s += !quoted && c == '>' ? '\x01' : c;
      }
    }
    if (quoted) Fail("a quoted word is not closed");
    return s;
  }
  // One quoted word, or the rest of the line.
  std::string Rest() {
    SkipBlanks();
    // Only a quote at the start makes this a quoted text. In an unquoted text, later quotes and
    // backslashes are kept as written.
    if (FPos < FLine.size() && FLine[FPos] == '"') {
      std::string s = Quoted();
      if (!AtEnd()) Fail("unexpected text after the quoted text");
      return s;
    }
    // At the end of the line FPos equals the size, for which substr gives an empty string.
    std::string s = FLine.substr(FPos);
    FPos = FLine.size();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
  }
  void End() {
    if (!AtEnd()) Fail("unexpected text: " + FLine.substr(FPos));
  }

 private:
  void SkipBlanks() {
    while (FPos < FLine.size() && (FLine[FPos] == ' ' || FLine[FPos] == '\t')) ++FPos;
  }
  // A word in double quotes.
  std::string Quoted() {
    std::string s;
    // Steps over the opening quote, which the caller has already seen.
    ++FPos;
    for (;;) {
      if (FPos >= FLine.size()) Fail("a quoted word is not closed");
      const char c = FLine[FPos++];
      if (c == '"') return s;
      if (c == '\\' && FPos < FLine.size() && (FLine[FPos] == '"' || FLine[FPos] == '\\'))
        s += FLine[FPos++];
      else
        s += c;
    }
  }

  // A reference, so the line has to outlive the reader; in ParseLine it does, being the parameter.
  const std::string& FLine;
  std::string FWhere;
  size_t FPos = 0;
};

// Splits a word into the captions of a path; "/" is the root node.
std::vector<std::string> SplitPath(const std::string& Word, const LineReader& Reader) {
  std::vector<std::string> path;
  if (Word == "/") return path;
  std::string piece;
  for (char c : Word) {
    if (c == '\x01') {
      path.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  // The last caption has no separator after it. File>Recent gives File and Recent; a leading,
  // trailing or doubled '>' leaves an empty piece, which the loop below rejects.
  path.push_back(piece);
  for (const std::string& p : path)
    if (p.empty()) Reader.Fail("an empty caption in the path '" + Word + "'");
  return path;
}

// Keywords are matched exactly, so "Open" is unknown.
const std::map<std::string, DesignStepKind>& Keywords() {
  static const std::map<std::string, DesignStepKind> words = {
      {"open", DesignStepKind::Open},     {"select", DesignStepKind::Select}, {"expand", DesignStepKind::Expand},
      {"add", DesignStepKind::Add},       {"insert", DesignStepKind::Insert}, {"delete", DesignStepKind::Delete},
      {"rename", DesignStepKind::Rename}, {"type", DesignStepKind::Type},     {"drag", DesignStepKind::Drag},
      {"key", DesignStepKind::Key},       {"test", DesignStepKind::Test},     {"snap", DesignStepKind::Snap},
      {"wait", DesignStepKind::Wait}};
  return words;
}

bool ValidPictureName(const std::string& Name) {
  if (Name.empty() || Name.size() > 100) return false;
  for (char c : Name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
  return Name[0] != '.';
}

DesignStep ParseLine(const std::string& Line, const std::string& Where) {
  LineReader r(Line, Where);
  DesignStep s;
  const std::string word = r.Word();
  const auto it = Keywords().find(word);
  if (it == Keywords().end()) r.Fail("unknown step '" + word + "'");
  s.Kind = it->second;
  switch (s.Kind) {
    case DesignStepKind::Open:
      s.Text = r.Word();
      r.End();
      break;
    case DesignStepKind::Select:
    case DesignStepKind::Expand:
      // HasPath tells "expand" from "expand /": both leave Path empty, but the first expands the
      // whole tree and the second just the root node.
      if (!r.AtEnd()) {
        s.HasPath = true;
        s.Path = SplitPath(r.Word(), r);
      }
      r.End();
      break;
    case DesignStepKind::Add:
    case DesignStepKind::Insert:
    case DesignStepKind::Delete:
    case DesignStepKind::Wait:
      r.End();
      break;
    case DesignStepKind::Rename:
    case DesignStepKind::Type:
      // Rest takes the whole line, so no End is needed. An empty text is accepted for rename but
      // not for type.
      s.Text = r.Rest();
      if (s.Kind == DesignStepKind::Type && s.Text.empty()) r.Fail("type needs the text to type");
      break;
    case DesignStepKind::Drag: {
      s.Path = SplitPath(r.Word(), r);
      if (s.Path.empty()) r.Fail("the root node cannot be dragged");
      const std::string zone = r.Word();
      if (zone == "label")
        s.Zone = DropZone::Label;
      else if (zone == "icon")
        s.Zone = DropZone::Icon;
      else if (zone == "indent")
        s.Zone = DropZone::Indent;
      else if (zone == "right")
        s.Zone = DropZone::Right;
      else
        r.Fail("unknown drop zone '" + zone + "' (label, icon, indent or right)");
      // Unlike the dragged node, the target may be the root.
      s.Target = SplitPath(r.Word(), r);
      r.End();
      break;
    }
    case DesignStepKind::Key:
      while (!r.AtEnd()) {
        const std::string key = r.Word();
        KeyStroke k;
        if (!ParseKeyStroke(key, k)) r.Fail("unknown key '" + key + "'");
        s.Keys.push_back(k);
      }
      if (s.Keys.empty()) r.Fail("key needs at least one key");
      break;
    case DesignStepKind::Test:
    case DesignStepKind::Snap:
      // snap reads a word even at the end of the line, so a missing name fails there; test reads
      // one only if it is present.
      if (s.Kind == DesignStepKind::Snap || !r.AtEnd()) {
        s.Text = r.Word();
        if (!ValidPictureName(s.Text))
          r.Fail("'" + s.Text + "' is no picture name (letters, digits, '-', '_' and '.')");
      }
      r.End();
      break;
  }
  return s;
}

}  // namespace

std::vector<DesignStep> ParseDesignScript(const std::string& Text, const std::string& FileName) {
  std::vector<DesignStep> steps;
  size_t start = 0;
  int line = 0;
  while (start <= Text.size()) {
    size_t end = Text.find('\n', start);
    // The last line may lack its newline; end is then the size of the text, which stops the loop
    // below. A text that ends in a newline gives one more, empty line, which is skipped.
    if (end == std::string::npos) end = Text.size();
    std::string content = Text.substr(start, end - start);
    ++line;
    start = end + 1;
    // Takes off the carriage return of a CR LF line end, which would otherwise become part of the
    // last word.
    if (!content.empty() && content.back() == '\r') content.pop_back();
    size_t first = content.find_first_not_of(" \t");
    if (first == std::string::npos || content[first] == '#') {
      if (end == Text.size()) break;
      continue;
    }
    // line counts blank lines and comments too, so the number in a message is the one an editor
    // shows.
    DesignStep step = ParseLine(content.substr(first), FileName + ":" + std::to_string(line));
    step.Line = line;
    steps.push_back(step);
    if (end == Text.size()) break;
  }
  return steps;
}

std::string PathText(const std::vector<std::string>& Path) {
  if (Path.empty()) return "/";
  std::string s;
  for (const std::string& p : Path) s += (s.empty() ? "" : ">") + p;
  return s;
}

}  // namespace cli
