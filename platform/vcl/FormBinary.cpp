/*
 * Reads and writes the tagged binary form stream, with the stream's own position as the only
 * cursor. On the reading side, typed reads take a one-byte value type, choose a decoder from it
 * and fetch the payload through length checks that raise an error carrying an offset. Peeking is
 * done by reading one byte and seeking back, so the stream must be seekable. The skipping methods
 * walk the same grammar recursively and share one depth counter to bound nesting. The writer emits
 * the matching layout, choosing the compact forms for integers and strings, and leaves it to the
 * caller to open and close lists in the right order.
 */
#include "vcl/FormBinary.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "vcl/FormFloat.h"
#include "vcl/SysUtils.h"
#include "vcl/UnicodeText.h"

const char FilerSignature[4] = {'T', 'P', 'F', '0'};

std::string ValueTypeName(int Value) {
  // Indexed directly by the numeric value type, so the order must match TValueType, and a new type
  // needs an entry here as well as a new vaLastValueType.
  static const char* const names[] = {
      "vaNull",   "vaList",      "vaInt8",       "vaInt16",  "vaInt32", "vaExtended",   "vaString", "vaIdent",
      "vaFalse",  "vaTrue",      "vaBinary",     "vaSet",    "vaLString", "vaNil",      "vaCollection",
      "vaSingle", "vaCurrency",  "vaDate",       "vaWString", "vaInt64", "vaUTF8String", "vaDouble",
  };
  if (Value >= 0 && Value <= vaLastValueType) return names[Value];
  return "value type " + std::to_string(Value);
}

namespace {

// Callers use this after a peek to hand the whole value, type byte included, to ReadInt64.
bool IsIntegerType(TValueType t) { return t == vaInt8 || t == vaInt16 || t == vaInt32 || t == vaInt64; }

}  // namespace

// ---------------------------------------------------------------- TBinaryObjectReader

TBinaryObjectReader::TBinaryObjectReader(TStream* Stream) : FStream(Stream), FSize(Stream->Size()) {}

// A destructor does not run for an object whose constructor throws, so the failing path takes back
// its own increment before raising. FDepth therefore stays balanced if the caller catches the
// error and goes on using the reader. Level 256 is accepted and level 257 raises.
TBinaryObjectReader::TNesting::TNesting(TBinaryObjectReader& Reader) : FReader(Reader) {
  if (++FReader.FDepth > FormMaxNesting) {
    --FReader.FDepth;
    FReader.Error("Nesting deeper than " + std::to_string(FormMaxNesting) + " levels", FReader.Offset());
  }
}

// Measured against the size taken at construction, so bytes appended to the stream later are not
// counted. A position beyond that size gives 0 rather than a negative count.
int32_t TBinaryObjectReader::BytesLeft() const {
  const int32_t left = FSize - Offset();
  return left < 0 ? 0 : left;
}

void TBinaryObjectReader::Error(const std::string& What, int32_t AtOffset) const {
  throw EReadError(What + " at offset " + std::to_string(AtOffset));
}

void TBinaryObjectReader::Expected(const char* Kind, TValueType Found, int32_t AtOffset) const {
  Error(std::string(LoadStr(SInvalidPropertyValue)) + ": " + Kind + " expected, found " + ValueTypeName(Found),
        AtOffset);
}

// FieldOffset is where the field began, which may lie before the current position: for a short
// string it is the length byte, so the message points at the start of the damaged field. Count
// must not be negative, since a negative one would pass the test.
void TBinaryObjectReader::Require(int32_t Count, int32_t FieldOffset) const {
  if (Count > BytesLeft())
    Error("Unexpected end of stream: " + std::to_string(Count) + " bytes needed, " + std::to_string(BytesLeft()) +
              " left",
          FieldOffset);
}

void TBinaryObjectReader::ReadBytes(void* Buffer, int32_t Count, int32_t FieldOffset) {
  Require(Count, FieldOffset);
  FStream->ReadBuffer(Buffer, Count);
}

template <class T>
T TBinaryObjectReader::ReadRaw() {
  uint8_t bytes[sizeof(T)];
  ReadBytes(bytes, sizeof(T), Offset());
  std::make_unsigned_t<T> v = 0;
  // Assembles the value from the lowest byte up, so the result does not depend on the byte order
  // of the host. The bytes 2C 01 read as int16_t give 0x2C | 0x01 << 8 = 300. The work is done in
  // the unsigned type to keep the shifts away from the sign bit.
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i);
  return static_cast<T>(v);
}

// Reads a four-byte count of units, each UnitSize bytes long, and returns it only if that many
// units are really left. Callers can then allocate or seek by the result without a further check.
int32_t TBinaryObjectReader::ReadLength(int32_t UnitSize) {
  const int32_t at = Offset();
  const int32_t count = ReadRaw<int32_t>();
  if (count < 0) Error("Invalid length " + std::to_string(count), at);
  // Widened to 64 bits before multiplying: a count of 0x40000000 with two-byte units is 2^31
  // bytes, which would overflow int32_t and could slip past the comparison.
  if (int64_t(count) * UnitSize > BytesLeft())
    Error("Length " + std::to_string(count) + " exceeds the " + std::to_string(BytesLeft()) +
              " bytes left in the stream",
          at);
  return count;
}

void TBinaryObjectReader::ReadSignature() {
  const int32_t at = Offset();
  char signature[4];
  // Tested here rather than through ReadBytes, so a stream too short for a signature is reported
  // as an invalid image and not as an unexpected end.
  if (BytesLeft() < 4) Error(LoadStr(SInvalidImage) + ": no signature", at);
  FStream->ReadBuffer(signature, 4);
  if (std::memcmp(signature, FilerSignature, 4) != 0) Error(LoadStr(SInvalidImage) + ": no TPF0 signature", at);
}

TValueType TBinaryObjectReader::ReadValue() {
  const int32_t at = Offset();
  uint8_t b;
  ReadBytes(&b, 1, at);
  if (b > vaLastValueType) Error("Invalid value type " + std::to_string(b), at);
  return static_cast<TValueType>(b);
}

// Peeks by reading and stepping back one byte. It still validates the byte, so it suits only
// places where a value type must follow, not a name or an object prefix.
TValueType TBinaryObjectReader::NextValue() {
  const TValueType t = ReadValue();
  FStream->Seek(-1, soFromCurrent);
  return t;
}

// Compares the raw byte instead of calling NextValue, because in property and object lists the
// next byte may be a name length or a prefix. A property name of 30 characters starts with the
// byte 30, which ReadValue would reject as a value type.
bool TBinaryObjectReader::EndOfList() {
  uint8_t b;
  ReadBytes(&b, 1, Offset());
  FStream->Seek(-1, soFromCurrent);
  return b == vaNull;
}

void TBinaryObjectReader::CheckValue(TValueType ExpectedType) {
  const int32_t at = Offset();
  const TValueType t = ReadValue();
  if (t != ExpectedType) Error(ValueTypeName(ExpectedType) + " expected, found " + ValueTypeName(t), at);
}

void TBinaryObjectReader::ReadPrefix(TFilerFlags& Flags, int32_t& ChildPos) {
  Flags = TFilerFlags();
  ChildPos = 0;
  const int32_t at = Offset();
  uint8_t b;
  ReadBytes(&b, 1, at);
  // A high nibble of F marks a prefix. Any other byte is the length of the class name, so it is
  // put back for ReadStr and the defaults set above stand.
  if ((b & 0xF0) != 0xF0) {
    FStream->Seek(-1, soFromCurrent);
    return;
  }
  // Only the low three bits carry flags; bit 3 has no meaning, so $F8 to $FF are refused.
  if (b & 0x08) Error("Invalid filer flags " + std::to_string(b), at);
  Flags = TFilerFlags::FromInt(b & 0x07);
  // The child position is a full tagged value and sits between the prefix byte and the class name,
  // so it has to be consumed before the names are read.
  if (Flags.Contains(ffChildPos)) ChildPos = ReadInteger();
}

void TBinaryObjectReader::ReadObjectHeader(std::string& ClassName, std::string& ObjectName, TFilerFlags& Flags,
                                           int32_t& ChildPos) {
  ReadPrefix(Flags, ChildPos);
  ClassName = ReadStr();
  ObjectName = ReadStr();
}

std::string TBinaryObjectReader::ReadStr() {
  const int32_t at = Offset();
  uint8_t length;
  ReadBytes(&length, 1, at);
  std::string s(length, '\0');
  ReadBytes(s.data(), length, at);
  return s;
}

// The result is 32 bits wide, so vaInt64 is refused even when the number stored in it would fit;
// ReadInt64 accepts it. Smaller types are sign-extended: the byte FF under vaInt8 gives -1.
int32_t TBinaryObjectReader::ReadInteger() {
  const int32_t at = Offset();
  const TValueType t = ReadValue();
  switch (t) {
    case vaInt8: return ReadRaw<int8_t>();
    case vaInt16: return ReadRaw<int16_t>();
    case vaInt32: return ReadRaw<int32_t>();
    default: Expected("Integer", t, at);
  }
}

int64_t TBinaryObjectReader::ReadInt64() {
  // Only vaInt64 is consumed here. For the other types the type byte must stay in the stream,
  // because ReadInteger reads it again and raises the error if it is no integer at all.
  if (NextValue() == vaInt64) {
    ReadValue();
    return ReadRaw<int64_t>();
  }
  return ReadInteger();
}

bool TBinaryObjectReader::ReadBoolean() {
  const int32_t at = Offset();
  const TValueType t = ReadValue();
  if (t != vaTrue && t != vaFalse) Expected("Boolean", t, at);
  return t == vaTrue;
}

// Peeks first and consumes the type byte only once integers are ruled out, since ReadInt64 needs
// to read that byte itself. ReadSingle, ReadCurrency, ReadDate and ReadDouble keep to the same
// order.
long double TBinaryObjectReader::ReadFloat() {
  const int32_t at = Offset();
  const TValueType t = NextValue();
  if (IsIntegerType(t)) return static_cast<long double>(ReadInt64());
  ReadValue();
  if (t == vaExtended) {
    uint8_t bytes[10];
    ReadBytes(bytes, 10, Offset());
    return DecodeExtended(bytes);
  }
  if (t == vaDouble) {
    const uint64_t bits = ReadRaw<uint64_t>();
    double d;
    // Copies the bit pattern into the floating-point variable; a cast would convert the integer's
    // numeric value instead.
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  Expected("Float", t, at);
}

float TBinaryObjectReader::ReadSingle() {
  const int32_t at = Offset();
  const TValueType t = NextValue();
  if (IsIntegerType(t)) return static_cast<float>(ReadInt64());
  ReadValue();
  if (t != vaSingle) Expected("Single", t, at);
  const uint32_t bits = ReadRaw<uint32_t>();
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

int64_t TBinaryObjectReader::ReadCurrency() {
  const int32_t at = Offset();
  const TValueType t = NextValue();
  if (IsIntegerType(t)) {
    const int64_t v = ReadInt64();
    // Checked before scaling because signed overflow is undefined. The largest whole number
    // accepted is 922337203685477, the 64-bit maximum divided by 10000 and truncated.
    if (v > std::numeric_limits<int64_t>::max() / 10000 || v < std::numeric_limits<int64_t>::min() / 10000)
      Error("Currency value out of range", at);
    // Brings a plain integer to the scale of a stored vaCurrency: 5 becomes 50000.
    return v * 10000;
  }
  ReadValue();
  if (t != vaCurrency) Expected("Currency", t, at);
  return ReadRaw<int64_t>();
}

double TBinaryObjectReader::ReadDate() {
  const int32_t at = Offset();
  const TValueType t = NextValue();
  if (IsIntegerType(t)) return static_cast<double>(ReadInt64());
  ReadValue();
  if (t != vaDate) Expected("Date", t, at);
  const uint64_t bits = ReadRaw<uint64_t>();
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

double TBinaryObjectReader::ReadDouble() {
  const int32_t at = Offset();
  const TValueType t = NextValue();
  // The type byte is still unread here, so ReadFloat can take the whole value; the result is then
  // narrowed to double and may lose precision.
  if (t == vaExtended) return static_cast<double>(ReadFloat());
  if (IsIntegerType(t)) return static_cast<double>(ReadInt64());
  ReadValue();
  if (t != vaDouble) Expected("Double", t, at);
  const uint64_t bits = ReadRaw<uint64_t>();
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

// Expects the value type to be consumed already and passed in, as it decides the width of the
// length field: one byte for vaString, four for the others. Only vaUTF8String content is
// validated; 8-bit strings may hold any bytes.
std::string TBinaryObjectReader::ReadAnsiChars(TValueType Type) {
  const int32_t at = Offset();
  int32_t length;
  if (Type == vaString) {
    uint8_t b;
    ReadBytes(&b, 1, at);
    length = b;
  } else {
    length = ReadLength(1);
  }
  std::string s(length, '\0');
  ReadBytes(s.data(), length, at);
  if (Type == vaUTF8String && !IsValidUtf8(s)) Error("Invalid UTF-8 string", at);
  return s;
}

std::u16string TBinaryObjectReader::ReadWideChars() {
  const int32_t at = Offset();
  const int32_t length = ReadLength(2);
  std::string bytes(size_t(length) * 2, '\0');
  // Doubling cannot overflow, since ReadLength has already shown that length * 2 bytes are left.
  ReadBytes(bytes.data(), length * 2, at);
  std::u16string s(length, u'\0');
  for (int32_t i = 0; i < length; ++i)
    s[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
  return s;
}

std::string TBinaryObjectReader::ReadString() {
  const int32_t at = Offset();
  const TValueType t = ReadValue();
  switch (t) {
    case vaString:
    case vaLString:
    case vaUTF8String: return ReadAnsiChars(t);
    case vaWString: return Utf16ToUtf8(ReadWideChars());
    default: Expected("String", t, at);
  }
}

std::u16string TBinaryObjectReader::ReadWideString() {
  const int32_t at = Offset();
  const TValueType t = ReadValue();
  switch (t) {
    case vaString:
    case vaLString: return Latin1ToUtf16(ReadAnsiChars(t));
    case vaUTF8String: {
      std::u16string s;
      // The conversion result needs no test, because ReadAnsiChars raises on invalid UTF-8 for
      // this type.
      Utf8ToUtf16(ReadAnsiChars(t), s);
      return s;
    }
    case vaWString: return ReadWideChars();
    default: Expected("String", t, at);
  }
}

std::string TBinaryObjectReader::ReadIdent() {
  const int32_t at = Offset();
  const TValueType t = ReadValue();
  switch (t) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    // Consumes the vaNull byte, so inside a list the caller must test EndOfList first or the end
    // marker is taken as an identifier.
    case vaNull: return "Null";
    default: Expected("Identifier", t, at);
  }
}

std::vector<std::string> TBinaryObjectReader::ReadSet() {
  CheckValue(vaSet);
  std::vector<std::string> elements;
  for (;;) {
    std::string name = ReadStr();
    // The empty name is the terminator, not an element. Elements keep their stream order and
    // duplicates are not removed.
    if (name.empty()) break;
    elements.push_back(std::move(name));
  }
  return elements;
}

std::vector<uint8_t> TBinaryObjectReader::ReadBinary() {
  CheckValue(vaBinary);
  const int32_t at = Offset();
  const int32_t length = ReadLength(1);
  std::vector<uint8_t> data(length);
  ReadBytes(data.data(), length, at);
  return data;
}

// Moves past one value of any type without building it, and must consume exactly the bytes the
// matching read would, or everything after it is misread. A new value type needs a case here.
void TBinaryObjectReader::SkipValue() {
  const TValueType t = ReadValue();
  auto skip = [&](int32_t n) { FStream->Seek(n, soFromCurrent); };
  auto skipBytes = [&](int32_t n) {
    // Fixed-size payloads are checked before the seek, as seeking alone would not report a
    // truncated stream. The length-prefixed cases below call skip directly, because ReadLength has
    // done that check.
    Require(n, Offset());
    skip(n);
  };
  switch (t) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: break;
    case vaList: {
      // Held for the whole case so that each recursive SkipValue below sees the deeper count; this
      // bounds recursion on deeply nested input.
      TNesting level(*this);
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      break;
    }
    case vaInt8: skipBytes(1); break;
    case vaInt16: skipBytes(2); break;
    case vaInt32:
    case vaSingle: skipBytes(4); break;
    case vaInt64:
    case vaCurrency:
    case vaDate:
    case vaDouble: skipBytes(8); break;
    case vaExtended: skipBytes(10); break;
    case vaString:
    case vaIdent: ReadStr(); break;
    case vaLString:
    case vaUTF8String:
    case vaBinary: skip(ReadLength(1)); break;
    case vaWString: skip(ReadLength(2) * 2); break;
    case vaSet:
      while (!ReadStr().empty()) {
      }
      break;
    case vaCollection: {
      TNesting level(*this);
      while (!EndOfList()) {
        // The optional order value in front of an item is read and dropped. What follows must be a
        // vaList, or ReadListBegin raises.
        if (IsIntegerType(NextValue())) ReadInt64();
        ReadListBegin();
        while (!EndOfList()) SkipProperty();
        ReadListEnd();
      }
      ReadListEnd();
      break;
    }
  }
}

void TBinaryObjectReader::SkipProperty() {
  ReadStr();
  SkipValue();
}

// Expects the stream at an object's prefix or class name and leaves it just after the vaNull that
// ends the children. The order is fixed: header, properties, vaNull, children, vaNull. Each child
// adds one nesting level, in the same counter that lists and collections use.
void TBinaryObjectReader::SkipObject() {
  TNesting level(*this);
  std::string className, objectName;
  TFilerFlags flags;
  int32_t childPos;
  ReadObjectHeader(className, objectName, flags, childPos);
  while (!EndOfList()) SkipProperty();
  ReadListEnd();
  while (!EndOfList()) SkipObject();
  ReadListEnd();
}

// ---------------------------------------------------------------- TBinaryObjectWriter

template <class T>
void TBinaryObjectWriter::WriteRaw(T Value) {
  uint8_t bytes[sizeof(T)];
  const auto v = static_cast<std::make_unsigned_t<T>>(Value);
  // The inverse of ReadRaw, lowest byte first on any host: 300 as int16_t becomes 2C 01.
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
  Write(bytes, sizeof(T));
}

void TBinaryObjectWriter::WriteLength(size_t Count) {
  // The length field is a signed 32-bit number and the reader rejects negative ones, so larger
  // counts are refused instead of wrapping.
  if (Count > size_t(std::numeric_limits<int32_t>::max())) throw EWriteError("Value too long to write");
  WriteRaw<int32_t>(static_cast<int32_t>(Count));
}

void TBinaryObjectWriter::WriteSignature() { Write(FilerSignature, 4); }

void TBinaryObjectWriter::WriteValue(TValueType Value) {
  const uint8_t b = Value;
  Write(&b, 1);
}

void TBinaryObjectWriter::WritePrefix(TFilerFlags Flags, int32_t ChildPos) {
  const uint8_t bits = static_cast<uint8_t>(Flags.ToInt() & 0x07);
  // An object without flags gets no prefix byte at all, and ChildPos is then ignored; ReadPrefix
  // gives back empty flags and 0 in that case.
  if (bits == 0) return;
  const uint8_t prefix = 0xF0 | bits;
  Write(&prefix, 1);
  if (Flags.Contains(ffChildPos)) WriteInteger(ChildPos);
}

void TBinaryObjectWriter::WriteObjectHeader(const std::string& ClassName, const std::string& ObjectName,
                                            TFilerFlags Flags, int32_t ChildPos) {
  WritePrefix(Flags, ChildPos);
  WriteStr(ClassName);
  WriteStr(ObjectName);
}

void TBinaryObjectWriter::WriteStr(const std::string& Value) {
  // Tested before anything is written, since the length must fit one byte. The message quotes only
  // the first 40 bytes.
  if (Value.size() > 255) throw EWriteError("Name longer than 255 characters: " + Value.substr(0, 40) + "...");
  const uint8_t length = static_cast<uint8_t>(Value.size());
  Write(&length, 1);
  Write(Value.data(), length);
}

// Ranges are tried from narrowest to widest, so the first match is the smallest: 127 goes out as
// vaInt8, 128 as vaInt16 and 40000 as vaInt32. ReadInteger cannot read back values that need
// vaInt64.
void TBinaryObjectWriter::WriteInteger(int64_t Value) {
  if (Value >= INT8_MIN && Value <= INT8_MAX) {
    WriteValue(vaInt8);
    WriteRaw<int8_t>(static_cast<int8_t>(Value));
  } else if (Value >= INT16_MIN && Value <= INT16_MAX) {
    WriteValue(vaInt16);
    WriteRaw<int16_t>(static_cast<int16_t>(Value));
  } else if (Value >= INT32_MIN && Value <= INT32_MAX) {
    WriteValue(vaInt32);
    WriteRaw<int32_t>(static_cast<int32_t>(Value));
  } else {
    WriteValue(vaInt64);
    WriteRaw<int64_t>(Value);
  }
}

void TBinaryObjectWriter::WriteFloat(long double Value) {
  uint8_t bytes[10];
  EncodeExtended(Value, bytes);
  WriteValue(vaExtended);
  Write(bytes, 10);
}

void TBinaryObjectWriter::WriteSingle(float Value) {
  uint32_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  WriteValue(vaSingle);
  WriteRaw<uint32_t>(bits);
}

void TBinaryObjectWriter::WriteCurrency(int64_t Scaled) {
  WriteValue(vaCurrency);
  WriteRaw<int64_t>(Scaled);
}

void TBinaryObjectWriter::WriteDate(double Value) {
  uint64_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  WriteValue(vaDate);
  WriteRaw<uint64_t>(bits);
}

void TBinaryObjectWriter::WriteDouble(double Value) {
  uint64_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  WriteValue(vaDouble);
  WriteRaw<uint64_t>(bits);
}

void TBinaryObjectWriter::WriteString(const std::string& Value) {
  std::u16string units;
  // ASCII has the same bytes in UTF-8 and Latin-1, so it needs no conversion. Text that fails to
  // convert is not an error here; its bytes are written unchanged.
  if (IsAsciiText(Value) || !Utf8ToUtf16(Value, units)) {
    WriteAnsiString(Value);
    return;
  }
  std::string latin1;
  for (char16_t u : units) {
    // One unit above 255 sends the whole string out as UTF-16, and the Latin-1 text gathered so
    // far is dropped. An e with acute accent (UTF-8 C3 A9, unit 00E9) stays 8-bit as the single
    // byte E9, while a euro sign (unit 20AC) forces the wide form.
    if (u > 255) {
      WriteWideString(units);
      return;
    }
    latin1 += static_cast<char>(u);
  }
  WriteAnsiString(latin1);
}

void TBinaryObjectWriter::WriteAnsiString(const std::string& Bytes) {
  // 255 is the most a one-byte length can hold; a string of 256 bytes switches to vaLString with
  // its four-byte length.
  if (Bytes.size() <= 255) {
    WriteValue(vaString);
    const uint8_t length = static_cast<uint8_t>(Bytes.size());
    Write(&length, 1);
  } else {
    WriteValue(vaLString);
    WriteLength(Bytes.size());
  }
  Write(Bytes.data(), static_cast<int32_t>(Bytes.size()));
}

void TBinaryObjectWriter::WriteUtf8String(const std::string& Value) {
  WriteValue(vaUTF8String);
  WriteLength(Value.size());
  Write(Value.data(), static_cast<int32_t>(Value.size()));
}

void TBinaryObjectWriter::WriteWideString(const std::u16string& Value) {
  WriteValue(vaWString);
  // The length counts UTF-16 units, not bytes, so a character outside the basic plane counts as
  // two. ReadWideChars multiplies by two again.
  WriteLength(Value.size());
  std::string bytes(Value.size() * 2, '\0');
  for (size_t i = 0; i < Value.size(); ++i) {
    bytes[2 * i] = static_cast<char>(Value[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(Value[i] >> 8);
  }
  Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The three special names become bare type bytes, so their spelling is not kept: "false" reads
// back through ReadIdent as "False". "Null" is written as an ordinary vaIdent, since a vaNull byte
// would end an enclosing list.
void TBinaryObjectWriter::WriteIdent(const std::string& Ident) {
  if (SameAsciiText(Ident, "False")) {
    WriteValue(vaFalse);
  } else if (SameAsciiText(Ident, "True")) {
    WriteValue(vaTrue);
  } else if (SameAsciiText(Ident, "nil")) {
    WriteValue(vaNil);
  } else {
    WriteValue(vaIdent);
    WriteStr(Ident);
  }
}

void TBinaryObjectWriter::WriteSet(const std::vector<std::string>& Elements) {
  WriteValue(vaSet);
  for (const std::string& e : Elements) {
    // An empty name is the end marker of a set, so writing one as an element would make the reader
    // stop early and take the remaining names for other data.
    if (e.empty()) throw EWriteError("Empty set element");
    WriteStr(e);
  }
  WriteStr(std::string());
}

void TBinaryObjectWriter::WriteBinary(const void* Data, int32_t Size) {
  // Must come before the cast to size_t below, which would turn a negative size into a huge count.
  if (Size < 0) throw EWriteError("Invalid binary size " + std::to_string(Size));
  WriteValue(vaBinary);
  WriteLength(static_cast<size_t>(Size));
  Write(Data, Size);
}
