#include "CommandIdPool.h"

#include "ZORMenuConst.h"
#include "ZORMenuErrors.h"

TBits* CommandIdPool = nullptr;

namespace {
// Identifiers are 16 bits wide; a bit beyond that would alias a used one.
constexpr int32_t kCommandLimit = 0x10000;
}  // namespace

uint16_t AllocateCommand() {
  if (CommandIdPool == nullptr) CommandIdPool = new TBits;
  int32_t n = CommandIdPool->OpenBit();
  if (n >= kCommandLimit) throw EZORMenuError(LoadStr(SZOROutOfResources));
  CommandIdPool->SetBits(n, true);
  return static_cast<uint16_t>(n);
}

void ReleaseCommandId(uint16_t Command) {
  // A bit beyond the set is clear already; clearing it must not grow the set
  // (system commands such as $F060 were never allocated).
  if (CommandIdPool != nullptr && Command < CommandIdPool->Size()) CommandIdPool->SetBits(Command, false);
}
