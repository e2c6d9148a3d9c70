// Output files that appear whole or not at all: the data is written to a
// temporary file next to the target, which Commit renames over the target.
// A file that is never committed is removed, so a failing command leaves no
// partial output behind.
#pragma once

#include <string>
#include <vector>

namespace cli {

class OutputFile {
 public:
  // Raises UserError when the target's folder does not exist or the target
  // is a folder.
  explicit OutputFile(const std::string& Path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& Path() const { return FPath; }
  // Where to write the data before Commit.
  const std::string& TempPath() const { return FTempPath; }
  // Writes Data to the temporary file; raises UserError on failure.
  void Write(const std::string& Data);
  // Renames the temporary file to the target; raises UserError on failure.
  void Commit();

 private:
  std::string FPath;
  std::string FTempPath;
  bool FCommitted = false;
};

// Files written by one command, removed again unless the command succeeds
// (Keep): a failing `run` or `demo` leaves none of its pictures behind.
class OutputSet {
 public:
  ~OutputSet();
  void Add(const std::string& Path) { FPaths.push_back(Path); }
  void Keep() { FPaths.clear(); }

 private:
  std::vector<std::string> FPaths;
};

// Makes the folder (and its parents) unless it exists; raises UserError.
void EnsureFolder(const std::string& Path);

}  // namespace cli
