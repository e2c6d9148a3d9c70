/*
 * Issues the increasing numbers that become handles of user objects.
 */
#include "win32/UserHandles.h"

namespace User {

uintptr_t NextHandleValue() {
  static uintptr_t next = 0x10000;
  return next++;
}

}  // namespace User
