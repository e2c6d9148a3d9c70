// Malformed form files: every error is the reader's own exception, with a
// message that says what is wrong and where.
#include <gtest/gtest.h>

#include <string>

#include "platform/vcl/forms/FormTestUtil.h"
#include "vcl/FormText.h"
#include "vcl/SysUtils.h"

namespace {

// One row of either table below: the damaged input, as form text or as raw binary, and the error
// it must raise. The name becomes part of the gtest name, so it has to be unique within its table
// and keep to letters, digits and underscores.
struct ErrorCase {
  const char* name;
  // A std::string built from a plain literal stops at the first NUL, so binary rows that hold zero
  // bytes pass the length as well or go through Bytes.
  std::string input;
  std::string message;  // the whole message
};

class TextErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Passes only if the conversion throws EParserError. A normal return reaches FAIL, and an
// exception of another type gets past the catch and is reported by gtest as a failure.
TEST_P(TextErrorTest, RaisesParserErrorWithLine) {
  TStringStream in(GetParam().input), out;
  try {
    ObjectTextToBinary(&in, &out);
    FAIL() << "no error";
  } catch (const EParserError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  // TruncatedObject breaks off after a complete header and a complete property, so this also rules
  // out a converter that writes binary piece by piece while it parses.
  EXPECT_EQ(out.Size(), 0);  // nothing written on an error
}

const std::string kHead = "object A: TA\n  P = ";

INSTANTIATE_TEST_SUITE_P(
    Cases, TextErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", "'object', 'inherited' or 'inline' expected but end of file found on line 1"},
        ErrorCase{"NotAnObject", "\n\nform A: TA", "'object', 'inherited' or 'inline' expected but identifier form found on line 3"},
        ErrorCase{"NoClassName", "object A: 5\nend", "Identifier expected but number 5 found on line 1"},
        ErrorCase{"ChildPosNotNumber", "object A: TA [x]\nend", "Number expected but identifier x found on line 1"},
        ErrorCase{"ChildPosTooLarge", "object A: TA [99999999999]\nend", "Number out of range: 99999999999 on line 1"},
        ErrorCase{"ChildPosUnclosed", "object A: TA [1\nend", "']' expected but identifier end found on line 2"},
        ErrorCase{"NameTooLong", "object " + std::string(256, 'a') + ": TA\nend",
                  "Object name longer than 255 characters on line 1"},
        ErrorCase{"MissingEquals", "object A: TA\n  P 5\nend", "'=' expected but number 5 found on line 2"},
        ErrorCase{"DotWithoutName", "object A: TA\n  P. = 1\nend", "Identifier expected but '=' found on line 2"},
        ErrorCase{"TruncatedObject", "object A: TA\n  P = 1\n", "Identifier expected but end of file found on line 3"},
        ErrorCase{"TruncatedValue", kHead, "Unexpected end of file on line 2"},
        ErrorCase{"BadValue", kHead + "=\nend", "Invalid property value: '=' on line 2"},
        ErrorCase{"NonAsciiOutsideString", kHead + "\xC3\xA9\nend", "Invalid property value: character #195 on line 2"},
        ErrorCase{"UnterminatedString", kHead + "'abc\nend", "Unterminated string on line 2"},
        ErrorCase{"CharCodeTooLarge", kHead + "#70000\nend", "Invalid character code (above 65535) on line 2"},
        ErrorCase{"CharCodeMissing", kHead + "'a'#\nend", "Character code expected after '#' on line 2"},
        ErrorCase{"ContinuationNotString", kHead + "'a' +\n  5\nend", "String expected but number 5 found on line 3"},
        ErrorCase{"IntegerTooLarge", kHead + "99999999999999999999\nend",
                  "Number out of range: 99999999999999999999 on line 2"},
        ErrorCase{"FloatTooLarge", kHead + "1E99999\nend", "Number out of range: 1E99999 on line 2"},
        ErrorCase{"SingleTooLarge", kHead + "1E40s\nend", "Number out of range for a single: 1E40s on line 2"},
        ErrorCase{"CurrencyTooLarge", kHead + "1E30c\nend", "Number out of range for a currency: 1E30c on line 2"},
        ErrorCase{"HexWithoutDigits", kHead + "$\nend", "Hexadecimal digits expected after '$' on line 2"},
        ErrorCase{"HexTooLong", kHead + "$11112222333344445\nend", "Number out of range: $11112222333344445 on line 2"},
        ErrorCase{"DottedIdentWithoutName", kHead + "A.\nend", "Identifier expected after '.' on line 2"},
        ErrorCase{"SetWithoutComma", kHead + "[a b]\nend", "']' expected but identifier b found on line 2"},
        ErrorCase{"SetOfStrings", kHead + "['a']\nend", "Identifier expected but string found on line 2"},
        ErrorCase{"UnclosedList", kHead + "(1\n  2\n", "Unexpected end of file on line 4"},
        ErrorCase{"NullInList", kHead + "(Null)\nend", "Null is only allowed as a property value on line 2"},
        ErrorCase{"CollectionWithoutItem", kHead + "<\n  foo\n  end>\nend",
                  "'item' expected but identifier foo found on line 3"},
        ErrorCase{"CollectionItemUnclosed", kHead + "<\n  item\n    W = 1>\nend",
                  "Identifier expected but '>' found on line 4"},
        ErrorCase{"OddHexDigits", kHead + "{\n  0A1}\nend",
                  "Invalid binary value: pairs of hexadecimal digits expected on line 3"},
        ErrorCase{"BinaryNotHex", kHead + "{0G}\nend",
                  "Invalid binary value: pairs of hexadecimal digits expected on line 2"},
        ErrorCase{"UnterminatedBinary", kHead + "{0A0B\n", "Unterminated binary value: '}' expected on line 3"},
        ErrorCase{"ListsTooDeep", kHead + std::string(300, '(') + "\nend", "Nesting deeper than 256 levels on line 2"},
        ErrorCase{"CollectionsTooDeep", [] {
                    std::string s = "object A: TA\n";
                    for (int i = 0; i < 300; ++i) s += "P = <item\n";
                    return s;
                  }(),
                  "Nesting deeper than 256 levels on line 257"},
        ErrorCase{"ObjectsTooDeep", [] {
                    std::string s;
                    for (int i = 0; i < 300; ++i) s += "object A: TA\n";
                    return s;
                  }(),
                  "Nesting deeper than 256 levels on line 257"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// Takes ints so that value type constants and bytes above 0x7F can be listed without casts; each
// is cut to its low byte. Zero bytes are kept because characters are appended singly.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// "TPF0", object TA without name, property P (its value at offset 10).
std::string WithValue(const std::string& value) {
  // The explicit 10 keeps the NUL of the empty name: 4 signature bytes, 1 + 2 for the class name,
  // 1 for the empty name, 1 + 1 for P. The two closing zeros end the property list and the child
  // list. They count as bytes left, which is why HugeLString expects 2.
  return std::string("TPF0\x02TA\x00\x01P", 10) + value + Bytes({0, 0});
}

class BinaryErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(BinaryErrorTest, RaisesReadErrorWithOffset) {
  TStringStream in(GetParam().input), out;
  try {
    ObjectBinaryToText(&in, &out);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  EXPECT_EQ(out.Size(), 0);
}

// Offset 10 is the value's type byte and 11 the field after it: an unknown type is reported at 10,
// a bad length at 11. IntegerCut keeps 13 bytes, so 2 of the 4 integer bytes remain. In
// ListsTooDeep, offset 265 is the 256th list (10 + 255), level 257 with the object. Literals are
// split after an escape such as \x02 where a hex digit follows, since the escape would swallow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", "Invalid stream format: no signature at offset 0"},
        ErrorCase{"WrongSignature", "TPF1\x02TA", "Invalid stream format: no TPF0 signature at offset 0"},
        ErrorCase{"OnlySignature", "TPF0", "Unexpected end of stream: 1 bytes needed, 0 left at offset 4"},
        ErrorCase{"ClassNameCut", "TPF0\x0ATA", "Unexpected end of stream: 10 bytes needed, 2 left at offset 4"},
        ErrorCase{"BadClassName", std::string("TPF0\x02" "1A\x00\x00\x00", 9),
                  "Invalid class name '1A' in object header at offset 4"},
        ErrorCase{"BadObjectName", std::string("TPF0\x02TA\x02" "a-\x00\x00", 11),
                  "Invalid object name 'a-' in object header at offset 4"},
        ErrorCase{"BadFlags", std::string("TPF0\xF8\x02TA\x00\x00\x00", 10), "Invalid filer flags 248 at offset 4"},
        ErrorCase{"ChildPosNotInteger", std::string("TPF0\xF2\x06\x01x\x02TA\x00\x00\x00", 13),
                  "Invalid property value: Integer expected, found vaString at offset 5"},
        ErrorCase{"NoChildListEnd", std::string("TPF0\x02TA\x00\x00", 8),
                  "Unexpected end of stream: 1 bytes needed, 0 left at offset 8"},
        ErrorCase{"BadPropertyName", std::string("TPF0\x02TA\x00\x02" "1P\x02\x01\x00\x00", 14),
                  "Invalid property name '1P' at offset 8"},
        ErrorCase{"ReservedPropertyName", std::string("TPF0\x02TA\x00\x03" "End\x02\x01\x00\x00", 15),
                  "Property name 'End' has no text form at offset 8"},
        ErrorCase{"UnknownValueType", WithValue(Bytes({99})), "Invalid value type 99 at offset 10"},
        ErrorCase{"IntegerCut", WithValue(Bytes({vaInt32, 1})).substr(0, 13),
                  "Unexpected end of stream: 4 bytes needed, 2 left at offset 11"},
        ErrorCase{"HugeLString", WithValue(Bytes({vaLString, 0xFF, 0xFF, 0xFF, 0x7F})),
                  "Length 2147483647 exceeds the 2 bytes left in the stream at offset 11"},
        ErrorCase{"NegativeBinaryLength", WithValue(Bytes({vaBinary, 0xFF, 0xFF, 0xFF, 0xFF})),
                  "Invalid length -1 at offset 11"},
        ErrorCase{"WideStringCut", WithValue(Bytes({vaWString, 3, 0, 0, 0, 'a', 0})),
                  "Length 3 exceeds the 4 bytes left in the stream at offset 11"},
        ErrorCase{"BadUtf8", WithValue(Bytes({vaUTF8String, 1, 0, 0, 0, 0xFF})), "Invalid UTF-8 string at offset 11"},
        ErrorCase{"NotANumber", WithValue(Bytes({vaExtended, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F})),
                  "Invalid floating-point value (not a finite number) at offset 10"},
        ErrorCase{"BadIdent", WithValue(Bytes({vaIdent, 3, 'a', ' ', 'b'})), "Invalid identifier 'a b' at offset 10"},
        ErrorCase{"BadSetElement", WithValue(Bytes({vaSet, 2, 'a', '+', 0})), "Invalid set element 'a+' at offset 10"},
        ErrorCase{"CollectionItemNotList", WithValue(Bytes({vaCollection, vaInt8, 1, vaInt8, 2})),
                  "vaList expected, found vaInt8 at offset 13"},
        ErrorCase{"ListsTooDeep", WithValue(std::string(300, char(vaList))),
                  "Nesting deeper than 256 levels at offset 265"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// A plain TEST, so it runs once under BinaryErrorTest while the rows run under
// Cases/BinaryErrorTest. The stream holds bare values without a signature: a string at offset 0,
// an integer at 3 and vaTrue at 5.
TEST(BinaryErrorTest, TypedReadsNameTheExpectedKind) {
  TStringStream s(Bytes({vaString, 1, 'x', vaInt8, 1, vaTrue}));
  TBinaryObjectReader r(&s);
  try {
    r.ReadInteger();
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Invalid property value: Integer expected, found vaString at offset 0");
  }
  s.SetPosition(3);
  EXPECT_THROW(r.ReadString(), EReadError);
  s.SetPosition(5);
  EXPECT_EQ(r.ReadIdent(), "True");
  // vaTrue is the last byte, so without going back ReadFloat would fail for want of data and not
  // for the wrong type.
  s.SetPosition(5);
  EXPECT_THROW(r.ReadFloat(), EReadError);
}

}  // namespace
