/*
 * Walks two child lists as one, choosing for each GroupIndex which list supplies the items. Both
 * lists must be in ascending GroupIndex order for the groups to match up.
 */
#include "ZORMergedItems.h"

#include "ZORMenuItem.h"

namespace {
int32_t CountOf(TZORMenuItem* Item) { return Item != nullptr ? Item->GetCount() : 0; }
}  // namespace

// With groups 1, 1 in First and 0, 1, 2 in Second, the callback gets Second's 0, both of First's
// 1s and Second's 2; Second's 1 is skipped.
bool IterateMergedItems(const TZORMergedItemCallback& Callback, TZORMenuItem* First, TZORMenuItem* Second) {
  int32_t p1 = 0;
  int32_t p2 = 0;
  bool stopped = false;
  // The counts are read afresh at every step, so a callback that changes a
  // list makes the walk end early rather than read beyond it.
  while (!stopped && (p1 < CountOf(First) || p2 < CountOf(Second))) {
    bool firstLeft = p1 < CountOf(First);
    bool secondLeft = p2 < CountOf(Second);
    Byte group;
    bool visitFirst;
    if (firstLeft && secondLeft) {
      Byte g1 = First->GetItem(p1)->GroupIndex();
      Byte g2 = Second->GetItem(p2)->GroupIndex();
      visitFirst = g1 <= g2;
      group = visitFirst ? g1 : g2;
    } else if (firstLeft) {
      visitFirst = true;
      group = First->GetItem(p1)->GroupIndex();
    } else {
      visitFirst = false;
      group = Second->GetItem(p2)->GroupIndex();
    }
    TZORMenuItem* list = visitFirst ? First : Second;
    // A reference, so the increment below moves p1 or p2 itself.
    int32_t& position = visitFirst ? p1 : p2;
    while (!stopped && position < CountOf(list) && list->GetItem(position)->GroupIndex() <= group) {
      stopped = Callback(list->GetItem(position));
      ++position;
    }
    while (p1 < CountOf(First) && First->GetItem(p1)->GroupIndex() <= group) ++p1;
    while (p2 < CountOf(Second) && Second->GetItem(p2)->GroupIndex() <= group) ++p2;
  }
  return stopped;
}
