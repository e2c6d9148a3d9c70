// Helpers of the program's tests: running zormenu as a subprocess, a
// temporary folder per test, reading back the pictures it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CliTest {

struct Result {
  int Status = -1;  // the exit status; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// Runs the built program with Args; standard input is empty.
Result RunZormenu(const std::vector<std::string>& Args);
// False (with a skip reason) when the program was not built with the tests.
bool ProgramBuilt();

// A folder made for one test and removed with everything in it afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return FPath; }
  std::string File(const std::string& Name) const { return FPath + "/" + Name; }
  // Writes Text to the file Name in the folder and returns its path.
  std::string Write(const std::string& Name, const std::string& Text) const;

 private:
  std::string FPath;
};

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // 0xRRGGBB, row by row
  uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// The PNG at Path; an image of size 0 when it cannot be read.
Image LoadPng(const std::string& Path);

struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// The "menu L,T,R,B" lines that `show --print-rects` prints.
std::vector<Rect> MenuRects(const std::string& Output);
// The number of different colours inside R, a frame of Inset pixels left out.
int DistinctColours(const Image& Picture, const Rect& R, int Inset);

std::string ReadFile(const std::string& Path);
bool FileExists(const std::string& Path);
std::string Example(const std::string& Name);  // the path of examples/Name
std::vector<std::string> Lines(const std::string& Text);

}  // namespace CliTest
