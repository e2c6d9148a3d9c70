/*
 * Checks the stream classes on which form loading and saving rest. A typed suite runs the same
 * tests on a memory, a string and a file stream, each built by the Make function of its kind and
 * used only through the TStream interface. The tests after it cover what belongs to one class,
 * such as zero filling, loading and saving files, open modes and error texts. Temporary file names
 * contain the process id, so test programs running side by side do not touch each other's files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "vcl/Streams.h"
#include "vcl/SysUtils.h"

namespace {

// The same behaviour is asked of each stream kind that can be written.
template <class T>
class WritableStreamTest : public ::testing::Test {};

// A typed test is handed a type, not a value, so each kind is a struct whose static Make returns
// the stream as its base class.
struct MemoryKind {
  static std::unique_ptr<TStream> Make() { return std::make_unique<TMemoryStream>(); }
};
struct StringKind {
  static std::unique_ptr<TStream> Make() { return std::make_unique<TStringStream>(); }
};
// The name is the same for each test in the process. That works because the file is removed as
// soon as it is open, and the next Make creates a new one.
struct FileKind {
  static std::unique_ptr<TStream> Make() {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zor-stream-" + std::to_string(::getpid()) + ".bin")).string();
    auto s = std::make_unique<TFileStream>(path, fmCreate);
    std::remove(path.c_str());  // the open descriptor keeps the file
    return s;
  }
};

using Kinds = ::testing::Types<MemoryKind, StringKind, FileKind>;
TYPED_TEST_SUITE(WritableStreamTest, Kinds);

// Reads and writes share one position. Each step below starts where the previous one left it, so
// the order of the calls matters.
TYPED_TEST(WritableStreamTest, WritesReadsAndSeeks) {
  auto s = TypeParam::Make();
  s->WriteBuffer("hello world", 11);
  EXPECT_EQ(s->Position(), 11);
  EXPECT_EQ(s->Size(), 11);
  // 11 - 5 = 6, the place of the w, which leaves five bytes for the read of eight.
  EXPECT_EQ(s->Seek(-5, soFromEnd), 6);
  char buf[8] = {};
  EXPECT_EQ(s->Read(buf, 8), 5);
  EXPECT_EQ(std::string(buf, 5), "world");
  // Read reports the end by returning 0; only ReadBuffer treats a short read as an error.
  EXPECT_EQ(s->Read(buf, 8), 0);
  s->SetPosition(0);
  EXPECT_EQ(s->Seek(2, soFromCurrent), 2);
  s->WriteBuffer("LL", 2);  // overwrites, keeps the rest
  s->SetPosition(0);
  s->ReadBuffer(buf, 5);
  EXPECT_EQ(std::string(buf, 5), "heLLo");
  EXPECT_EQ(s->Size(), 11);
}

TYPED_TEST(WritableStreamTest, ReadBufferPastTheEndRaisesReadError) {
  auto s = TypeParam::Make();
  s->WriteBuffer("abc", 3);
  // From position 1 two bytes are left, fewer than the four asked for.
  s->SetPosition(1);
  char buf[4];
  EXPECT_THROW(s->ReadBuffer(buf, 4), EReadError);
}

TYPED_TEST(WritableStreamTest, SetSizeTruncatesAndGrows) {
  auto s = TypeParam::Make();
  s->WriteBuffer("abcdef", 6);
  s->SetSize(3);
  EXPECT_EQ(s->Size(), 3);
  // Truncating leaves the old position 6 beyond the end, so it has to be pulled back. The test
  // asks only for the bound, not for an exact place.
  EXPECT_LE(s->Position(), 3);
  s->SetSize(5);
  EXPECT_EQ(s->Size(), 5);
}

TYPED_TEST(WritableStreamTest, SeekBeforeStartRaises) {
  auto s = TypeParam::Make();
  EXPECT_THROW(s->Seek(-1, soFromBeginning), EReadError);
}

// Seeking past the end is allowed and does not change the size. The write at position 3 then makes
// the size 4, and the gap of three bytes must read as zeros.
TEST(MemoryStreamTest, WriteAfterSeekPastEndFillsWithZeros) {
  TMemoryStream s;
  s.Seek(3, soFromBeginning);
  s.WriteBuffer("x", 1);
  ASSERT_EQ(s.Size(), 4);
  EXPECT_EQ(std::string(static_cast<const char*>(s.Memory()), 4), std::string("\0\0\0x", 4));
}

TEST(MemoryStreamTest, CopyFromWholeSourceAndClear) {
  TStringStream source("0123456789");
  source.SetPosition(7);
  TMemoryStream target;
  // A count of 0 ignores the source position, here 7, and rewinds first.
  EXPECT_EQ(target.CopyFrom(&source, 0), 10);  // 0: all of it, from the start
  EXPECT_EQ(std::string(static_cast<const char*>(target.Memory()), 10), "0123456789");
  source.SetPosition(2);
  target.SetPosition(0);
  // With a count other than 0 the copy starts at the current position: "234" replaces "012" and
  // the old 3 behind it stays, giving "2343".
  EXPECT_EQ(target.CopyFrom(&source, 3), 3);
  EXPECT_EQ(std::string(static_cast<const char*>(target.Memory()), 4), "2343");
  // The source stands at 5 with five bytes left, so it cannot deliver 100.
  EXPECT_THROW(target.CopyFrom(&source, 100), EReadError);
  target.Clear();
  EXPECT_EQ(target.Size(), 0);
  EXPECT_EQ(target.Position(), 0);
}

TEST(MemoryStreamTest, SavesAndLoadsFiles) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zor-mem-" + std::to_string(::getpid()) + ".bin")).string();
  TMemoryStream out;
  out.WriteBuffer("form data", 9);
  out.SaveToFile(path);
  TMemoryStream in;
  // Old content and a position of 3 make sure that loading replaces the data and rewinds, and does
  // not append.
  in.WriteBuffer("old", 3);
  in.LoadFromFile(path);
  std::remove(path.c_str());
  EXPECT_EQ(in.Position(), 0);
  ASSERT_EQ(in.Size(), 9);
  EXPECT_EQ(std::string(static_cast<const char*>(in.Memory()), 9), "form data");
}

TEST(StringStreamTest, DataStringAndStringHelpers) {
  TStringStream s("abc");
  EXPECT_EQ(s.Position(), 0);
  EXPECT_EQ(s.ReadString(2), "ab");
  // ReadString returns what is left instead of raising. The position is then at the end, so the
  // following write appends.
  EXPECT_EQ(s.ReadString(5), "c");
  s.WriteString("de");
  EXPECT_EQ(s.DataString(), "abcde");
}

TEST(FileStreamTest, OpenErrorsNameTheFile) {
  const std::string missing = "/nonexistent-dir/zor/form.dfm";
  try {
    TFileStream s(missing, fmOpenRead);
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_NE(e.Message().find("Cannot open file " + missing), std::string::npos) << e.Message();
  }
  try {
    TFileStream s(missing, fmCreate);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_NE(e.Message().find("Cannot create file " + missing), std::string::npos) << e.Message();
  }
  // On POSIX systems a directory can be opened for reading, so the stream has to refuse it by
  // itself.
  EXPECT_THROW(TFileStream(std::filesystem::temp_directory_path().string(), fmOpenRead), EFOpenError);
}

TEST(FileStreamTest, ReadOnlyFileRefusesWrites) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("zor-ro-" + std::to_string(::getpid()) + ".bin")).string();
  { TFileStream(path, fmCreate).WriteBuffer("abc", 3); }
  {
    TFileStream s(path, fmOpenRead);
    EXPECT_EQ(s.Size(), 3);
    EXPECT_THROW(s.WriteBuffer("x", 1), EWriteError);
  }
  {
    TFileStream s(path, fmOpenReadWrite);
    // Opening for reading and writing must keep the three bytes; the seek puts the d behind them.
    s.Seek(0, soFromEnd);
    s.WriteBuffer("d", 1);
  }
  TMemoryStream m;
  m.LoadFromFile(path);
  std::remove(path.c_str());
  EXPECT_EQ(std::string(static_cast<const char*>(m.Memory()), m.Size()), "abcd");
}

TEST(StreamClassTest, ClassMetadata) {
  TMemoryStream m;
  EXPECT_EQ(m.ClassName(), "TMemoryStream");
  EXPECT_TRUE(m.InheritsFrom(__classid(TStream)));
  EXPECT_TRUE(m.InheritsFrom(__classid(TObject)));
}

}  // namespace
