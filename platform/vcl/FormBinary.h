// The binary form stream of the class library: the "TPF0" signature, the
// value types, object headers, and the low-level reading and writing that
// the conversions (FormText.h) and TReader/TWriter (Filer.h) build on.
//
// Layout: signature, then one object. An object is an optional prefix byte
// $F0 | flags (with ffChildPos followed by the child position as an integer
// value), the class name and the object name as short strings (length byte
// and bytes), its properties (each a short-string name and a value) ended by
// vaNull, and its child objects ended by vaNull. A collection is vaCollection,
// then per item an optional integer value (its order) and a vaList of
// properties ended by vaNull; vaNull ends the collection.
//
// Strings: vaString (up to 255 bytes) and vaLString hold 8-bit characters,
// taken as Latin-1 where they are converted to Unicode; vaWString holds
// UTF-16 code units (its length counts units); vaUTF8String UTF-8 bytes.
// ReadString gives 8-bit strings byte for byte and the others as UTF-8
// (TReader gives all of them as UTF-8).
//
// Bad input: every read checks the bytes left in the stream before it reads
// or allocates, so a length field larger than the rest of the stream is an
// error. Lists, collections and objects nest at most FormMaxNesting levels.
// Every error is an EReadError whose message ends in "at offset N", the
// position in the stream of the value (or field) that is wrong.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Streams.h"
#include "vcl/System.h"

enum TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};
constexpr TValueType vaLastValueType = vaDouble;

// "vaInt8" and so on; "value type N" for a byte that is none.
std::string ValueTypeName(int Value);

enum TFilerFlag { ffInherited = 0, ffChildPos = 1, ffInline = 2 };
typedef Set<TFilerFlag> TFilerFlags;

// The signature at the start of every binary form stream.
extern const char FilerSignature[4];  // 'T','P','F','0'

// Deepest nesting of objects, lists and collections a stream may have.
constexpr int FormMaxNesting = 256;

class TBinaryObjectReader {
 public:
  explicit TBinaryObjectReader(TStream* Stream);
  TBinaryObjectReader(const TBinaryObjectReader&) = delete;
  TBinaryObjectReader& operator=(const TBinaryObjectReader&) = delete;

  TStream* Stream() const { return FStream; }
  int32_t Offset() const { return FStream->Position(); }
  int32_t BytesLeft() const;

  // Raises EReadError "<What> at offset <Offset>".
  [[noreturn]] void Error(const std::string& What, int32_t AtOffset) const;

  // Raises "Invalid stream format" unless the next four bytes are "TPF0".
  void ReadSignature();

  TValueType ReadValue();
  // The type of the next value, without reading it.
  TValueType NextValue();
  // True when the next byte is vaNull (it is not read). Also ends the lists
  // of properties and objects, whose entries start with other bytes.
  bool EndOfList();
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  // Reads a value type and raises unless it is Expected.
  void CheckValue(TValueType Expected);

  // The filer flags and child position in front of an object (none: empty, 0).
  void ReadPrefix(TFilerFlags& Flags, int32_t& ChildPos);
  void ReadObjectHeader(std::string& ClassName, std::string& ObjectName, TFilerFlags& Flags, int32_t& ChildPos);

  // A short string (length byte and bytes): names of classes, objects,
  // properties, identifiers and set elements.
  std::string ReadStr();
  // The typed values; each accepts the value types the library accepts for
  // it (any integer size for integers, an integer for a float) and raises
  // "<kind> value expected, found <type>" otherwise.
  int32_t ReadInteger();
  int64_t ReadInt64();
  bool ReadBoolean();
  long double ReadFloat();  // vaExtended or vaDouble
  float ReadSingle();
  int64_t ReadCurrency();  // the value times 10000, as stored
  double ReadDate();
  double ReadDouble();
  std::string ReadString();
  std::u16string ReadWideString();
  // vaIdent, or False, True, nil, Null for those value types.
  std::string ReadIdent();
  std::vector<std::string> ReadSet();
  std::vector<uint8_t> ReadBinary();

  // The raw parts of the string types, once the value type has been read.
  std::string ReadAnsiChars(TValueType Type);   // vaString, vaLString, vaUTF8String: the bytes
  std::u16string ReadWideChars();               // vaWString: the code units

  void SkipValue();
  void SkipProperty();  // a name and its value
  void SkipObject();    // a whole object with its properties and children

  // Counts one level of nesting for its lifetime; raises when too deep.
  class TNesting {
   public:
    explicit TNesting(TBinaryObjectReader& Reader);
    ~TNesting() { --FReader.FDepth; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

   private:
    TBinaryObjectReader& FReader;
  };

 private:
  // Raises "Unexpected end of stream" unless Count bytes are left.
  void Require(int32_t Count, int32_t FieldOffset) const;
  void ReadBytes(void* Buffer, int32_t Count, int32_t FieldOffset);
  int32_t ReadLength(int32_t UnitSize);
  [[noreturn]] void Expected(const char* Kind, TValueType Found, int32_t AtOffset) const;
  template <class T>
  T ReadRaw();

  TStream* FStream;
  int32_t FSize;
  int FDepth = 0;
};

class TBinaryObjectWriter {
 public:
  explicit TBinaryObjectWriter(TStream* Stream) : FStream(Stream) {}
  TBinaryObjectWriter(const TBinaryObjectWriter&) = delete;
  TBinaryObjectWriter& operator=(const TBinaryObjectWriter&) = delete;

  TStream* Stream() const { return FStream; }

  void WriteSignature();
  void WriteValue(TValueType Value);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  // Nothing for no flags; else $F0 | flags and, with ffChildPos, ChildPos.
  void WritePrefix(TFilerFlags Flags, int32_t ChildPos);
  void WriteObjectHeader(const std::string& ClassName, const std::string& ObjectName,
                         TFilerFlags Flags = TFilerFlags(), int32_t ChildPos = 0);
  // A short string; raises EWriteError when longer than 255 bytes.
  void WriteStr(const std::string& Value);
  void WritePropName(const std::string& Name) { WriteStr(Name); }

  // The smallest of vaInt8, vaInt16, vaInt32, vaInt64 that holds Value.
  void WriteInteger(int64_t Value);
  void WriteBoolean(bool Value) { WriteValue(Value ? vaTrue : vaFalse); }
  void WriteFloat(long double Value);  // vaExtended
  void WriteSingle(float Value);
  void WriteCurrency(int64_t Scaled);  // the value times 10000
  void WriteDate(double Value);
  void WriteDouble(double Value);
  // UTF-8 text as the text form stores it: when every character is below
  // 256, as 8-bit vaString (up to 255 bytes) or vaLString in Latin-1, else
  // as vaWString; bytes that are not UTF-8 go as they are, 8-bit. So what is
  // written converts to text and back to the same bytes.
  void WriteString(const std::string& Value);
  void WriteAnsiString(const std::string& Bytes);  // vaString or vaLString
  void WriteUtf8String(const std::string& Value);  // vaUTF8String
  void WriteWideString(const std::u16string& Value);  // vaWString
  // False, True and nil as vaFalse, vaTrue, vaNil (any case); others vaIdent.
  void WriteIdent(const std::string& Ident);
  void WriteSet(const std::vector<std::string>& Elements);
  void WriteBinary(const void* Data, int32_t Size);

 private:
  void Write(const void* Buffer, int32_t Count) { FStream->WriteBuffer(Buffer, Count); }
  template <class T>
  void WriteRaw(T Value);
  void WriteLength(size_t Count);

  TStream* FStream;
};
