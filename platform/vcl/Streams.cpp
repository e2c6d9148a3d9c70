/*
 * Gives memory, string and file data one byte-stream interface. The common operations of TStream
 * rest on Read, Write and Seek, which each kind of stream supplies. Read and Write return the
 * number of bytes done and may fall short; ReadBuffer and WriteBuffer turn a short count into an
 * exception. Positions are 32-bit, so seeking stops at 2147483647, and the two in-memory streams
 * share SeekTarget for that rule.
 */
#include "vcl/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

#include "vcl/SysUtils.h"

namespace {

const char* const kInvalidPosition = "Invalid stream position";

// The new position for a seek within a stream of Size bytes.
int32_t SeekTarget(int32_t Current, int32_t Size, int32_t Offset, uint16_t Origin) {
  // The sum is made in 64 bits so that it cannot overflow before the range check. With Size 10,
  // offset -3 from the end gives 7, while -11 gives -1 and raises. A target beyond Size is
  // accepted.
  int64_t base = 0;
  switch (Origin) {
    case soFromBeginning: base = 0; break;
    case soFromCurrent: base = Current; break;
    case soFromEnd: base = Size; break;
    default: throw EReadError(Format("Invalid seek origin %d", {int64_t(Origin)}));
  }
  int64_t target = base + Offset;
  if (target < 0 || target > std::numeric_limits<int32_t>::max()) throw EReadError(kInvalidPosition);
  return static_cast<int32_t>(target);
}

void CheckCount(int32_t Count) {
  if (Count < 0) throw EReadError(Format("Invalid byte count %d", {int64_t(Count)}));
}

std::string FileError(int32_t id, const std::string& FileName) {
  // errno is saved first because the calls that build the text may change it.
  const int reason = errno;
  return Format(LoadStr(id), {FileName}) + ". " + std::strerror(reason);
}

}  // namespace

// ---------------------------------------------------------------- TStream

void TStream::ReadBuffer(void* Buffer, int32_t Count) {
  // A negative count raises as well, since the Read methods here return 0 for it. Bytes read
  // before a shortfall stay consumed.
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(LoadStr(SReadError));
}

void TStream::WriteBuffer(const void* Buffer, int32_t Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(LoadStr(SWriteError));
}

int32_t TStream::CopyFrom(TStream* Source, int32_t Count) {
  // Zero means the whole source from its start. Any other count copies from the source's current
  // position.
  if (Count == 0) {
    Source->SetPosition(0);
    Count = Source->Size();
  }
  CheckCount(Count);
  const int32_t result = Count;
  // The buffer holds at most 0xF000 = 61440 bytes, so 100000 bytes are copied as 61440 and then
  // 38560.
  std::vector<uint8_t> buffer(std::min<int32_t>(Count, 0xF000));
  while (Count > 0) {
    const int32_t n = std::min<int32_t>(Count, static_cast<int32_t>(buffer.size()));
    Source->ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    Count -= n;
  }
  return result;
}

int32_t TStream::Position() { return Seek(0, soFromCurrent); }

// The size is found by seeking to the end, after which the old position is restored.
int32_t TStream::Size() {
  const int32_t pos = Seek(0, soFromCurrent);
  const int32_t size = Seek(0, soFromEnd);
  Seek(pos, soFromBeginning);
  return size;
}

// By default the request is ignored; the stream types below that can change size have their own
// version.
void TStream::SetSize(int32_t) {}

// ---------------------------------------------------------------- TMemoryStream

int32_t TMemoryStream::Read(void* Buffer, int32_t Count) {
  // A position at or past the end returns here, so the subtraction below is always positive.
  if (Count <= 0 || FPosition >= static_cast<int32_t>(FData.size())) return 0;
  const int32_t n = std::min<int32_t>(Count, static_cast<int32_t>(FData.size()) - FPosition);
  std::memcpy(Buffer, FData.data() + FPosition, n);
  FPosition += n;
  return n;
}

int32_t TMemoryStream::Write(const void* Buffer, int32_t Count) {
  if (Count <= 0) return 0;
  const int64_t end = int64_t(FPosition) + Count;
  // A write that would pass the 32-bit limit stores nothing and returns 0, which WriteBuffer
  // reports as an error.
  if (end > std::numeric_limits<int32_t>::max()) return 0;
  // Writing past the end fills the gap with zeros: at position 10 in 4 bytes of data, a 2-byte
  // write grows the data to 12 and bytes 4 to 9 are zero.
  if (end > static_cast<int64_t>(FData.size())) SetSize(static_cast<int32_t>(end));
  std::memcpy(FData.data() + FPosition, Buffer, Count);
  FPosition = static_cast<int32_t>(end);
  return Count;
}

int32_t TMemoryStream::Seek(int32_t Offset, uint16_t Origin) {
  // If SeekTarget raises, FPosition keeps its old value.
  FPosition = SeekTarget(FPosition, static_cast<int32_t>(FData.size()), Offset, Origin);
  return FPosition;
}

void TMemoryStream::SetSize(int32_t NewSize) {
  if (NewSize < 0) throw EWriteError(Format("Invalid stream size %d", {int64_t(NewSize)}));
  try {
    FData.resize(NewSize);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory");
  }
  // After shrinking, the position is pulled back to the new end.
  if (FPosition > NewSize) FPosition = NewSize;
}

void TMemoryStream::Clear() {
  FData.clear();
  FData.shrink_to_fit();
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream) {
  // The source is rewound, so all of it is loaded wherever it stood.
  Stream->SetPosition(0);
  const int32_t size = Stream->Size();
  SetSize(size);
  if (size != 0) Stream->ReadBuffer(FData.data(), size);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
  TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&file);
}

void TMemoryStream::SaveToStream(TStream* Stream) {
  // Everything is written regardless of FPosition, which does not move.
  if (!FData.empty()) Stream->WriteBuffer(FData.data(), static_cast<int32_t>(FData.size()));
}

void TMemoryStream::SaveToFile(const std::string& FileName) {
  TFileStream file(FileName, fmCreate);
  SaveToStream(&file);
}

// ---------------------------------------------------------------- TStringStream

int32_t TStringStream::Read(void* Buffer, int32_t Count) {
  const int32_t size = static_cast<int32_t>(FDataString.size());
  if (Count <= 0 || FPosition >= size) return 0;
  const int32_t n = std::min(Count, size - FPosition);
  std::memcpy(Buffer, FDataString.data() + FPosition, n);
  FPosition += n;
  return n;
}

int32_t TStringStream::Write(const void* Buffer, int32_t Count) {
  if (Count <= 0) return 0;
  const int64_t end = int64_t(FPosition) + Count;
  if (end > std::numeric_limits<int32_t>::max()) return 0;
  if (end > static_cast<int64_t>(FDataString.size())) FDataString.resize(end);
  std::memcpy(FDataString.data() + FPosition, Buffer, Count);
  FPosition = static_cast<int32_t>(end);
  return Count;
}

int32_t TStringStream::Seek(int32_t Offset, uint16_t Origin) {
  FPosition = SeekTarget(FPosition, static_cast<int32_t>(FDataString.size()), Offset, Origin);
  return FPosition;
}

void TStringStream::SetSize(int32_t NewSize) {
  if (NewSize < 0) throw EWriteError(Format("Invalid stream size %d", {int64_t(NewSize)}));
  FDataString.resize(NewSize);
  if (FPosition > NewSize) FPosition = NewSize;
}

std::string TStringStream::ReadString(int32_t Count) {
  // The length is clamped to what is left: a count of 10 with 4 bytes remaining gives 4, and a
  // negative count or a position past the end gives an empty string.
  std::string result(std::max<int32_t>(0, std::min<int32_t>(Count, static_cast<int32_t>(FDataString.size()) - FPosition)),
                     '\0');
  result.resize(Read(result.data(), static_cast<int32_t>(result.size())));
  return result;
}

void TStringStream::WriteString(const std::string& AString) {
  Write(AString.data(), static_cast<int32_t>(AString.size()));
}

// ---------------------------------------------------------------- TFileStream

TFileStream::TFileStream(TClass cls, const std::string& FileName, uint16_t Mode)
    : TStream(cls), FFileName(FileName) {
  // fmCreate is compared as a whole value before the access bits are masked out below. It empties
  // an existing file, and the process's umask reduces the 0666 permissions.
  if (Mode == fmCreate) {
    FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FHandle < 0) throw EFCreateError(FileError(SFCreateError, FileName));
    return;
  }
  int flags = O_RDONLY;
  // The low four bits choose the access; the higher bits of Mode are not examined here.
  switch (Mode & 0x000F) {
    case fmOpenRead: flags = O_RDONLY; break;
    case fmOpenWrite: flags = O_WRONLY; break;
    case fmOpenReadWrite: flags = O_RDWR; break;
    default:
      // No system call has failed at this point, so errno is set by hand for FileError to read.
      errno = EINVAL;
      throw EFOpenError(FileError(SFOpenError, FileName));
  }
  FHandle = ::open(FileName.c_str(), flags | O_CLOEXEC);
  if (FHandle < 0) throw EFOpenError(FileError(SFOpenError, FileName));
  struct stat info {};
  // A directory can be opened for reading without an error, so it has to be detected afterwards.
  if (::fstat(FHandle, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(FHandle);
    FHandle = -1;
    // Set after close, which may itself change errno.
    errno = EISDIR;
    throw EFOpenError(FileError(SFOpenError, FileName));
  }
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

int32_t TFileStream::Read(void* Buffer, int32_t Count) {
  int32_t done = 0;
  // The system may deliver fewer bytes than asked, so the loop continues until Count is reached. A
  // call interrupted by a signal is repeated; end of file or an error ends the loop with the count
  // so far.
  while (done < Count) {
    const ssize_t n = ::read(FHandle, static_cast<char*>(Buffer) + done, Count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<int32_t>(n);
  }
  return done;
}

int32_t TFileStream::Write(const void* Buffer, int32_t Count) {
  int32_t done = 0;
  while (done < Count) {
    const ssize_t n = ::write(FHandle, static_cast<const char*>(Buffer) + done, Count - done);
    if (n < 0 && errno == EINTR) continue;
    // An error such as a full disk shows up as a short count, which WriteBuffer turns into an
    // exception.
    if (n <= 0) break;
    done += static_cast<int32_t>(n);
  }
  return done;
}

int32_t TFileStream::Seek(int32_t Offset, uint16_t Origin) {
  int whence = SEEK_SET;
  switch (Origin) {
    case soFromBeginning: whence = SEEK_SET; break;
    case soFromCurrent: whence = SEEK_CUR; break;
    case soFromEnd: whence = SEEK_END; break;
    default: throw EReadError(Format("Invalid seek origin %d", {int64_t(Origin)}));
  }
  const off_t result = ::lseek(FHandle, Offset, whence);
  if (result < 0 || result > std::numeric_limits<int32_t>::max()) throw EReadError(kInvalidPosition);
  return static_cast<int32_t>(result);
}

void TFileStream::SetSize(int32_t NewSize) {
  if (NewSize < 0 || ::ftruncate(FHandle, NewSize) != 0)
    throw EWriteError(LoadStr(SWriteError) + ": cannot set the size of " + FFileName);
  // ftruncate does not move the file position, so after shrinking it is brought back to the new
  // end, as in the in-memory streams.
  if (Position() > NewSize) Seek(NewSize, soFromBeginning);
}
