// The package's resources: a small table of named data blocks, as the
// package's resource file holds them.
//
//   TZORMAINMENU, TZORPOPUPMENU,       bitmaps (rtBitmap) for the palette
//   TZORFORMMENU, TZORAPPLICATIONMENU  buttons: 24 x 24, 8 bits with a
//                                      256-entry colour table, bottom-up,
//                                      1,640 bytes each
//   TZORMENUDSGNWND                    the Menu Builder's form stream
//                                      (rtRCData, 37 bytes)
//   TZORMENUABOUTRES                   the about box's picture (rtBitmap,
//                                      150 x 200, 24 bits)
//
// A bitmap resource holds what a BMP file holds after its 14-byte file
// header: the BITMAPINFOHEADER, the colour table and the pixels. The
// palette pictures are drawn by code the first time the table is used;
// the form stream is stored as its bytes.
//
// Names compare without regard to case, as resource names do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZORMenusC30.h"

class TBitmap;
class TStream;

enum TZORResourceType { rtBitmap, rtRCData };

struct TZORResource {
  std::string Name;
  TZORResourceType Type = rtRCData;
  std::vector<uint8_t> Data;
};

// Every resource of the package, in the order above.
const std::vector<TZORResource>& PackageResources();
// The resource of that name and type, or none.
const TZORResource* FindPackageResource(const std::string& Name, TZORResourceType Type);

// A bitmap resource as a BMP file (the file header put in front).
// Raises Exception "Resource NAME not found" when there is no such bitmap.
std::vector<uint8_t> PackageBitmapFile(const std::string& Name);
// Loads a bitmap resource into Bitmap (TBitmap::LoadFromResourceName of the
// class library); raises as PackageBitmapFile.
void LoadPackageBitmap(TBitmap* Bitmap, const std::string& Name);
// Copies a data resource into Stream at its position (TResourceStream);
// raises Exception "Resource NAME not found" when there is none.
void ReadPackageData(const std::string& Name, TStream* Stream);

// The pictures, for the table (ZORPaletteBitmaps.cpp, ZORAboutPicture.cpp).
enum TZORPalettePicture { ppMainMenu, ppPopupMenu, ppFormMenu, ppApplicationMenu };
std::vector<uint8_t> MakePaletteBitmap(TZORPalettePicture Picture);
std::vector<uint8_t> MakeAboutBitmap();

// The sizes of a palette bitmap resource.
inline constexpr int32_t kPaletteBitmapSize = 24;
inline constexpr int32_t kPaletteBitmapBytes = 40 + 256 * 4 + 24 * 24;  // 1,640
// The size of the about picture.
inline constexpr int32_t kAboutPictureWidth = 150;
inline constexpr int32_t kAboutPictureHeight = 200;
