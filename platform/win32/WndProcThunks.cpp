/*
 * Stamps out 4096 window procedures at compile time, each with its own index as template argument,
 * so a plain function pointer is enough to find a handler. Allocation takes an index from the free
 * list and fills that slot; a message then runs from Thunk through Dispatch to the slot's handler.
 * Freeing empties the slot and queues its index again.
 */
#include "win32/WndProcThunks.h"

#include <array>
#include <deque>
#include <utility>

namespace User {
namespace {

struct Slot {
  WndProcHandler handler;
  bool bound = false;
};

// Lives for the whole process: windows may still be called during exit.
std::array<Slot, kWndProcThunkCount>& Slots() {
  static auto* slots = new std::array<Slot, kWndProcThunkCount>;
  return *slots;
}

LRESULT Dispatch(size_t index, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Slot& slot = Slots()[index];
  if (!slot.bound) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Clearing the slot would destroy the callable and its captures in mid-call; the copy keeps them
  // alive until it returns.
  WndProcHandler handler = slot.handler;  // the handler may free its own slot
  return handler(hwnd, msg, wParam, lParam);
}

template <size_t I>
LRESULT CALLBACK Thunk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return Dispatch(I, hwnd, msg, wParam, lParam);
}

template <size_t... I>
constexpr std::array<WNDPROC, sizeof...(I)> MakeTable(std::index_sequence<I...>) {
  return {&Thunk<I>...};
}

const std::array<WNDPROC, kWndProcThunkCount>& Table() {
  static const std::array<WNDPROC, kWndProcThunkCount> table = MakeTable(std::make_index_sequence<kWndProcThunkCount>{});
  return table;
}

std::deque<size_t>& FreeList() {
  static auto* list = [] {
    auto* l = new std::deque<size_t>;
    for (size_t i = 0; i < kWndProcThunkCount; ++i) l->push_back(i);
    return l;
  }();
  return *list;
}

// The position in the table is also the slot index; -1 means a procedure from elsewhere.
long IndexOf(WNDPROC proc) {
  const auto& table = Table();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i] == proc) return long(i);
  return -1;
}

size_t& InUse() {
  static size_t count = 0;
  return count;
}

}  // namespace

WNDPROC AllocateWndProcThunk(WndProcHandler handler) {
  if (!handler || FreeList().empty()) return nullptr;
  size_t index = FreeList().front();
  FreeList().pop_front();
  Slots()[index] = Slot{std::move(handler), true};
  ++InUse();
  return Table()[index];
}

bool FreeWndProcThunk(WNDPROC proc) {
  long index = IndexOf(proc);
  // Refusing an unbound slot keeps a second free from queuing the same index twice.
  if (index < 0 || !Slots()[size_t(index)].bound) return false;
  Slots()[size_t(index)] = Slot{};
  FreeList().push_back(size_t(index));
  --InUse();
  return true;
}

bool IsWndProcThunk(WNDPROC proc) { return IndexOf(proc) >= 0; }
size_t WndProcThunksInUse() { return InUse(); }

}  // namespace User
