// Binary form stream to text form.
#include <cmath>

#include "vcl/FormFloat.h"
#include "vcl/FormText.h"
#include "vcl/SysUtils.h"
#include "vcl/UnicodeText.h"

namespace {

// Counts UTF-16 units of the value, not characters written: #1060 counts as one although it takes
// five characters of output.
constexpr int kStringLineLength = 64;  // characters of a string per line
constexpr int kBinaryLineBytes = 32;

// A (dotted) identifier, each part a Pascal identifier.
bool IsDottedIdent(const std::string& s) {
  size_t start = 0;
  for (;;) {
    const size_t dot = s.find('.', start);
    // "Font.Name" is checked as "Font" and then "Name"; without a dot the whole string is the one
    // part.
    if (!IsValidIdent(s.substr(start, dot == std::string::npos ? std::string::npos : dot - start))) return false;
    if (dot == std::string::npos) return true;
    start = dot + 1;
  }
}

// An element of a set of small integers: 0 to 255 without leading zeros.
bool IsSetOrdinal(const std::string& s) {
  // The length limit comes first so that std::stoi below can't overflow. "0" passes, "007" fails
  // here, and "256" fails only at the last test.
  if (s.empty() || s.size() > 3 || (s[0] == '0' && s.size() > 1)) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return std::stoi(s) <= 255;
}

// Identifiers that the text form reads as values of other types.
bool IsReservedValueName(const std::string& s) {
  return SameAsciiText(s, "False") || SameAsciiText(s, "True") || SameAsciiText(s, "nil") || SameAsciiText(s, "Null");
}

// Converts in one recursive pass: values are pulled from FReader in stream order and their text is
// appended to FText. ConvertObject writes whole lines, while ConvertValue and its helpers leave
// the last line open for their caller to end.
class TBinaryToText {
 public:
  explicit TBinaryToText(TBinaryObjectReader& Reader) : FReader(Reader) {}

  void ConvertObject(int Level);
  const std::string& Text() const { return FText; }

 private:
  void Indent(int Level) { FText.append(2 * static_cast<size_t>(Level), ' '); }
  void EndLine() { FText += "\r\n"; }
  void ConvertProperty(int Level);
  void ConvertValue(int Level);
  // At is the offset taken before the value was read, so an error points at the start of the value
  // and not behind it.
  void ConvertFloat(TValueType Type, int32_t At);
  void ConvertString(const std::u16string& S, int Level);
  void ConvertBinary(int Level);
  void ConvertSet(int32_t At);
  void ConvertList(int Level);
  void ConvertCollection(int Level);

  TBinaryObjectReader& FReader;
  std::string FText;
};

void TBinaryToText::ConvertObject(int Level) {
  // Objects, lists and collections each hold one TNesting for the whole call, so the number alive
  // at once equals the depth of open containers.
  TBinaryObjectReader::TNesting nesting(FReader);
  const int32_t at = FReader.Offset();
  std::string className, objectName;
  TFilerFlags flags;
  int32_t childPos;
  FReader.ReadObjectHeader(className, objectName, flags, childPos);
  if (!IsValidIdent(className)) FReader.Error("Invalid class name '" + className + "' in object header", at);
  if (!objectName.empty() && !IsValidIdent(objectName))
    FReader.Error("Invalid object name '" + objectName + "' in object header", at);
  Indent(Level);
  // The order decides when both flags are set: ffInherited wins over ffInline.
  FText += flags.Contains(ffInherited) ? "inherited " : flags.Contains(ffInline) ? "inline " : "object ";
  if (!objectName.empty()) FText += objectName + ": ";
  FText += className;
  if (flags.Contains(ffChildPos)) FText += " [" + std::to_string(childPos) + "]";
  EndLine();
  while (!FReader.EndOfList()) ConvertProperty(Level + 1);
  // An object body is two lists in a row, properties and then child objects, each with its own end
  // mark. Both marks must be read, even when a list is empty.
  FReader.ReadListEnd();
  while (!FReader.EndOfList()) ConvertObject(Level + 1);
  FReader.ReadListEnd();
  Indent(Level);
  FText += "end";
  EndLine();
}

void TBinaryToText::ConvertProperty(int Level) {
  const int32_t at = FReader.Offset();
  const std::string name = FReader.ReadStr();
  // Only the first part can clash with a keyword, because the text converter tests the first
  // symbol of a property to see whether the property list is over. "End.X" is refused, "Font.End"
  // is not.
  const std::string first = name.substr(0, name.find('.'));
  if (!IsDottedIdent(name)) FReader.Error("Invalid property name '" + name + "'", at);
  for (const char* reserved : {"end", "object", "inherited", "inline"})
    if (SameAsciiText(first, reserved)) FReader.Error("Property name '" + name + "' has no text form", at);
  Indent(Level);
  FText += name + " = ";
  ConvertValue(Level);
  EndLine();
}

void TBinaryToText::ConvertValue(int Level) {
  const int32_t at = FReader.Offset();
  // NextValue only looks ahead; the branch taken reads the value, including its type.
  const TValueType type = FReader.NextValue();
  switch (type) {
    case vaList: ConvertList(Level); return;
    case vaCollection: ConvertCollection(Level); return;
    case vaBinary: ConvertBinary(Level); return;
    case vaSet: ConvertSet(at); return;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    // The stored width is not kept in the text: 5 reads "5" whether it came as vaInt8 or vaInt64.
    case vaInt64: FText += std::to_string(FReader.ReadInt64()); return;
    case vaExtended:
    case vaSingle:
    case vaCurrency:
    case vaDate:
    case vaDouble: ConvertFloat(type, at); return;
    case vaString:
    case vaLString:
    case vaWString:
    // The four string types share one text form, so which of them was stored can't be seen in the
    // result.
    case vaUTF8String: ConvertString(FReader.ReadWideString(), Level); return;
    case vaIdent: {
      const std::string ident = FReader.ReadIdent();
      if (!IsDottedIdent(ident)) FReader.Error("Invalid identifier '" + ident + "'", at);
      if (IsReservedValueName(ident)) FReader.Error("Identifier '" + ident + "' has no text form", at);
      FText += ident;
      return;
    }
    case vaFalse:
    case vaTrue:
    case vaNil:
    case vaNull: FText += FReader.ReadIdent(); return;
  }
}

void TBinaryToText::ConvertFloat(TValueType Type, int32_t At) {
  auto finite = [&](long double v) {
    if (!std::isfinite(v)) FReader.Error("Invalid floating-point value (not a finite number)", At);
  };
  switch (Type) {
    case vaExtended: {
      const long double v = FReader.ReadFloat();
      finite(v);
      FText += FormatExtendedText(v);
      break;
    }
    case vaSingle: {
      const float v = FReader.ReadSingle();
      finite(v);
      // The type letter is what brings the type back: the text converter stores a number without
      // one as extended. 0.5 becomes "0.5s" here, "0.5d" as a date and "0.5f" as a double.
      FText += FormatSingleText(v) + "s";
      break;
    }
    // Nothing is scaled here or on the way back, where the number before the "c" is rounded and
    // stored as an integer.
    case vaCurrency: FText += std::to_string(FReader.ReadCurrency()) + "c"; break;
    case vaDate: {
      const double v = FReader.ReadDate();
      finite(v);
      FText += FormatDoubleText(v) + "d";
      break;
    }
    // Only vaDouble gets here, since ConvertValue passes on just the five floating-point types.
    default: {
      const double v = FReader.ReadDouble();
      finite(v);
      FText += FormatDoubleText(v) + "f";
      break;
    }
  }
}

void TBinaryToText::ConvertString(const std::u16string& S, int Level) {
  // A quote counts as unprintable and is written as a code, so quoted runs need no doubled quotes:
  // It's becomes 'It'#39's'.
  const auto printable = [](char16_t c) { return c >= ' ' && c <= '~' && c != '\''; };
  const size_t length = S.size();
  if (length == 0) {
    FText += "''";
    return;
  }
  // A string of exactly 64 units stays behind the "=", one of 65 starts on a line of its own.
  if (length > kStringLineLength) {
    EndLine();
    Indent(Level + 1);
  }
  size_t i = 0, lineStart = 0;
  while (i < length) {
    if (printable(S[i])) {
      FText += '\'';
      do {
        // The cast loses nothing, because printable admits only ASCII.
        FText += static_cast<char>(S[i++]);
      } while (i < length && printable(S[i]) && i - lineStart < kStringLineLength);
      FText += '\'';
    } else {
      // Codes are decimal and follow a quoted run without a blank, as the parser joins only
      // touching parts into one token. A surrogate pair gives two codes.
      FText += '#' + std::to_string(S[i++]);
    }
    // 100 printable units give a run of 64, then " +" and a run of 36 on the next line. The test
    // against length keeps a string of exactly 128 from ending in a dangling "+".
    if (i - lineStart >= kStringLineLength && i < length) {
      FText += " +";
      EndLine();
      Indent(Level + 1);
      lineStart = i;
    }
  }
}

void TBinaryToText::ConvertBinary(int Level) {
  static const char hex[] = "0123456789ABCDEF";
  const std::vector<uint8_t> data = FReader.ReadBinary();
  FText += '{';
  for (size_t i = 0; i < data.size(); ++i) {
    // Holds for byte 0 too, so the digits start below the brace; empty data gives "{}".
    if (i % kBinaryLineBytes == 0) {
      EndLine();
      Indent(Level + 1);
    }
    FText += hex[data[i] >> 4];
    FText += hex[data[i] & 15];
  }
  FText += '}';
}

void TBinaryToText::ConvertSet(int32_t At) {
  const std::vector<std::string> elements = FReader.ReadSet();
  FText += '[';
  for (size_t i = 0; i < elements.size(); ++i) {
    // Elements go into the text unquoted, so anything but a name or a small ordinal would not read
    // back as one element.
    if (!IsValidIdent(elements[i]) && !IsSetOrdinal(elements[i]))
      FReader.Error("Invalid set element '" + elements[i] + "'", At);
    if (i > 0) FText += ", ";
    FText += elements[i];
  }
  FText += ']';
}

void TBinaryToText::ConvertList(int Level) {
  TBinaryObjectReader::TNesting nesting(FReader);
  FReader.ReadListBegin();
  FText += '(';
  while (!FReader.EndOfList()) {
    EndLine();
    Indent(Level + 1);
    ConvertValue(Level + 1);
  }
  FReader.ReadListEnd();
  // The bracket follows the last element on its line, and an empty list is "()".
  FText += ')';
}

void TBinaryToText::ConvertCollection(int Level) {
  TBinaryObjectReader::TNesting nesting(FReader);
  FReader.CheckValue(vaCollection);
  FText += '<';
  while (!FReader.EndOfList()) {
    EndLine();
    Indent(Level + 1);
    FText += "item";
    const TValueType next = FReader.NextValue();
    // The index is optional: an integer ahead of the item's property list is the index, anything
    // else must be the start of that list.
    if (next == vaInt8 || next == vaInt16 || next == vaInt32)
      FText += " [" + std::to_string(FReader.ReadInteger()) + "]";
    EndLine();
    FReader.ReadListBegin();
    while (!FReader.EndOfList()) ConvertProperty(Level + 2);
    FReader.ReadListEnd();
    Indent(Level + 1);
    // No line end here: the next item or the closing ">" follows, and the latter belongs on the
    // same line.
    FText += "end";
  }
  FReader.ReadListEnd();
  FText += '>';
}

}  // namespace

void ObjectBinaryToText(TStream* Input, TStream* Output) {
  TBinaryObjectReader reader(Input);
  reader.ReadSignature();
  TBinaryToText converter(reader);
  converter.ConvertObject(0);
  // Output is written once, after the whole conversion, so an error in the input leaves it
  // untouched.
  Output->WriteBuffer(converter.Text().data(), static_cast<int32_t>(converter.Text().size()));
}
