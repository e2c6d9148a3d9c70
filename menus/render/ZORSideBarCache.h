// The side-bar image cache: one bitmap per process holding the side bar of
// one submenu, and the item whose submenu it shows (the owner).
//
// The image exists between the start-up and the shut-down of unit ZORMenu.
// Any change of a submenu's appearance clears the owner, so the next item
// that paints a bar builds the image again.
#pragma once

class TBitmap;
class TZORMenuItem;

// The cache image; none outside the unit's start-up and shut-down.
TBitmap* SideBarCacheImage();
// Whether the image shows Owner's bar at Width x Height. A bar built before
// the submenu's entries were measured again to another total height (or
// before a new BarWidth) no longer fits and is built anew, so the entries
// never copy rows the image does not have.
bool SideBarCacheShows(const TZORMenuItem* Owner, int Width, int Height);
// The item whose submenu the image shows, or none.
TZORMenuItem* SideBarCacheOwner();
void SetSideBarCacheOwner(TZORMenuItem* Owner);
// Forgets the owner: the image no longer shows any submenu's bar.
void ClearSideBarCache();

// Called by the unit's start-up and shut-down: create the image with no
// owner; clear the owner and free the image.
void InitializeSideBarCache();
void FinalizeSideBarCache();
