/*
 * Splits form text into tokens, one at a time. The constructor loads the rest of the stream into
 * FText and reads the first token; from then on NextToken skips blanks, picks a reader by the
 * first character and leaves kind, text and value in the token fields. FPos stays just behind the
 * current token, which lets TokenComponentIdent and HexToBinary go on from there in the raw text.
 * The destructor turns FPos back into a stream position.
 */
#include "vcl/FormParser.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>

#include "vcl/SysUtils.h"
#include "vcl/UnicodeText.h"

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentChar(char c) { return IsAlpha(c) || IsDigit(c); }
// strtold in the "C" locale, for values below the normal range of long
// double, which from_chars refuses.
long double ParseTinyFloat(const std::string& text) {
  // Created on first use and kept for the life of the program. The decimal point must be '.'
  // whatever locale the program has set.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtold_l(text.c_str(), nullptr, c);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Peek gives NUL past the end, which lands here, so digit loops stop at the end of the text by
  // themselves.
  return -1;
}

}  // namespace

TParser::TParser(TClass cls, TStream* Stream) : TObject(cls), FStream(Stream), FOrigin(Stream->Position()) {
  // Only what lies after the current position is read; FOrigin ties offsets in FText to stream
  // positions.
  const int32_t size = Stream->Size() - FOrigin;
  if (size > 0) {
    FText.resize(size);
    Stream->ReadBuffer(FText.data(), size);
  }
  // The text ends at the first NUL character, as in the library.
  const size_t nul = FText.find('\0');
  if (nul != std::string::npos) FText.resize(nul);
  // The mark is stepped over and not erased, since removing it would shift SourcePos and the final
  // seek by three bytes.
  if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0) FPos = 3;
  // A malformed first token therefore raises from the constructor already.
  NextToken();
}

TParser::~TParser() {
  try {
    // The constructor has read to the end of the stream, so the position must be moved back for
    // whoever reads on. An exception leaving a destructor would end the program, so a failed seek
    // is swallowed.
    FStream->Seek(FOrigin + static_cast<int32_t>(FPos), soFromBeginning);
  } catch (...) {
  }
}

void TParser::ErrorAtLine(const std::string& Message, int32_t Line) const {
  throw EParserError(Message + " on line " + std::to_string(Line));
}

void TParser::Error(const std::string& Message) const { ErrorAtLine(Message, FTokenLine); }

void TParser::SkipBlanks() {
  // Without the cast, bytes above 127 would be negative where char is signed and would pass for
  // blanks.
  while (!AtEnd() && static_cast<unsigned char>(FText[FPos]) <= ' ') {
    const char c = FText[FPos++];
    // In CRLF the CR is passed over and the LF counts, so the pair is one line.
    if (c == '\n' || (c == '\r' && Peek() != '\n')) ++FLine;
  }
}

char TParser::NextToken() {
  SkipBlanks();
  FTokenStart = FPos;
  FTokenLine = FLine;
  FFloatType = 0;
  // FInt and FFloat are not reset and may hold an older number; TokenInt and TokenFloat check the
  // kind before they return them.
  FTokenText.clear();
  FWide.clear();
  if (AtEnd()) return FToken = toEOF;
  const char c = Peek();
  if (IsAlpha(c)) {
    ReadIdentifier();
  } else if (c == '\'' || c == '#') {
    ReadString();
  } else if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
    ReadNumber();
  } else if (c == '$') {
    ReadHexNumber();
  } else {
    ++FPos;
    // The character is its own kind. It can't collide with the kinds 0 to 5, because characters up
    // to ' ' were skipped as blanks.
    FToken = c;
    FTokenText.assign(1, c);
  }
  return FToken;
}

void TParser::ReadIdentifier() {
  while (!AtEnd() && IsIdentChar(Peek())) ++FPos;
  FTokenText = FText.substr(FTokenStart, FPos - FTokenStart);
  FToken = toSymbol;
}

void TParser::ReadNumber() {
  bool isFloat = false;
  if (Peek() == '-') ++FPos;
  while (IsDigit(Peek())) ++FPos;
  // The point belongs to the number only with a digit behind it: "1." is the integer 1 and then
  // '.'.
  if (Peek() == '.' && IsDigit(Peek(1))) {
    isFloat = true;
    ++FPos;
    while (IsDigit(Peek())) ++FPos;
  }
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    isFloat = true;
    // Steps over the "e" and either the sign or the first digit, both confirmed above.
    FPos += 2;
    while (IsDigit(Peek())) ++FPos;
  }
  // The type letter is part of the token text but must stay out of the range given to from_chars,
  // which has to consume all of it.
  const size_t numberEnd = FPos;
  switch (Peek()) {
    case 's': case 'S': case 'c': case 'C': case 'd': case 'D': case 'f': case 'F':
      // Setting bit 0x20 turns an ASCII capital into its small letter.
      FFloatType = static_cast<char>(Peek() | 0x20);
      isFloat = true;
      ++FPos;
      break;
    default: break;
  }
  FTokenText = FText.substr(FTokenStart, FPos - FTokenStart);
  const char* first = FText.data() + FTokenStart;
  const char* last = FText.data() + numberEnd;
  if (isFloat) {
    FToken = toFloat;
    const auto res = std::from_chars(first, last, FFloat);
    if (res.ec == std::errc::result_out_of_range) {
      // Below the normal range: a denormal or zero; above it: an error.
      const size_t e = std::string_view(first, last - first).find_first_of("eE");
      // The error code does not say which end was passed, so the exponent's sign decides: 1E-5000
      // goes on to ParseTinyFloat, 1E5000 raises.
      if (e == std::string_view::npos || first[e + 1] != '-') Error("Number out of range: " + FTokenText);
      FFloat = ParseTinyFloat(std::string(first, last));
    } else if (res.ec != std::errc() || res.ptr != last || !std::isfinite(FFloat)) {
      Error("Invalid number " + FTokenText);
    }
  } else {
    FToken = toInteger;
    const auto res = std::from_chars(first, last, FInt);
    if (res.ec != std::errc() || res.ptr != last) Error("Number out of range: " + FTokenText);
  }
}

void TParser::ReadHexNumber() {
  ++FPos;  // '$'
  uint64_t value = 0;
  int digits = 0;
  while (HexValue(Peek()) >= 0) {
    value = (value << 4) | static_cast<uint64_t>(HexValue(Peek()));
    ++digits, ++FPos;
  }
  FTokenText = FText.substr(FTokenStart, FPos - FTokenStart);
  if (digits == 0) Error("Hexadecimal digits expected after '$'");
  // Digits are counted, not value, so leading zeros use up the 16 as well. $FFFFFFFFFFFFFFFF is
  // accepted and gives -1.
  if (digits > 16) Error("Number out of range: " + FTokenText);
  FInt = static_cast<int64_t>(value);
  FToken = toInteger;
}

void TParser::ReadString() {
  bool wide = false;
  for (;;) {
    if (Peek() == '\'') {
      ++FPos;
      std::string run;
      for (;;) {
        if (AtEnd() || Peek() == '\n' || Peek() == '\r') ErrorAtLine("Unterminated string", FLine);
        const char ch = FText[FPos++];
        if (ch == '\'') {
          // A second quote right behind the first stands for one quote: it is skipped and the
          // first is added to the run.
          if (Peek() != '\'') break;
          ++FPos;
        }
        run += ch;
      }
      std::u16string units;
      // Each quoted run is decoded as a whole, so a single malformed byte makes all of that run
      // Latin-1, but not its neighbours.
      if (IsAsciiText(run) || !Utf8ToUtf16(run, units)) units = Latin1ToUtf16(run);
      for (char16_t u : units) wide = wide || u > 255;
      FWide += units;
    } else if (Peek() == '#') {
      ++FPos;
      uint32_t code = 0;
      int digits = 0;
      const bool hex = Peek() == '$';
      if (hex) ++FPos;
      for (;; ++FPos, ++digits) {
        const int d = hex ? HexValue(Peek()) : (IsDigit(Peek()) ? Peek() - '0' : -1);
        if (d < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(d);
        // Testing after each digit keeps code far from overflowing, however many digits follow.
        if (code > 0xFFFF) ErrorAtLine("Invalid character code (above 65535)", FLine);
      }
      if (digits == 0) ErrorAtLine("Character code expected after '#'", FLine);
      wide = wide || code > 255;
      FWide += static_cast<char16_t>(code);
    } else {
      break;
    }
  }
  FTokenText = FText.substr(FTokenStart, FPos - FTokenStart);
  // One unit above 255 makes the whole token wide: 'é' in UTF-8 is unit 233 and stays toString,
  // #1060 does not.
  FToken = wide ? toWString : toString;
}

std::string TParser::TokenString() const {
  if (FToken == toString || FToken == toWString) return Utf16ToUtf8(FWide);
  return FTokenText;
}

int64_t TParser::TokenInt() const {
  CheckToken(toInteger);
  return FInt;
}

long double TParser::TokenFloat() const {
  // Whole numbers without a type letter are integer tokens, and are accepted where a float is
  // wanted.
  if (FToken == toInteger) return static_cast<long double>(FInt);
  CheckToken(toFloat);
  return FFloat;
}

bool TParser::TokenSymbolIs(const std::string& S) const { return FToken == toSymbol && SameAsciiText(FTokenText, S); }

std::string TParser::TokenComponentIdent() {
  CheckToken(toSymbol);
  // Looks at the raw text, so a blank before or after the dot is not skipped. FTokenStart stays
  // put, and the token grows to cover all parts.
  while (Peek() == '.') {
    if (!IsAlpha(Peek(1))) ErrorAtLine("Identifier expected after '.'", FLine);
    ++FPos;
    while (IsIdentChar(Peek())) ++FPos;
  }
  FTokenText = FText.substr(FTokenStart, FPos - FTokenStart);
  return FTokenText;
}

std::string TParser::TokenDescription() const {
  switch (FToken) {
    case toEOF: return "end of file";
    case toSymbol: return "identifier " + FTokenText;
    case toString:
    case toWString: return "string";
    case toInteger:
    case toFloat: return "number " + FTokenText;
    default: break;
  }
  const auto c = static_cast<unsigned char>(FToken);
  if (c > ' ' && c < 127) return std::string("'") + FToken + "'";
  return "character #" + std::to_string(c);
}

void TParser::CheckToken(char T) const {
  // Checks only and never moves on, so the caller still has the token to read.
  if (FToken == T) return;
  std::string what;
  switch (T) {
    case toEOF: what = "End of file"; break;
    case toSymbol: what = "Identifier"; break;
    case toString:
    case toWString: what = "String"; break;
    case toInteger:
    case toFloat: what = "Number"; break;
    default: what = std::string("'") + T + "'"; break;
  }
  Error(what + " expected but " + TokenDescription() + " found");
}

void TParser::CheckTokenSymbol(const std::string& S) const {
  if (!TokenSymbolIs(S)) Error("'" + S + "' expected but " + TokenDescription() + " found");
}

void TParser::HexToBinary(TStream* Stream) {
  CheckToken('{');
  std::string bytes;
  for (;;) {
    // Works on characters because the tokenizer would take digit pairs such as 1E05 for a number.
    SkipBlanks();
    if (AtEnd()) ErrorAtLine("Unterminated binary value: '}' expected", FLine);
    if (Peek() == '}') break;
    const int hi = HexValue(Peek()), lo = HexValue(Peek(1));
    if (hi < 0 || lo < 0) ErrorAtLine("Invalid binary value: pairs of hexadecimal digits expected", FLine);
    bytes += static_cast<char>((hi << 4) | lo);
    FPos += 2;
  }
  // Sets up '}' as NextToken would have, so that the caller can move on in the usual way.
  FTokenStart = FPos;
  FTokenLine = FLine;
  FToken = '}';
  FTokenText = "}";
  ++FPos;
  // Nothing is written until '}' has been found, so an error leaves Stream as it was.
  Stream->WriteBuffer(bytes.data(), static_cast<int32_t>(bytes.size()));
}
