// MulDiv with Win32's rounding.
#include <climits>
#include <cstdint>

#include "win32/WinGdi.h"

// Multiplies in 64 bits, so the product cannot overflow, then divides the magnitudes and restores
// the sign: 7 * 1 / 2 gives 4 and -7 * 1 / 2 gives -4.
int MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  int64_t product = static_cast<int64_t>(nNumber) * nNumerator;
  bool negative = (product < 0) != (nDenominator < 0);
  uint64_t p = product < 0 ? static_cast<uint64_t>(-product) : static_cast<uint64_t>(product);
  uint64_t d = nDenominator < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(nDenominator)) : static_cast<uint64_t>(nDenominator);
  uint64_t q = (p + d / 2) / d;  // halves away from zero
  // Negative results may reach one further, to INT_MIN.
  if (q > static_cast<uint64_t>(INT_MAX) + (negative ? 1 : 0)) return -1;
  return negative ? static_cast<int>(-static_cast<int64_t>(q)) : static_cast<int>(q);
}
