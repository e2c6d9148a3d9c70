// Text form to binary form stream.
#include "vcl/FormText.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "vcl/SysUtils.h"
#include "vcl/UnicodeText.h"

namespace {

// Recursive descent over the tokens, writing to FWriter as it goes. Each method starts with its
// first token current. The set, list, collection, binary and float methods end with their last
// token still current, and ConvertValue steps past it; ConvertString alone ends behind its value.
class TTextToBinary {
 public:
  TTextToBinary(TParser& Parser, TBinaryObjectWriter& Writer) : FParser(Parser), FWriter(Writer) {}

  void ConvertObject(int Depth);

 private:
  bool AtObjectStart() const {
    return FParser.TokenSymbolIs("object") || FParser.TokenSymbolIs("inherited") || FParser.TokenSymbolIs("inline");
  }
  // The root object is depth 1. Objects, lists and collections each add one, which bounds the
  // recursion.
  void CheckDepth(int Depth) const {
    if (Depth > FormMaxNesting) FParser.Error("Nesting deeper than " + std::to_string(FormMaxNesting) + " levels");
  }
  // The current symbol as a short-string name.
  std::string Name(const char* What) const;
  int32_t Int32Token() const;
  void ConvertProperty(int Depth);
  void ConvertValue(int Depth, bool IsPropertyValue);
  void ConvertString();
  void ConvertFloat();
  void ConvertSet();
  void ConvertList(int Depth);
  void ConvertCollection(int Depth);
  void ConvertBinary();

  TParser& FParser;
  TBinaryObjectWriter& FWriter;
};

std::string TTextToBinary::Name(const char* What) const {
  FParser.CheckToken(toSymbol);
  std::string name = FParser.TokenString();
  // The limit is in bytes of the token.
  if (name.size() > 255) FParser.Error(std::string(What) + " longer than 255 characters");
  return name;
}

int32_t TTextToBinary::Int32Token() const {
  const int64_t v = FParser.TokenInt();
  // Tested on the 64-bit value, since the cast below would silently change a larger one.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    FParser.Error("Number out of range: " + FParser.TokenString());
  return static_cast<int32_t>(v);
}

void TTextToBinary::ConvertObject(int Depth) {
  CheckDepth(Depth);
  TFilerFlags flags;
  if (FParser.TokenSymbolIs("inherited"))
    flags << ffInherited;
  else if (FParser.TokenSymbolIs("inline"))
    flags << ffInline;
  else if (!FParser.TokenSymbolIs("object"))
    FParser.Error("'object', 'inherited' or 'inline' expected but " + FParser.TokenDescription() + " found");
  FParser.NextToken();
  std::string objectName = Name("Object name");
  std::string className;
  // Only the token after the first name shows what that name was: "object Button1: TButton" gives
  // both, "object TButton" has just the class.
  if (FParser.NextToken() == ':') {
    FParser.NextToken();
    className = Name("Class name");
    FParser.NextToken();
  } else {
    className = std::move(objectName);
    objectName.clear();
  }
  int32_t childPos = 0;
  if (FParser.Token() == '[') {
    FParser.NextToken();
    childPos = Int32Token();
    flags << ffChildPos;
    FParser.NextToken();
    FParser.CheckToken(']');
    FParser.NextToken();
  }
  // Written only now because the position in brackets adds ffChildPos to the flags.
  FWriter.WriteObjectHeader(className, objectName, flags, childPos);
  while (!FParser.TokenSymbolIs("end") && !AtObjectStart()) ConvertProperty(Depth);
  // Ends the property list at "end" or at the first child, and is written even when there were no
  // properties.
  FWriter.WriteListEnd();
  while (!FParser.TokenSymbolIs("end")) {
    // Once a child has been read, only another child or "end" may follow, so a property after a
    // child raises.
    if (!AtObjectStart()) FParser.CheckTokenSymbol("end");
    ConvertObject(Depth + 1);
  }
  FWriter.WriteListEnd();
  // The root's "end" stays the current token, so the parser leaves the
  // input just after it.
  if (Depth > 1) FParser.NextToken();
}

void TTextToBinary::ConvertProperty(int Depth) {
  FParser.CheckToken(toSymbol);
  std::string name = FParser.TokenString();
  // The name is put together from tokens, so blanks around the dots are accepted and dropped.
  while (FParser.NextToken() == '.') {
    FParser.NextToken();
    FParser.CheckToken(toSymbol);
    name += "." + FParser.TokenString();
  }
  if (name.size() > 255) FParser.Error("Property name longer than 255 characters");
  FParser.CheckToken('=');
  FParser.NextToken();
  FWriter.WritePropName(name);
  ConvertValue(Depth, true);
}

// IsPropertyValue is false for list elements and matters only for Null.
void TTextToBinary::ConvertValue(int Depth, bool IsPropertyValue) {
  switch (FParser.Token()) {
    case toString:
    // Returns without the shared step at the end: in looking for a '+', ConvertString has already
    // moved past the string.
    case toWString: ConvertString(); return;
    case toInteger:
      FWriter.WriteInteger(FParser.TokenInt());
      break;
    case toFloat: ConvertFloat(); break;
    case toSymbol: {
      // Takes dotted names such as Module.Action as one value.
      const std::string ident = FParser.TokenComponentIdent();
      if (SameAsciiText(ident, "Null")) {
        if (!IsPropertyValue) FParser.Error("Null is only allowed as a property value");
        FWriter.WriteValue(vaNull);
      } else {
        if (ident.size() > 255) FParser.Error("Identifier longer than 255 characters");
        FWriter.WriteIdent(ident);
      }
      break;
    }
    case '[': ConvertSet(); break;
    case '(': ConvertList(Depth); break;
    case '<': ConvertCollection(Depth); break;
    case '{': ConvertBinary(); break;
    // Error never returns, so this case doesn't run into the next.
    case toEOF: FParser.Error("Unexpected end of file");
    default: FParser.Error(LoadStr(SInvalidPropertyValue) + ": " + FParser.TokenDescription());
  }
  FParser.NextToken();
}

void TTextToBinary::ConvertString() {
  std::u16string s = FParser.TokenWideString();
  while (FParser.NextToken() == '+') {
    FParser.NextToken();
    // Either kind of string may follow a '+', narrow and wide in any mix.
    if (FParser.Token() != toWString) FParser.CheckToken(toString);
    s += FParser.TokenWideString();
  }
  bool wide = false;
  // Decided after joining, so 'abc' + #1060 is stored as one wide string.
  for (char16_t u : s) wide = wide || u > 255;
  if (wide) {
    FWriter.WriteWideString(s);
  } else {
    std::string bytes(s.size(), '\0');
    // No unit is above 255 here, so each fits one byte and the length stays the same.
    for (size_t i = 0; i < s.size(); ++i) bytes[i] = static_cast<char>(s[i]);
    FWriter.WriteAnsiString(bytes);
  }
}

void TTextToBinary::ConvertFloat() {
  const long double v = FParser.TokenFloat();
  switch (FParser.FloatType()) {
    case 's': {
      const float f = static_cast<float>(v);
      // Checked after narrowing: 1E300 is finite as read but has no finite single.
      if (!std::isfinite(f)) FParser.Error("Number out of range for a single: " + FParser.TokenString());
      FWriter.WriteSingle(f);
      break;
    }
    case 'c': {
      // Rounds halves away from zero, so "2.5c" stores 3.
      const long double r = std::round(v);
      // Written as a negated "in range" so that a NaN would be refused too; it also guards the
      // cast to int64_t.
      if (!(r >= -9223372036854775807.0L && r <= 9223372036854775807.0L))
        FParser.Error("Number out of range for a currency: " + FParser.TokenString());
      FWriter.WriteCurrency(static_cast<int64_t>(r));
      break;
    }
    case 'd':
    case 'f': {
      const double d = static_cast<double>(v);
      if (!std::isfinite(d)) FParser.Error("Number out of range for a double: " + FParser.TokenString());
      if (FParser.FloatType() == 'd')
        FWriter.WriteDate(d);
      else
        FWriter.WriteDouble(d);
      break;
    }
    // No type letter means an extended value.
    default: FWriter.WriteFloat(v); break;
  }
}

void TTextToBinary::ConvertSet() {
  std::vector<std::string> elements;
  FParser.NextToken();
  // "[]" is an empty set and skips the loop.
  if (FParser.Token() != ']') {
    for (;;) {
      if (FParser.Token() == toInteger) {
        const int64_t ordinal = FParser.TokenInt();
        if (ordinal < 0 || ordinal > 255) FParser.Error("Set element out of range (0 to 255): " + FParser.TokenString());
        // Brings ordinals to plain decimal: $0A becomes "10".
        elements.push_back(std::to_string(ordinal));
      } else {
        elements.push_back(Name("Set element"));
      }
      // A comma demands another element, so "[a,]" raises on the ']'.
      if (FParser.NextToken() != ',') break;
      FParser.NextToken();
    }
  }
  FParser.CheckToken(']');
  FWriter.WriteSet(elements);
}

void TTextToBinary::ConvertList(int Depth) {
  // Checked before anything is written or read for the inner level.
  CheckDepth(Depth + 1);
  FWriter.WriteListBegin();
  FParser.NextToken();
  while (FParser.Token() != ')') ConvertValue(Depth + 1, false);
  // Elements stand side by side without commas. A missing ')' can't loop forever, as ConvertValue
  // raises at the end of the text.
  FWriter.WriteListEnd();
}

void TTextToBinary::ConvertCollection(int Depth) {
  CheckDepth(Depth + 1);
  FWriter.WriteValue(vaCollection);
  FParser.NextToken();
  while (FParser.Token() != '>') {
    FParser.CheckTokenSymbol("item");
    if (FParser.NextToken() == '[') {
      FParser.NextToken();
      // Precedes the item's list, and is left out when the text has no brackets; the reading side
      // tells the cases apart by the value type.
      FWriter.WriteInteger(Int32Token());
      FParser.NextToken();
      FParser.CheckToken(']');
      FParser.NextToken();
    }
    FWriter.WriteListBegin();
    while (!FParser.TokenSymbolIs("end")) ConvertProperty(Depth + 1);
    FWriter.WriteListEnd();
    // Steps over the item's own "end" to the next "item" or the '>'.
    FParser.NextToken();
  }
  FWriter.WriteListEnd();
}

void TTextToBinary::ConvertBinary() {
  // The digits are gathered first because WriteBinary is given the size together with the data.
  TMemoryStream data;
  FParser.HexToBinary(&data);
  FWriter.WriteBinary(data.Memory(), data.Size());
}

}  // namespace

void ObjectTextToBinary(TStream* Input, TStream* Output) {
  // Collects the result, so that an error in the text leaves Output unwritten.
  TMemoryStream binary;
  {
    // The inner block ends the parser's life before the result is saved; its destructor moves
    // Input to just after the root's "end".
    TParser parser(Input);
    TBinaryObjectWriter writer(&binary);
    writer.WriteSignature();
    TTextToBinary(parser, writer).ConvertObject(1);
  }
  binary.SaveToStream(Output);
}

TStreamOriginalFormat TestStreamFormat(TStream* Stream) {
  const int32_t start = Stream->Position();
  char head[16] = {};
  const int32_t n = Stream->Read(head, sizeof head);
  // Puts the position back, so the caller can go on to read the form from its start.
  Stream->Seek(start, soFromBeginning);
  if (n >= 4 && std::memcmp(head, FilerSignature, 4) == 0) return sofBinary;
  int i = 0;
  if (n >= 3 && std::memcmp(head, "\xEF\xBB\xBF", 3) == 0) i = 3;
  while (i < n && static_cast<unsigned char>(head[i]) <= ' ' && head[i] != '\0') ++i;
  const std::string word(head + i, head + n);
  for (const char* keyword : {"object", "inherited", "inline"}) {
    const size_t len = std::strlen(keyword);
    // The keyword must be a whole word: "object " matches, "objects" does not. It also counts when
    // the bytes read end right behind it.
    if (word.size() >= len && SameAsciiText(std::string_view(word).substr(0, len), keyword) &&
        (word.size() == len || static_cast<unsigned char>(word[len]) <= ' '))
      return sofText;
  }
  return sofUnknown;
}
