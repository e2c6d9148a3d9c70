// The low-level reading and writing of the binary form stream.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "vcl/FormBinary.h"
#include "vcl/SysUtils.h"

namespace {

// Checks the binary form format one level below components: which bytes TBinaryObjectWriter
// produces for each kind of value, and how TBinaryObjectReader takes them back. Bytes spells out
// expected data and Written collects what a callback writes into a memory stream. The table
// compares the two directly, while the read tests consume values in the order they were written. A
// read is positional: taking too many or too few bytes for one value makes the next one fail.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

// The writer is still alive when the data is taken, so the result depends on each call having
// reached the stream already. An exception from the callback passes to the caller, which the error
// tests use.
std::string Written(const std::function<void(TBinaryObjectWriter&)>& write) {
  TStringStream out;
  TBinaryObjectWriter w(&out);
  write(w);
  return out.DataString();
}

// The callback makes the writer calls and bytes holds their exact output; the name becomes the
// test's name.
struct WriteCase {
  const char* name;
  std::function<void(TBinaryObjectWriter&)> write;
  std::string bytes;
};

class BinaryWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(BinaryWriteTest, WritesTheLibraryBytes) {
  EXPECT_EQ(Written(GetParam().write), GetParam().bytes);
}

// Integers take the smallest type that fits: 127 is vaInt8, 128 is vaInt16 and -32769 is vaInt32,
// low byte first. Strings of up to 255 bytes have a one-byte length, and 256 needs vaLString with
// four. UTF-8 text that fits Latin-1 shrinks to one byte a character, other text becomes vaWString
// with a count of 16-bit units, and bytes that are not UTF-8 pass unchanged. In a header prefix
// the low bits of 0xF0 carry the flags: 1 inherited, 2 child position, 4 inline.
INSTANTIATE_TEST_SUITE_P(
    Values, BinaryWriteTest,
    ::testing::Values(
        WriteCase{"Int8", [](auto& w) { w.WriteInteger(-128); }, Bytes({vaInt8, 0x80})},
        WriteCase{"Int8Max", [](auto& w) { w.WriteInteger(127); }, Bytes({vaInt8, 0x7F})},
        WriteCase{"Int16", [](auto& w) { w.WriteInteger(128); }, Bytes({vaInt16, 0x80, 0x00})},
        WriteCase{"Int32", [](auto& w) { w.WriteInteger(-32769); }, Bytes({vaInt32, 0xFF, 0x7F, 0xFF, 0xFF})},
        WriteCase{"Int64", [](auto& w) { w.WriteInteger(int64_t(1) << 31); },
                  Bytes({vaInt64, 0, 0, 0, 0x80, 0, 0, 0, 0})},
        WriteCase{"Booleans", [](auto& w) { w.WriteBoolean(false), w.WriteBoolean(true); }, Bytes({vaFalse, vaTrue})},
        WriteCase{"Extended", [](auto& w) { w.WriteFloat(1.0L); },
                  Bytes({vaExtended, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        WriteCase{"Single", [](auto& w) { w.WriteSingle(1.0f); }, Bytes({vaSingle, 0, 0, 0x80, 0x3F})},
        WriteCase{"Currency", [](auto& w) { w.WriteCurrency(12345); },
                  Bytes({vaCurrency, 0x39, 0x30, 0, 0, 0, 0, 0, 0})},
        WriteCase{"Date", [](auto& w) { w.WriteDate(2.0); }, Bytes({vaDate, 0, 0, 0, 0, 0, 0, 0, 0x40})},
        WriteCase{"Double", [](auto& w) { w.WriteDouble(-1.0); },
                  Bytes({vaDouble, 0, 0, 0, 0, 0, 0, 0xF0, 0xBF})},
        WriteCase{"ShortAscii", [](auto& w) { w.WriteString("Hi"); }, Bytes({vaString, 2, 'H', 'i'})},
        WriteCase{"LongAscii", [](auto& w) { w.WriteString(std::string(256, 'x')); },
                  Bytes({vaLString, 0, 1, 0, 0}) + std::string(256, 'x')},
        WriteCase{"Utf8Latin1", [](auto& w) { w.WriteString("caf\xC3\xA9"); },
                  Bytes({vaString, 4, 'c', 'a', 'f', 0xE9})},
        WriteCase{"Utf8Wide", [](auto& w) { w.WriteString("\xD0\x96"); }, Bytes({vaWString, 1, 0, 0, 0, 0x16, 0x04})},
        WriteCase{"Utf8Explicit", [](auto& w) { w.WriteUtf8String("\xC3\xA9"); },
                  Bytes({vaUTF8String, 2, 0, 0, 0, 0xC3, 0xA9})},
        WriteCase{"RawBytes", [](auto& w) { w.WriteString("\xE9"); }, Bytes({vaString, 1, 0xE9})},
        WriteCase{"Wide", [](auto& w) { w.WriteWideString(u"\u0424a"); },
                  Bytes({vaWString, 2, 0, 0, 0, 0x24, 0x04, 'a', 0})},
        WriteCase{"Idents", [](auto& w) { w.WriteIdent("clRed"), w.WriteIdent("FALSE"), w.WriteIdent("nil"); },
                  Bytes({vaIdent, 5, 'c', 'l', 'R', 'e', 'd', vaFalse, vaNil})},
        WriteCase{"Set", [](auto& w) { w.WriteSet({"a", "bc"}); }, Bytes({vaSet, 1, 'a', 2, 'b', 'c', 0})},
        WriteCase{"EmptySet", [](auto& w) { w.WriteSet({}); }, Bytes({vaSet, 0})},
        WriteCase{"Binary", [](auto& w) { w.WriteBinary("\x01\x02", 2); }, Bytes({vaBinary, 2, 0, 0, 0, 1, 2})},
        WriteCase{"List", [](auto& w) { w.WriteListBegin(), w.WriteInteger(1), w.WriteListEnd(); },
                  Bytes({vaList, vaInt8, 1, vaNull})},
        WriteCase{"Header", [](auto& w) { w.WriteObjectHeader("TA", "A"); }, Bytes({2, 'T', 'A', 1, 'A'})},
        WriteCase{"InheritedHeader", [](auto& w) { w.WriteObjectHeader("TA", "A", TFilerFlags{ffInherited}); },
                  Bytes({0xF1, 2, 'T', 'A', 1, 'A'})},
        WriteCase{"ChildPosHeader",
                  [](auto& w) { w.WriteObjectHeader("TA", "", TFilerFlags{ffInline, ffChildPos}, 300); },
                  Bytes({0xF6, vaInt16, 0x2C, 0x01, 2, 'T', 'A', 0})},
        // The Menu Builder's form resource: 37 bytes.
        WriteCase{"DesignFormResource",
                  [](auto& w) {
                    w.WriteSignature();
                    w.WriteObjectHeader("TZORMenuDsgnWnd", "ZORMenuDsgnWnd");
                    // The first list end closes the properties and the second the children; an
                    // object needs both even when it has neither. The total is 4 + 16 + 15 + 2 =
                    // 37.
                    w.WriteListEnd();
                    w.WriteListEnd();
                  },
                  std::string("TPF0\x0FTZORMenuDsgnWnd\x0EZORMenuDsgnWnd", 35) + Bytes({0, 0})}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(BinaryReadTest, ReadsEachTypeBack) {
  TStringStream s;
  TBinaryObjectWriter w(&s);
  w.WriteSignature();
  // The position 7 is stored because ffChildPos is set; the flag tells the reader that an integer
  // comes before the class name.
  w.WriteObjectHeader("TForm1", "Form1", TFilerFlags{ffInherited, ffChildPos}, 7);
  w.WriteInteger(-5);
  // Too large for 32 bits, so it has to be read with ReadInt64 and not ReadInteger.
  w.WriteInteger(int64_t(1) << 40);
  w.WriteFloat(2.5L);
  w.WriteSingle(0.25f);
  // Currency is an integer count of ten-thousandths, so this is -1.5.
  w.WriteCurrency(-15000);
  w.WriteDate(1.75);
  w.WriteDouble(3.125);
  w.WriteString("abc");
  w.WriteWideString(u"\u65E5\u672C");
  w.WriteUtf8String("\xE6\x97\xA5");
  // Stored as the value type vaTrue and not as an identifier, which is why ReadBoolean can take it
  // below.
  w.WriteIdent("True");
  w.WriteIdent("alClient");
  w.WriteSet({"fsBold", "fsItalic"});
  w.WriteBinary("xyz", 3);

  // Writer and reader share one stream, and writing left its position at the end.
  s.SetPosition(0);
  TBinaryObjectReader r(&s);
  r.ReadSignature();
  std::string className, name;
  TFilerFlags flags;
  int32_t pos;
  r.ReadObjectHeader(className, name, flags, pos);
  EXPECT_EQ(className, "TForm1");
  EXPECT_EQ(name, "Form1");
  EXPECT_TRUE(flags == (TFilerFlags{ffInherited, ffChildPos}));
  EXPECT_EQ(pos, 7);
  EXPECT_EQ(r.ReadInteger(), -5);
  EXPECT_EQ(r.ReadInt64(), int64_t(1) << 40);
  EXPECT_EQ(r.ReadFloat(), 2.5L);
  EXPECT_EQ(r.ReadSingle(), 0.25f);
  EXPECT_EQ(r.ReadCurrency(), -15000);
  EXPECT_EQ(r.ReadDate(), 1.75);
  EXPECT_EQ(r.ReadDouble(), 3.125);
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_EQ(r.ReadString(), "\xE6\x97\xA5\xE6\x9C\xAC");  // wide strings as UTF-8
  // The crossed case: this value was written as UTF-8, and its three bytes come back as one 16-bit
  // unit.
  EXPECT_EQ(r.ReadWideString(), u"\u65E5");
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_EQ(r.ReadIdent(), "alClient");
  EXPECT_EQ(r.ReadSet(), (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_EQ(r.ReadBinary(), (std::vector<uint8_t>{'x', 'y', 'z'}));
  // Nothing may be left over, which shows that the reads together consumed exactly what was
  // written.
  EXPECT_EQ(r.BytesLeft(), 0);
}

TEST(BinaryReadTest, IntegersServeAsFloatsAndEightBitStringsAsLatin1) {
  // The bytes 0, 1 after vaInt16 are 256, low byte first. The same one-byte string is stored twice
  // so that it can be read once as wide text and once as plain bytes.
  TStringStream s(Bytes({vaInt8, 3, vaInt16, 0, 1, vaInt8, 2, vaString, 1, 0xE9, vaString, 1, 0xE9}));
  TBinaryObjectReader r(&s);
  EXPECT_EQ(r.ReadFloat(), 3.0L);
  EXPECT_EQ(r.ReadSingle(), 256.0f);
  EXPECT_EQ(r.ReadCurrency(), 20000);  // 2 is stored as 2 * 10000
  EXPECT_EQ(r.ReadWideString(), u"\u00E9");
  EXPECT_EQ(r.ReadString(), "\xE9");  // 8-bit strings byte for byte
}

TEST(BinaryReadTest, SkipsNestedValuesAndObjects) {
  TStringStream s;
  TBinaryObjectWriter w(&s);
  w.WriteObjectHeader("TA", "A");
  w.WritePropName("Items");
  w.WriteValue(vaCollection);
  w.WriteInteger(3);  // an order index
  // Opens the properties of the one collection item; the order index stands in front of it.
  w.WriteListBegin();
  w.WritePropName("Strings");
  w.WriteListBegin();
  w.WriteString("x");
  w.WriteWideString(u"y");
  w.WriteListBegin();
  w.WriteFloat(1);
  // The ends close from the inside out: this one the inner list, then Strings, the collection item
  // and the collection.
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  w.WritePropName("Data");
  w.WriteBinary("abcd", 4);
  // Closes A's property list, so the header that follows is read as a child.
  w.WriteListEnd();
  w.WriteObjectHeader("TB", "B", TFilerFlags{ffChildPos}, 0);
  // These two ends close B's properties and children, and the third closes A's children.
  w.WriteListEnd();
  w.WriteListEnd();
  w.WriteListEnd();
  // A marker behind the object: reading 99 shows that SkipObject stopped exactly at A's last list
  // end.
  w.WriteInteger(99);
  s.SetPosition(0);
  TBinaryObjectReader r(&s);
  r.SkipObject();
  EXPECT_EQ(r.ReadInteger(), 99);
}

TEST(BinaryReadTest, NextValueAndEndOfListDoNotConsume) {
  TStringStream s(Bytes({vaNull, 0xF1}));
  TBinaryObjectReader r(&s);
  EXPECT_EQ(r.NextValue(), vaNull);
  EXPECT_TRUE(r.EndOfList());
  r.ReadListEnd();
  EXPECT_FALSE(r.EndOfList());  // an object prefix, not a value type
  // Both peeks and the two EndOfList calls left the position alone; only ReadListEnd moved it, by
  // one byte.
  EXPECT_EQ(r.Offset(), 1);
}

TEST(BinaryReadTest, ValueTypeNames) {
  EXPECT_EQ(ValueTypeName(vaInt8), "vaInt8");
  EXPECT_EQ(ValueTypeName(vaDouble), "vaDouble");
  // A number outside the known types still gives readable text for error messages.
  EXPECT_EQ(ValueTypeName(99), "value type 99");
}

TEST(BinaryWriteErrorTest, NamesLongerThan255Raise) {
  // The length is stored in one byte, so 255 is the longest name that can be written.
  EXPECT_THROW(Written([](auto& w) { w.WriteStr(std::string(256, 'a')); }), EWriteError);
  // An empty element would be a single zero byte, which is the mark that ends a set.
  EXPECT_THROW(Written([](auto& w) { w.WriteSet({""}); }), EWriteError);
}

}  // namespace
