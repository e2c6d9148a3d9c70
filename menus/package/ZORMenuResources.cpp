/*
 * Serves the package's pictures and form stream from a table in memory. PackageResources builds
 * the table once, FindPackageResource searches it, and the loading functions go through that
 * search. Bitmaps get a file header in front, so that TBitmap can read them from a stream like a
 * BMP file; data resources are copied as they are.
 */
#include "ZORMenuResources.h"

#include "vcl/Bitmap.h"
#include "vcl/Streams.h"
#include "vcl/SysUtils.h"

namespace {

// object ZORMenuDsgnWnd: TZORMenuDsgnWnd / end: the signature, the class
// and object names as short strings, an empty property list and an empty
// list of children.
const uint8_t kMenuDsgnWndStream[] = {
    'T', 'P', 'F', '0',                                                                  //
    15,  'T', 'Z', 'O', 'R', 'M', 'e', 'n', 'u', 'D', 's', 'g', 'n', 'W', 'n', 'd',      //
    14,  'Z', 'O', 'R', 'M', 'e', 'n', 'u', 'D', 's', 'g', 'n', 'W', 'n', 'd',           //
    0,   0};
// 4 signature bytes, 1 + 15 for the class name, 1 + 14 for the object name and 2 closing zeros
// make 37.
static_assert(sizeof(kMenuDsgnWndStream) == 37);

std::vector<TZORResource> MakeTable() {
  std::vector<TZORResource> table;
  table.push_back({"TZORMAINMENU", rtBitmap, MakePaletteBitmap(ppMainMenu)});
  table.push_back({"TZORPOPUPMENU", rtBitmap, MakePaletteBitmap(ppPopupMenu)});
  table.push_back({"TZORFORMMENU", rtBitmap, MakePaletteBitmap(ppFormMenu)});
  table.push_back({"TZORAPPLICATIONMENU", rtBitmap, MakePaletteBitmap(ppApplicationMenu)});
  table.push_back({"TZORMENUDSGNWND", rtRCData,
                   std::vector<uint8_t>(std::begin(kMenuDsgnWndStream), std::end(kMenuDsgnWndStream))});
  table.push_back({"TZORMENUABOUTRES", rtBitmap, MakeAboutBitmap()});
  return table;
}

[[noreturn]] void NotFound(const std::string& Name) { throw Exception("Resource " + Name + " not found"); }

// Writes byte by byte, lowest first, so the result does not depend on alignment or the machine's
// byte order. The caller must have sized the vector to hold at + 4 bytes.
void PutLE32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetLE32(const std::vector<uint8_t>& in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  return v;
}

}  // namespace

// The table is never changed after it is built, so pointers into it from FindPackageResource stay
// valid.
const std::vector<TZORResource>& PackageResources() {
  static const std::vector<TZORResource> table = MakeTable();
  return table;
}

// Name and type must both match: asking for a bitmap's name as rtRCData finds nothing.
const TZORResource* FindPackageResource(const std::string& Name, TZORResourceType Type) {
  for (const TZORResource& r : PackageResources())
    if (r.Type == Type && SameText(r.Name, Name)) return &r;
  return nullptr;
}

std::vector<uint8_t> PackageBitmapFile(const std::string& Name) {
  const TZORResource* r = FindPackageResource(Name, rtBitmap);
  // The header fields read below lie within the first 40 bytes, so a shorter block is refused
  // before they are touched.
  if (r == nullptr || r->Data.size() < 40) NotFound(Name);
  // The pixels follow the header and the colour table.
  const uint32_t headerSize = GetLE32(r->Data, 0);
  const uint32_t bitCount = r->Data[14] | (r->Data[15] << 8);
  uint32_t colors = GetLE32(r->Data, 32);
  // In a BMP header a colour count of zero means the full table for depths up to 8 bits, so 8 bits
  // give 256 entries. At 24 bits it stays zero.
  if (colors == 0 && bitCount <= 8) colors = 1u << bitCount;
  std::vector<uint8_t> file(14 + r->Data.size());
  file[0] = 'B';
  file[1] = 'M';
  PutLE32(file, 2, static_cast<uint32_t>(file.size()));
  // This is where the pixels start in the file: 14 + 40 + 4 * 256 = 1078 for a palette picture,
  // and 14 + 40 = 54 for the about picture.
  PutLE32(file, 10, 14 + headerSize + 4 * colors);
  std::copy(r->Data.begin(), r->Data.end(), file.begin() + 14);
  return file;
}

void LoadPackageBitmap(TBitmap* Bitmap, const std::string& Name) {
  const std::vector<uint8_t> file = PackageBitmapFile(Name);
  TMemoryStream stream;
  stream.WriteBuffer(file.data(), static_cast<int32_t>(file.size()));
  // Writing left the position at the end; loading has to start from the file header.
  stream.SetPosition(0);
  Bitmap->LoadFromStream(&stream);
}

void ReadPackageData(const std::string& Name, TStream* Stream) {
  const TZORResource* r = FindPackageResource(Name, rtRCData);
  if (r == nullptr) NotFound(Name);
  Stream->WriteBuffer(r->Data.data(), static_cast<int32_t>(r->Data.size()));
}
