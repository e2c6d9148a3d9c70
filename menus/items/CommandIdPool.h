// The command-identifier pool shared by every menu item of the process.
//
// Bit n of CommandIdPool set means command identifier n is in use. The pool
// is created empty by the start-up of unit ZORMenu and freed by its
// shut-down; it is none outside that time.
#pragma once

#include <cstdint>

#include "vcl/Lists.h"

extern TBits* CommandIdPool;

// The lowest free identifier, now marked in use. The pool grows when every
// bit is set. Without a pool (after the unit's shut-down) one is created,
// so an item made then still gets a valid identifier, and a later start-up
// keeps it. Raises EZORMenuError "Out of system resources" when all 65536
// identifiers are in use.
uint16_t AllocateCommand();
// Marks the identifier free again; nothing without a pool.
void ReleaseCommandId(uint16_t Command);
