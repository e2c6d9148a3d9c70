// Conversion between the text and the binary form: each value type, the
// layout rules of the written text, and the text the reader also accepts.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/vcl/forms/FormTestUtil.h"
#include "vcl/FormText.h"

namespace {

// Takes ints so that type tags and byte values above 0x7F can stand in one list. The cast keeps
// the low eight bits, so 0xFB becomes a single byte, the Int8 value -5.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// A form "object A: TA" with the one property P = value.
std::string TextWith(const std::string& value) { return "object A: TA\r\n  P = " + value + "\r\nend\r\n"; }
// The explicit length counts 4 bytes of signature, 3 for the class name, 2 for the object name and
// 2 for the property name: 11 in all. The literal is split after \x01 because the A behind it
// would otherwise be read as another hex digit. Of the two closing zeros the first ends the
// properties, the second the child objects.
std::string BinaryWith(const std::string& valueBytes) {
  return std::string("TPF0\x02TA\x01" "A\x01P", 11) + valueBytes + Bytes({0, 0});
}

// One pair serves both directions, so text has to be exactly what the writer produces, line breaks
// and indentation included. Other spellings the reader accepts belong in LenientCase. The name
// becomes part of the test name, so it must be unique and hold no blanks or punctuation.
struct ValueCase {
  const char* name;
  std::string text;   // as written
  std::string bytes;  // the value in the binary stream
};

class FormValueTest : public ::testing::TestWithParam<ValueCase> {};

// Compares the whole stream, so the choice of the value type is checked as well as the value: -5
// must come out as vaInt8, not as a wider integer.
TEST_P(FormValueTest, TextToBinary) {
  EXPECT_EQ(FormTest::TextToBinary(TextWith(GetParam().text)), BinaryWith(GetParam().bytes));
}

TEST_P(FormValueTest, BinaryToText) {
  EXPECT_EQ(FormTest::BinaryToText(BinaryWith(GetParam().bytes)), TextWith(GetParam().text));
}

// A line of a written string holds at most 64 characters. 64 plus "yz" therefore breaks once, and
// four times 64 gives 256 characters, one more than the one-byte length of vaString can count,
// which forces vaLString.
const std::string k64(64, 'x');
// Byte i has the value i. With n = 33 the dump needs one full line of 32 bytes and a second line
// holding only 20.
std::string HexBytes(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(i);
  return s;
}

// Numbers are stored low byte first: -1000 is 0xFC18 and gives 18 FC. Currency text is the stored
// 64-bit integer itself, so 12345c is 0x3039 with no scaling. #233 still fits the single-byte
// string, while #1060 (0x0424) turns the whole value into vaWString, whose length 5 counts
// characters, not bytes. Set elements are stored as names even when they are numbers, and an empty
// name ends the set. In a collection an item's index, if present, stands as an integer before its
// vaList.
INSTANTIATE_TEST_SUITE_P(
    Values, FormValueTest,
    ::testing::Values(
        ValueCase{"Int8", "-5", Bytes({vaInt8, 0xFB})},
        ValueCase{"Int16", "-1000", Bytes({vaInt16, 0x18, 0xFC})},
        ValueCase{"Int32", "100000", Bytes({vaInt32, 0xA0, 0x86, 0x01, 0x00})},
        ValueCase{"Int64", "5000000000", Bytes({vaInt64, 0x00, 0xF2, 0x05, 0x2A, 0x01, 0, 0, 0})},
        ValueCase{"Extended", "1.500000000000000000", Bytes({vaExtended, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
        ValueCase{"Single", "0.5s", Bytes({vaSingle, 0, 0, 0, 0x3F})},
        ValueCase{"Currency", "12345c", Bytes({vaCurrency, 0x39, 0x30, 0, 0, 0, 0, 0, 0})},
        ValueCase{"Date", "1.75d", Bytes({vaDate, 0, 0, 0, 0, 0, 0, 0xFC, 0x3F})},
        ValueCase{"Double", "-1f", Bytes({vaDouble, 0, 0, 0, 0, 0, 0, 0xF0, 0xBF})},
        ValueCase{"String", "'abc'", Bytes({vaString, 3, 'a', 'b', 'c'})},
        ValueCase{"EmptyString", "''", Bytes({vaString, 0})},
        ValueCase{"QuoteAndControls", "'Don'#39't'#13#10", Bytes({vaString, 7, 'D', 'o', 'n', '\'', 't', 13, 10})},
        ValueCase{"Latin1", "'caf'#233", Bytes({vaString, 4, 'c', 'a', 'f', 0xE9})},
        ValueCase{"Wide", "'&'#1060'ile'", Bytes({vaWString, 5, 0, 0, 0, '&', 0, 0x24, 0x04, 'i', 0, 'l', 0, 'e', 0})},
        ValueCase{"LongString", "\r\n    '" + k64 + "' +\r\n    'yz'", Bytes({vaString, 66}) + k64 + "yz"},
        ValueCase{"LString", "\r\n    '" + k64 + "' +\r\n    '" + k64 + "' +\r\n    '" + k64 + "' +\r\n    '" + k64 + "'",
                  Bytes({vaLString, 0, 1, 0, 0}) + k64 + k64 + k64 + k64},
        ValueCase{"Ident", "alClient", Bytes({vaIdent, 8, 'a', 'l', 'C', 'l', 'i', 'e', 'n', 't'})},
        ValueCase{"DottedIdent", "DM.Act", Bytes({vaIdent, 6, 'D', 'M', '.', 'A', 'c', 't'})},
        ValueCase{"False", "False", Bytes({vaFalse})},
        ValueCase{"True", "True", Bytes({vaTrue})},
        ValueCase{"Nil", "nil", Bytes({vaNil})},
        ValueCase{"Null", "Null", Bytes({vaNull})},
        ValueCase{"EmptySet", "[]", Bytes({vaSet, 0})},
        ValueCase{"Set", "[fsBold, fsItalic]", Bytes({vaSet, 6, 'f', 's', 'B', 'o', 'l', 'd', 8, 'f', 's', 'I', 't',
                                                       'a', 'l', 'i', 'c', 0})},
        ValueCase{"NumberSet", "[0, 12]", Bytes({vaSet, 1, '0', 2, '1', '2', 0})},
        ValueCase{"EmptyList", "()", Bytes({vaList, vaNull})},
        ValueCase{"List", "(\r\n    1\r\n    'a'\r\n    (\r\n      2))",
                  Bytes({vaList, vaInt8, 1, vaString, 1, 'a', vaList, vaInt8, 2, vaNull, vaNull})},
        ValueCase{"EmptyCollection", "<>", Bytes({vaCollection, vaNull})},
        ValueCase{"Collection", "<\r\n    item\r\n      W = 1\r\n    end\r\n    item [2]\r\n    end>",
                  Bytes({vaCollection, vaList, 1, 'W', vaInt8, 1, vaNull, vaInt8, 2, vaList, vaNull, vaNull})},
        ValueCase{"EmptyBinary", "{}", Bytes({vaBinary, 0, 0, 0, 0})},
        ValueCase{"Binary", "{\r\n    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n    20}",
                  Bytes({vaBinary, 33, 0, 0, 0}) + HexBytes(33)}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// Flags go into a prefix byte 0xF0 plus bits: 1 for inherited, 2 for a child position, 4 for
// inline. A plain object has no prefix and starts directly with the length of its class name. The
// last check turns the binary back into text, so flags, nesting and the missing name must survive
// both ways.
TEST(FormTextLayoutTest, ObjectsWithFlagsChildPositionsAndNoName) {
  const std::string text =
      "inherited Form1: TForm1\r\n"
      "  Caption = 'Main'\r\n"
      "  object Menu: TMainMenu\r\n"
      "    inherited File1: TMenuItem [0]\r\n"
      "    end\r\n"
      "  end\r\n"
      "  inline Frame1: TFrame1\r\n"
      "  end\r\n"
      "  object TTimer\r\n"
      "  end\r\n"
      "end\r\n";
  const std::string binary = FormTest::TextToBinary(text);
  // Offset 4 skips the signature; the eight bytes are the prefix F1, the length 6 and the six
  // letters of the class name.
  EXPECT_EQ(binary.substr(4, 8), std::string("\xF1\x06TForm1", 8));
  // F3 joins the inherited and position bits. The position follows as an integer value, tag 02 and
  // then 0, ahead of the class name. The literal is split before File1 because F is a hex digit
  // and would be drawn into \x05.
  EXPECT_NE(binary.find(std::string("\xF3\x02\x00\x09TMenuItem\x05" "File1", 19)), std::string::npos);
  EXPECT_NE(binary.find(std::string("\xF4\x07TFrame1", 9)), std::string::npos);
  // An object without a name still stores one, of length zero. The explicit count of 8 keeps that
  // zero byte in the searched string.
  EXPECT_NE(binary.find(std::string("\x06TTimer\x00", 8)), std::string::npos);
  EXPECT_EQ(FormTest::BinaryToText(binary), text);
}

// Builds the stream with the writer because the string has to sit inside a list. Even places hold
// U+0416, written as #1046, and odd places hold a quoted letter. The limit of 64 counts characters
// of the string, not of the written text, so the first line is far longer than 64 columns and the
// second holds the remaining six.
TEST(FormTextLayoutTest, LongWideStringBreaksEvery64Characters) {
  std::u16string s;
  for (int i = 0; i < 70; ++i) s += static_cast<char16_t>(i % 2 ? u'a' : u'\u0416');
  TStringStream binary;
  TBinaryObjectWriter w(&binary);
  w.WriteSignature();
  w.WriteObjectHeader("TA", "A");
  w.WritePropName("Items.Strings");
  w.WriteListBegin();
  w.WriteWideString(s);
  // The first end closes the list, the second the properties of the object and the third its child
  // objects.
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  std::string first, second;
  for (int i = 0; i < 64; ++i) first += i % 2 ? "'a'" : "#1046";
  for (int i = 64; i < 70; ++i) second += i % 2 ? "'a'" : "#1046";
  // In a list the string sits one level deeper, its lines one more.
  EXPECT_EQ(FormTest::BinaryToText(binary.DataString()),
            "object A: TA\r\n  Items.Strings = (\r\n    \r\n      " + first + " +\r\n      " + second +
                ")\r\nend\r\n");
}

// Unlike ValueCase, the input here differs from what the writer produces, except where a plain
// value is meant to come back unchanged, such as 2c.
struct LenientCase {
  const char* name;
  std::string input;      // value as the reader accepts it
  std::string canonical;  // value as written back
};

class FormTextInputTest : public ::testing::TestWithParam<LenientCase> {};

// Goes to binary and back, so a case passes only if the reader understood the input and the writer
// chose its one standard form for the value.
TEST_P(FormTextInputTest, ReadsAndWritesCanonically) {
  EXPECT_EQ(FormTest::BinaryToText(FormTest::TextToBinary(TextWith(GetParam().input))),
            TextWith(GetParam().canonical));
}

// Sixteen hex digits fill all 64 bits, so $FFFFFFFFFFFFFFFF is read as -1. A fractional currency
// is rounded to the whole stored unit, 2.5c to 3c. Quoted bytes are taken as UTF-8 when they form
// a valid sequence: D0 96 is U+0416, hence #1046. A lone E9 is not valid UTF-8 and counts as the
// Latin-1 character 233. An exponent too small for the type gives zero and no error.
INSTANTIATE_TEST_SUITE_P(
    Values, FormTextInputTest,
    ::testing::Values(LenientCase{"Hex", "$FF", "255"}, LenientCase{"HexNegative", "$FFFFFFFFFFFFFFFF", "-1"},
                      LenientCase{"HexCharCode", "#$41'b'", "'Ab'"},
                      LenientCase{"Continuation", "'a' +\n\n   'b' + #99", "'abc'"},
                      LenientCase{"Exponent", "1.5E3", "1500.000000000000000000"},
                      LenientCase{"IntegerAsCurrency", "2c", "2c"},
                      LenientCase{"FractionalCurrency", "2.5c", "3c"},
                      LenientCase{"UpperSuffix", "0.25S", "0.25s"},
                      LenientCase{"Utf8Quoted", "'\xD0\x96'", "#1046"},
                      LenientCase{"Latin1Quoted", "'\xE9'", "#233"},
                      LenientCase{"LowerCaseBooleans", "true", "True"},
                      LenientCase{"SetWithoutSpaces", "[a,b]", "[a, b]"},
                      LenientCase{"BinaryWithBlanks", "{ 0A0b\n 0C }", "{\r\n    0A0B0C}"},
                      LenientCase{"Underflow", "1E-9999", "0.000000000000000000"}),
    [](const ::testing::TestParamInfo<LenientCase>& info) { return info.param.name; });

// The fixed form with 18 decimals would turn so small a number into zero, so the text has to carry
// it in another way and with enough digits. Comparing the two streams byte for byte shows that no
// bit of the mantissa is lost.
TEST(FormTextInputTest, DenormalExtendedSurvivesText) {
  const long double tiny = std::numeric_limits<long double>::denorm_min() * 3;
  TStringStream binary;
  TBinaryObjectWriter w(&binary);
  w.WriteSignature();
  w.WriteObjectHeader("TA", "A");
  w.WritePropName("P");
  w.WriteFloat(tiny);
  w.WriteListEnd();
  w.WriteListEnd();
  EXPECT_EQ(FormTest::TextToBinary(FormTest::BinaryToText(binary.DataString())), binary.DataString());
}

// The three inputs cover bare line feeds with mixed-case keywords, bare carriage returns, and a
// byte order mark with only blanks between the tokens. Line breaks are thus mere separators, and
// each input must lead to the same text with CR LF.
TEST(FormTextInputTest, LineEndingsKeywordsAndByteOrderMark) {
  const std::string canonical = "object A: TA\r\n  P = 1\r\n  object B: TB\r\n  end\r\nend\r\n";
  for (const std::string& text : {std::string("OBJECT A: TA\n  P = 1\n  Object B: TB\n  END\nend\n"),
                                  std::string("object A: TA\rP = 1\robject B: TB end end"),
                                  std::string("\xEF\xBB\xBFobject A : TA P=1 object B:TB end end")})
    EXPECT_EQ(FormTest::BinaryToText(FormTest::TextToBinary(text)), canonical) << text;
}

// A converter may read only its own object, so that a caller can go on with whatever follows in
// the same stream.
TEST(FormTextInputTest, ConversionLeavesTheRestOfTheInput) {
  TStringStream text("object A: TA\nend\nrest"), out;
  ObjectTextToBinary(&text, &out);
  // The text reader stops right behind the final end and does not even take the line break.
  EXPECT_EQ(text.ReadString(100), "\nrest");

  TStringStream binary(out.DataString() + "tail"), textOut;
  // In the binary form the end is the zero byte that closes the child list of the outermost
  // object.
  ObjectBinaryToText(&binary, &textOut);
  EXPECT_EQ(binary.ReadString(100), "tail");
}

// Blank lines ahead of the keyword do not hide a text form, and a binary form is known by its
// signature although the object behind it is cut off. "obj" is only the beginning of a keyword and
// stays unknown.
TEST(FormTextInputTest, StreamFormatIsRecognised) {
  TStringStream text("  \r\ninherited Form1: TForm1\r\nend"), binary("TPF0\x02TA"), other("obj");
  text.SetPosition(0);
  EXPECT_EQ(TestStreamFormat(&text), sofText);
  // Detection puts the position back, so a conversion can start on the same stream without a
  // rewind.
  EXPECT_EQ(text.Position(), 0);
  EXPECT_EQ(TestStreamFormat(&binary), sofBinary);
  EXPECT_EQ(TestStreamFormat(&other), sofUnknown);
}

}  // namespace
