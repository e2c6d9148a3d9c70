// Atom tables (local and global are one table in this single-process
// emulation) and registered window messages. String atoms run from 0xC000;
// "#123" and MAKEINTATOM(123) name integer atoms below 0xC000.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "win32/WinUser.h"

namespace {

struct AtomEntry {
  std::string name;
  // Number of adds not yet matched by a Delete; the entry goes when this reaches zero.
  int references = 0;
};

struct AtomTable {
  std::map<ATOM, AtomEntry> atoms;
  // Only ever counts up, so the number of a deleted atom is not handed out again. After 0xFFFF it
  // wraps to 0, which Add takes as a full table.
  ATOM next = 0xC000;
};

AtomTable& Table() {
  static AtomTable table;
  return table;
}

std::string Lower(const std::string& s) {
  std::string r = s;
  // The cast is needed because tolower is undefined for negative char values other than EOF.
  for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Integer atom named by the argument, or 0 when it names a string.
ATOM IntegerAtom(LPCSTR s, bool& isInteger) {
  isInteger = false;
  // Here the pointer value itself is the number, so this test must come before s[0] is read.
  if (IS_INTRESOURCE(s)) {
    isInteger = true;
    return ATOM(reinterpret_cast<ULONG_PTR>(s));
  }
  if (s[0] == '#' && s[1]) {
    char* end = nullptr;
    long v = std::strtol(s + 1, &end, 10);
    // The whole rest of the name must be a number in range: "#123" gives 123, while "#12ab", "#0"
    // and "#49152" stay string names.
    if (*end == 0 && v > 0 && v < 0xC000) {
      isInteger = true;
      return ATOM(v);
    }
  }
  return 0;
}

// Compares lower-cased names one by one, so case is ignored while the entry keeps the spelling of
// its first add. Integer atoms are answered without touching the table.
ATOM Find(LPCSTR s) {
  if (!s) return 0;
  bool isInteger;
  ATOM a = IntegerAtom(s, isInteger);
  if (isInteger) return a < 0xC000 ? a : 0;
  std::string key = Lower(s);
  for (auto& [atom, entry] : Table().atoms)
    if (Lower(entry.name) == key) return atom;
  return 0;
}

ATOM Add(LPCSTR s) {
  if (!s) return 0;
  bool isInteger;
  ATOM a = IntegerAtom(s, isInteger);
  if (isInteger) return a < 0xC000 ? a : 0;
  if (std::strlen(s) > 255 || !*s) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Adding "Foo" and then "FOO" gives one atom with two references, which then takes two Deletes
  // to remove.
  ATOM found = Find(s);
  if (found) {
    ++Table().atoms[found].references;
    return found;
  }
  AtomTable& t = Table();
  if (t.next == 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  ATOM atom = t.next++;
  t.atoms[atom] = AtomEntry{s, 1};
  return atom;
}

// Returns 0 for success and the atom itself for failure. Integer atoms have no entry, so deleting
// one succeeds without doing anything.
ATOM Delete(ATOM atom) {
  if (atom < 0xC000) return 0;
  auto it = Table().atoms.find(atom);
  if (it == Table().atoms.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return atom;
  }
  if (--it->second.references <= 0) Table().atoms.erase(it);
  return 0;
}

UINT Name(ATOM atom, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string name;
  if (atom < 0xC000) {
    if (atom == 0) return 0;
    name = "#" + std::to_string(atom);
  } else {
    auto it = Table().atoms.find(atom);
    if (it == Table().atoms.end()) return 0;
    name = it->second.name;
  }
  // Leaves room for the terminator: "Hello" with size 4 copies "Hel" and returns 3.
  size_t n = std::min<size_t>(name.size(), size_t(size - 1));
  std::memcpy(buffer, name.data(), n);
  buffer[n] = 0;
  return UINT(n);
}

}  // namespace

ATOM GlobalAddAtomA(LPCSTR s) { return Add(s); }
ATOM GlobalFindAtomA(LPCSTR s) { return Find(s); }
ATOM GlobalDeleteAtom(ATOM a) { return Delete(a); }
UINT GlobalGetAtomNameA(ATOM a, LPSTR b, int n) { return Name(a, b, n); }
ATOM AddAtomA(LPCSTR s) { return Add(s); }
ATOM FindAtomA(LPCSTR s) { return Find(s); }
ATOM DeleteAtom(ATOM a) { return Delete(a); }
UINT GetAtomNameA(ATOM a, LPSTR b, int n) { return Name(a, b, n); }

UINT RegisterWindowMessageA(LPCSTR s) {
  if (!s || IS_INTRESOURCE(s) || !*s) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Registered messages live for the whole session: take a reference that
  // is never given back.
  return Add(s);
}
