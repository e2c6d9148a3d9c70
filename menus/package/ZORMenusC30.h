// The package: starts its units in order before main and shuts them down in
// reverse after it.
//
// Every chief header of the package includes this header, which places a
// counter object in each translation unit: the first one constructed starts
// the package, the last one destroyed shuts it down. Each unit also counts
// its own start-ups, so a test may shut a unit down explicitly
// (FinalizeZORMenu()) and the package's later shut-down skips it.
#pragma once

// Unit start-up order: ZORTMenuDsgnWnd, ZORMenuConst, ZORMenuClass,
// ZORTMhkClass, ZORMenu, ZORTMenusDsgn; shut-down in reverse.
void InitializeZORMenusC30();
void FinalizeZORMenusC30();

// The units' own counted start-up and shut-down.
void InitializeZORTMenuDsgnWnd();
void FinalizeZORTMenuDsgnWnd();
void InitializeZORMenuClass();
void FinalizeZORMenuClass();
void InitializeZORTMhkClass();
void FinalizeZORTMhkClass();
void InitializeZORMenu();
void FinalizeZORMenu();
void InitializeZORTMenusDsgn();
void FinalizeZORTMenusDsgn();

// The one-line description of the package.
inline constexpr const char* ZORMenusC30Description = "Owner-drawn menu components";

namespace zor_startup {
struct PackageCounter {
  PackageCounter() { InitializeZORMenusC30(); }
  ~PackageCounter() { FinalizeZORMenusC30(); }
  PackageCounter(const PackageCounter&) = delete;
  PackageCounter& operator=(const PackageCounter&) = delete;
};
static PackageCounter packageCounter;
}  // namespace zor_startup
