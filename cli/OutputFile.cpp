/*
 * Stages one file at a time through a hidden temporary in the target's folder: the constructor
 * checks the paths and picks the name, Write fills it and Commit moves it into place. Without a
 * Commit the destructor deletes it, ignoring errors because a destructor must not throw.
 */
#include "OutputFile.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "CliErrors.h"

namespace fs = std::filesystem;

namespace cli {

OutputFile::OutputFile(const std::string& Path) : FPath(Path) {
  if (Path.empty()) throw UserError("no output file given");
  const fs::path target(Path);
  std::error_code ec;
  if (fs::is_directory(target, ec)) throw UserError(Path + ": is a folder, not a file");
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) throw UserError(Path + ": folder " + folder.string() + " does not exist");
  // For out.png in process 1234 this is .out.png.tmp1234. Staying in the target's folder keeps the
  // rename within one file system, where it can replace the target in one step.
  FTempPath = (folder / ("." + target.filename().string() + ".tmp" + std::to_string(getpid()))).string();
}

OutputFile::~OutputFile() {
  if (FCommitted) return;
  std::error_code ec;
  fs::remove(FTempPath, ec);
}

void OutputFile::Write(const std::string& Data) {
  std::ofstream out(FTempPath, std::ios::binary | std::ios::trunc);
  if (!out) throw UserError(FPath + ": cannot be written");
  out.write(Data.data(), static_cast<std::streamsize>(Data.size()));
  // Closing flushes buffered data, so a full disk shows in the test below.
  out.close();
  if (!out) throw UserError(FPath + ": cannot be written");
}

void OutputFile::Commit() {
  std::error_code ec;
  fs::rename(FTempPath, FPath, ec);
  if (ec) throw UserError(FPath + ": cannot be written: " + ec.message());
  FCommitted = true;
}

OutputSet::~OutputSet() {
  for (const std::string& p : FPaths) {
    std::error_code ec;
    fs::remove(p, ec);
  }
}

void EnsureFolder(const std::string& Path) {
  std::error_code ec;
  if (fs::is_directory(Path, ec)) return;
  if (fs::exists(Path, ec)) throw UserError(Path + ": is not a folder");
  fs::create_directories(Path, ec);
  if (ec) throw UserError(Path + ": cannot make the folder: " + ec.message());
}

}  // namespace cli
