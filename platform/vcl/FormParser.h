// TParser: the tokenizer of the text form format.
//
// Tokens (Token() gives the kind, or the character of a symbol such as '=',
// ':', '.', ',', '[', ']', '(', ')', '<', '>', '{', '}', '+'):
// - toSymbol: an identifier (ASCII letters, digits, '_'; not a digit first);
// - toInteger: decimal digits with an optional '-', or '$' and hexadecimal
//   digits (up to 16, read as 64-bit two's complement);
// - toFloat: a number with a fraction or exponent ("1.5", "-2E10"), or any
//   number followed by a type letter (FloatType): 's' single, 'c' currency,
//   'd' date, 'f' double (our addition; the library writes doubles as
//   extended values);
// - toString / toWString: quoted parts ('It''s') and character codes (#13,
//   #$0D, #1060) joined without blanks ('&'#1060'ile'); toWString when a
//   code is above 255. Quoted bytes are read as UTF-8 where they are
//   well-formed UTF-8, else one character per byte (Latin-1).
// Blanks are all characters up to ' '; lines end in LF, CRLF or a lone CR.
// A UTF-8 byte-order mark at the start is skipped. Every error is an
// EParserError whose message ends in "on line N".
#pragma once

#include <cstdint>
#include <string>

#include "vcl/Streams.h"
#include "vcl/System.h"

constexpr char toEOF = 0;
constexpr char toSymbol = 1;
constexpr char toString = 2;
constexpr char toInteger = 3;
constexpr char toFloat = 4;
constexpr char toWString = 5;

class TParser : public TObject {
  VCL_CLASS(TParser, TObject)

 public:
  // Reads the rest of Stream and moves to the first token.
  explicit TParser(TStream* Stream) : TParser(StaticClass(), Stream) {}
  // Leaves the stream just after the current token.
  ~TParser() override;

  char Token() const { return FToken; }
  char NextToken();
  // The line (from 1) and the stream position of the current token.
  int32_t SourceLine() const { return FTokenLine; }
  int32_t SourcePos() const { return FOrigin + static_cast<int32_t>(FTokenStart); }

  // The text of a symbol or number; a string token as UTF-8.
  std::string TokenString() const;
  std::u16string TokenWideString() const { return FWide; }
  int64_t TokenInt() const;
  long double TokenFloat() const;
  // The type letter after a float ('s', 'c', 'd', 'f') or 0.
  char FloatType() const { return FFloatType; }
  // True when the current token is the identifier S (any case).
  bool TokenSymbolIs(const std::string& S) const;
  // A dotted identifier starting at the current symbol ("Module.Action"),
  // which becomes the current token.
  std::string TokenComponentIdent();

  // Raise unless the token is of kind T / the identifier S.
  void CheckToken(char T) const;
  void CheckTokenSymbol(const std::string& S) const;
  // Raises EParserError "Message on line N".
  [[noreturn]] void Error(const std::string& Message) const;

  // With '{' as the current token: reads pairs of hexadecimal digits (blanks
  // between them allowed) up to '}', which becomes the current token.
  void HexToBinary(TStream* Stream);

  // A short description of the current token for messages: "'='",
  // "identifier Caption", "end of file".
  std::string TokenDescription() const;

 protected:
  TParser(TClass cls, TStream* Stream);

 private:
  void SkipBlanks();
  void ReadIdentifier();
  void ReadNumber();
  void ReadHexNumber();
  void ReadString();
  bool AtEnd() const { return FPos >= FText.size(); }
  char Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }
  [[noreturn]] void ErrorAtLine(const std::string& Message, int32_t Line) const;

  TStream* FStream;
  int32_t FOrigin;
  std::string FText;
  size_t FPos = 0;
  int32_t FLine = 1;
  size_t FTokenStart = 0;
  int32_t FTokenLine = 1;
  char FToken = toEOF;
  std::string FTokenText;
  std::u16string FWide;
  int64_t FInt = 0;
  long double FFloat = 0;
  char FFloatType = 0;
};
