// The class library's streams: the abstract TStream and the memory, string
// and file streams.
//
// Positions, sizes and counts are 32-bit (Longint) as in the library.
// Choices of our own:
// - Seeking before the start raises EReadError "Invalid stream position";
//   seeking past the end is allowed, and a following Write fills the gap
//   with zero bytes.
// - TStringStream::Write overwrites at the position and extends the string
//   when needed; it does not cut off what follows the written bytes.
// - File errors carry the file name and the system's reason:
//   "Cannot open file x.dfm. No such file or directory".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/System.h"

class TComponent;

// Origins of Seek.
enum : uint16_t {
  soFromBeginning = 0,
  soFromCurrent = 1,
  soFromEnd = 2,
};

// Modes of TFileStream: one access mode, or fmCreate; the share modes are
// accepted and have no effect here.
enum : uint16_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFFFF,
};

class TStream : public TObject {
  VCL_CLASS(TStream, TObject)

 public:
  TStream() : TStream(StaticClass()) {}

  // Reads or writes up to Count bytes at the position and advances it;
  // the result is the number of bytes moved.
  virtual int32_t Read(void* Buffer, int32_t Count) = 0;
  virtual int32_t Write(const void* Buffer, int32_t Count) = 0;
  // Moves the position; the result is the new position.
  virtual int32_t Seek(int32_t Offset, uint16_t Origin) = 0;

  // Read or write exactly Count bytes, else raise EReadError / EWriteError.
  void ReadBuffer(void* Buffer, int32_t Count);
  void WriteBuffer(const void* Buffer, int32_t Count);
  // Copies Count bytes from Source's position (Count 0: all of Source from
  // its start); the result is the number of bytes copied.
  int32_t CopyFrom(TStream* Source, int32_t Count);

  int32_t Position();
  int32_t GetPosition() { return Position(); }
  void SetPosition(int32_t Pos) { Seek(Pos, soFromBeginning); }
  int32_t Size();
  int32_t GetSize() { return Size(); }
  // Streams that can change their size override this; the base does nothing.
  virtual void SetSize(int32_t NewSize);

  // Form files (binary format, see Filer.h): reads a component into
  // Instance, or, with no instance, creates the root from its registered
  // class; writes a component with its owned tree.
  TComponent* ReadComponent(TComponent* Instance);
  void WriteComponent(TComponent* Instance);

 protected:
  explicit TStream(TClass cls) : TObject(cls) {}
};

// A stream over a block of memory that grows as it is written.
class TMemoryStream : public TStream {
  VCL_CLASS(TMemoryStream, TStream)

 public:
  TMemoryStream() : TMemoryStream(StaticClass()) {}

  int32_t Read(void* Buffer, int32_t Count) override;
  int32_t Write(const void* Buffer, int32_t Count) override;
  int32_t Seek(int32_t Offset, uint16_t Origin) override;
  void SetSize(int32_t NewSize) override;

  // The bytes of the stream (Size() of them); valid until the next change of size.
  void* Memory() { return FData.data(); }
  const void* Memory() const { return FData.data(); }
  void Clear();
  // Replaces the content with all of Stream (from its start) or the file.
  void LoadFromStream(TStream* Stream);
  void LoadFromFile(const std::string& FileName);
  // Writes the whole content to Stream (at its position) or the file.
  void SaveToStream(TStream* Stream);
  void SaveToFile(const std::string& FileName);

 protected:
  explicit TMemoryStream(TClass cls) : TStream(cls) {}

 private:
  std::vector<uint8_t> FData;
  int32_t FPosition = 0;
};

// A stream over a string.
class TStringStream : public TStream {
  VCL_CLASS(TStringStream, TStream)

 public:
  explicit TStringStream(const std::string& AString = std::string())
      : TStringStream(StaticClass(), AString) {}

  int32_t Read(void* Buffer, int32_t Count) override;
  int32_t Write(const void* Buffer, int32_t Count) override;
  int32_t Seek(int32_t Offset, uint16_t Origin) override;
  void SetSize(int32_t NewSize) override;

  const std::string& DataString() const { return FDataString; }
  // Up to Count characters from the position.
  std::string ReadString(int32_t Count);
  void WriteString(const std::string& AString);

 protected:
  TStringStream(TClass cls, const std::string& AString) : TStream(cls), FDataString(AString) {}

 private:
  std::string FDataString;
  int32_t FPosition = 0;
};

// A stream over a file. fmCreate creates or truncates the file for reading
// and writing; the other modes open an existing file.
class TFileStream : public TStream {
  VCL_CLASS(TFileStream, TStream)

 public:
  // Raises EFCreateError (fmCreate) or EFOpenError naming the file.
  TFileStream(const std::string& FileName, uint16_t Mode) : TFileStream(StaticClass(), FileName, Mode) {}
  ~TFileStream() override;

  int32_t Read(void* Buffer, int32_t Count) override;
  int32_t Write(const void* Buffer, int32_t Count) override;
  int32_t Seek(int32_t Offset, uint16_t Origin) override;
  // Raises EWriteError when the file cannot change its size.
  void SetSize(int32_t NewSize) override;

  // The operating system's file descriptor.
  int Handle() const { return FHandle; }
  const std::string& FileName() const { return FFileName; }

 protected:
  TFileStream(TClass cls, const std::string& FileName, uint16_t Mode);

 private:
  int FHandle = -1;
  std::string FFileName;
};
