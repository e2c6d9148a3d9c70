/*
 * Runs TParser over short in-memory streams and checks the tokens it yields, with their values and
 * positions. The constructor already reads the first token, so Token and its value can be used
 * before any NextToken. The Check methods test the current token without moving on.
 */
#include <gtest/gtest.h>

#include <string>

#include "vcl/FormParser.h"
#include "vcl/SysUtils.h"

namespace {

TEST(FormParserTest, TokenKindsAndValues) {
  TStringStream s("Caption = 'It''s'#13#$0A'!' -12 $FF 1.5 2.5E-3 7s 8c 9d 1f [a.b] #1046'x'");
  TParser p(&s);
  EXPECT_EQ(p.Token(), toSymbol);
  EXPECT_EQ(p.TokenString(), "Caption");
  EXPECT_TRUE(p.TokenSymbolIs("CAPTION"));
  EXPECT_EQ(p.NextToken(), '=');
  EXPECT_EQ(p.NextToken(), toString);
  // Adjacent quoted parts and # codes join into one token, and a doubled quote stands for one
  // quote.
  EXPECT_EQ(p.TokenWideString(), u"It's\r\n!");
  EXPECT_EQ(p.NextToken(), toInteger);
  EXPECT_EQ(p.TokenInt(), -12);
  EXPECT_EQ(p.NextToken(), toInteger);
  EXPECT_EQ(p.TokenInt(), 255);
  EXPECT_EQ(p.TokenString(), "$FF");
  EXPECT_EQ(p.NextToken(), toFloat);
  EXPECT_EQ(p.TokenFloat(), 1.5L);
  EXPECT_EQ(p.FloatType(), 0);
  EXPECT_EQ(p.NextToken(), toFloat);
  EXPECT_EQ(p.TokenFloat(), 2.5E-3L);
  for (char type : {'s', 'c', 'd', 'f'}) {
    EXPECT_EQ(p.NextToken(), toFloat);
    EXPECT_EQ(p.FloatType(), type);
  }
  EXPECT_EQ(p.NextToken(), '[');
  EXPECT_EQ(p.NextToken(), toSymbol);
  EXPECT_EQ(p.NextToken(), '.');  // dots are symbols of their own ...
  EXPECT_EQ(p.NextToken(), toSymbol);
  EXPECT_EQ(p.NextToken(), ']');
  // Code 1046 does not fit in one byte, so the token is toWString, unlike the string with #13
  // above.
  EXPECT_EQ(p.NextToken(), toWString);
  EXPECT_EQ(p.TokenWideString(), u"\u0416x");
  EXPECT_EQ(p.TokenString(), "\xD0\x96x");
  EXPECT_EQ(p.NextToken(), toEOF);
  EXPECT_EQ(p.NextToken(), toEOF);
}

TEST(FormParserTest, ComponentIdentJoinsDottedNames) {
  TStringStream s("DataModule1.ImageList1 next");
  TParser p(&s);
  EXPECT_EQ(p.TokenComponentIdent(), "DataModule1.ImageList1");  // ... unless asked to join them
  EXPECT_EQ(p.NextToken(), toSymbol);
  EXPECT_EQ(p.TokenString(), "next");
}

TEST(FormParserTest, LinesCountLfCrLfAndLoneCr) {
  TStringStream s("a\nb\r\nc\rd\n\n'e'");
  TParser p(&s);
  // The lines of a, b, c, d and 'e'. CRLF counts once, and 5 is missing because that line is
  // empty.
  for (int line : {1, 2, 3, 4, 6}) {
    EXPECT_EQ(p.SourceLine(), line) << p.TokenString();
    p.NextToken();
  }
  EXPECT_EQ(p.Token(), toEOF);
}

TEST(FormParserTest, HexToBinaryReadsUpToTheBrace) {
  TStringStream s("{ 0102\n  FFfe } x");
  TParser p(&s);
  TMemoryStream data;
  // Called while '{' is the current token; blanks and line breaks between the digit pairs are
  // skipped.
  p.HexToBinary(&data);
  EXPECT_EQ(p.Token(), '}');
  ASSERT_EQ(data.Size(), 4);
  EXPECT_EQ(std::string(static_cast<const char*>(data.Memory()), 4), "\x01\x02\xFF\xFE");
  EXPECT_EQ(p.NextToken(), toSymbol);
  EXPECT_EQ(p.SourceLine(), 2);
}

TEST(FormParserTest, ChecksAndErrorsNameTheLine) {
  TStringStream s("\n\n  = 5");
  TParser p(&s);
  // Two line breaks and two spaces come before '=', which puts it at offset 4.
  EXPECT_EQ(p.SourcePos(), 4);
  p.CheckToken('=');
  try {
    p.CheckToken(toSymbol);
    FAIL();
  } catch (const EParserError& e) {
    EXPECT_EQ(e.Message(), "Identifier expected but '=' found on line 3");
  }
  EXPECT_THROW(p.CheckTokenSymbol("end"), EParserError);
  EXPECT_THROW(p.TokenInt(), EParserError);
  p.NextToken();
  EXPECT_NO_THROW(p.CheckToken(toInteger));
  EXPECT_EQ(p.TokenFloat(), 5.0L);  // an integer serves as a float
}

TEST(FormParserTest, DestructionLeavesTheStreamAfterTheCurrentToken) {
  TStringStream s("xx  first second");
  s.SetPosition(2);
  {
    // The inner block makes the destructor run before the position is checked. "first" covers
    // offsets 4 to 8, counted from the start of the stream and not from where the parser began, so
    // the stream must stand at 9.
    TParser p(&s);
    EXPECT_EQ(p.TokenString(), "first");
    EXPECT_EQ(p.SourcePos(), 4);
  }
  EXPECT_EQ(s.Position(), 9);
}

TEST(FormParserTest, TextEndsAtNul) {
  // The length 3 keeps the NUL and the b; without it the string would end after a and the test
  // would prove nothing.
  TStringStream s(std::string("a\0b", 3));
  TParser p(&s);
  EXPECT_EQ(p.NextToken(), toEOF);
}

}  // namespace
