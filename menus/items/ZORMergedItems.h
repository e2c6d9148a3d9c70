// The walk over the children of two items merged group by group, used to
// build a merged native menu and to find items in it.
#pragma once

#include <functional>

class TZORMenuItem;

// Returns True to stop the walk.
typedef std::function<bool(TZORMenuItem* Item)> TZORMergedItemCallback;

// Visits the children of First and Second (either may be none) group by
// group in ascending GroupIndex: for each group the list with the lower next
// group index is visited (First on equal values), and the other list's
// children of that group are skipped. The result is True when the callback
// stopped the walk. With First none, Second's children are visited in index
// order.
bool IterateMergedItems(const TZORMergedItemCallback& Callback, TZORMenuItem* First, TZORMenuItem* Second);
