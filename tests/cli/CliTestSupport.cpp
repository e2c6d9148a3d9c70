/*
 * Runs zormenu in a child process, collects what it prints in files of a temporary folder, and
 * turns its output and pictures into values that tests can compare. MenuRects takes rectangles
 * from the captured text, and DistinctColours applies them to an image decoded by LoadPng.
 * Failures mostly come back as values: status -1, an image of size 0 or an empty string.
 */
#include "cli/CliTestSupport.h"

#include <fcntl.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace CliTest {

namespace {

#ifdef ZOR_CLI_PATH
const char* const kProgram = ZOR_CLI_PATH;
#else
const char* const kProgram = nullptr;
#endif

}  // namespace

// The null test has to come first, because a path cannot be built from a null pointer.
bool ProgramBuilt() { return kProgram != nullptr && std::filesystem::exists(kProgram); }

Result RunZormenu(const std::vector<std::string>& Args) {
  Result result;
  if (!ProgramBuilt()) return result;
  TempDir capture;
  const std::string outPath = capture.File("stdout"), errPath = capture.File("stderr");
  const pid_t pid = fork();
  // The child leaves only through execv or _exit. Returning would run the destructor of capture
  // and delete the folder the parent still reads.
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kProgram));
    for (const std::string& a : Args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(kProgram, argv.data());
    _exit(127);
  }
  int status = 0;
  // Waiting first makes sure the output is complete. A failed fork or a death by signal leaves
  // Status at -1; a failed execv shows as 127.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.Status = WEXITSTATUS(status);
  result.Out = ReadFile(outPath);
  result.Err = ReadFile(errPath);
  return result;
}

TempDir::TempDir() {
  // mkdtemp replaces the X characters in place, so it needs a writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "zormenu-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) FPath = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!FPath.empty()) std::filesystem::remove_all(FPath, ec);
}

std::string TempDir::Write(const std::string& Name, const std::string& Text) const {
  const std::string path = File(Name);
  std::ofstream(path, std::ios::binary) << Text;
  return path;
}

Image LoadPng(const std::string& Path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, Path.c_str())) return image;
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
  png.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return image;
  }
  image.Width = static_cast<int>(png.width);
  image.Height = static_cast<int>(png.height);
  image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height);
  // Bytes FF F4 E8 become 0xFFF4E8.
  for (size_t i = 0; i < image.Pixels.size(); ++i)
    image.Pixels[i] = (uint32_t{bytes[3 * i]} << 16) | (uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
  return image;
}

std::vector<Rect> MenuRects(const std::string& Output) {
  std::vector<Rect> rects;
  for (const std::string& line : Lines(Output)) {
    Rect r;
    // A result of 4 means all four numbers were read; other lines are skipped.
    if (std::sscanf(line.c_str(), "menu %d,%d,%d,%d", &r.Left, &r.Top, &r.Right, &r.Bottom) == 4) rects.push_back(r);
  }
  return rects;
}

int DistinctColours(const Image& Picture, const Rect& R, int Inset) {
  std::set<uint32_t> colours;
  for (int y = R.Top + Inset; y < R.Bottom - Inset && y < Picture.Height; ++y)
    for (int x = R.Left + Inset; x < R.Right - Inset && x < Picture.Width; ++x)
      if (x >= 0 && y >= 0) colours.insert(Picture.At(x, y));
  return static_cast<int>(colours.size());
}

std::string ReadFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FileExists(const std::string& Path) { return std::filesystem::exists(Path); }

std::string Example(const std::string& Name) { return std::string(ZOR_SOURCE_DIR) + "/examples/" + Name; }

std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> lines;
  std::istringstream in(Text);
  // A final newline adds no empty line: "a\nb\n" gives two.
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace CliTest
