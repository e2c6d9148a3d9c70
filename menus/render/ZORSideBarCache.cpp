/*
 * Two file-level pointers hold the bitmap and its owner; clearing resets the owner alone, so one
 * bitmap object serves successive builds until shut-down.
 */
#include "ZORSideBarCache.h"

#include "vcl/Graphics.h"

namespace {
TBitmap* cacheImage = nullptr;
TZORMenuItem* cacheOwner = nullptr;
}  // namespace

TBitmap* SideBarCacheImage() { return cacheImage; }
TZORMenuItem* SideBarCacheOwner() { return cacheOwner; }
bool SideBarCacheShows(const TZORMenuItem* Owner, int Width, int Height) {
  return Owner != nullptr && cacheOwner == Owner && cacheImage != nullptr && cacheImage->Width() == Width &&
         cacheImage->Height() == Height;
}
void SetSideBarCacheOwner(TZORMenuItem* Owner) { cacheOwner = Owner; }
void ClearSideBarCache() { cacheOwner = nullptr; }

void InitializeSideBarCache() {
  cacheOwner = nullptr;
  // A repeated call keeps the bitmap and only forgets its owner.
  if (cacheImage == nullptr) cacheImage = new TBitmap;
}

void FinalizeSideBarCache() {
  cacheOwner = nullptr;
  delete cacheImage;
  cacheImage = nullptr;
}
