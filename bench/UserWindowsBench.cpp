// Speed of the window system: creating and destroying windows, sending
// messages through a subclass chain, and a menu loop over an owner-drawn
// popup with the pointer moving over every entry.
#include <benchmark/benchmark.h>

#include "win32/Emulation.h"
#include "win32/Win32.h"
#include "win32/WndProcThunks.h"

namespace {

// Times window creation, message sending and a popup's menu loop, all on windows of one class
// whose procedure is OwnerProc. That procedure answers the measure and draw requests of the
// owner-drawn popup with a fixed size and a plain fill, so little drawing cost of its own is
// added. MakeOwner supplies the top-level window each benchmark works on and destroys at its end.
LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MEASUREITEM) {
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    mis->itemWidth = 120;
    mis->itemHeight = 20;
    return TRUE;
  }
  if (msg == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    FillRect(dis->hDC, &dis->rcItem, GetSysColorBrush((dis->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_MENU));
    return TRUE;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND MakeOwner() {
  // The class is registered on the first call only; later calls reuse it, as a class name can be
  // registered once.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "BenchOwner";
    RegisterClassA(&wc);
    registered = true;
  }
  return CreateWindowExA(0, "BenchOwner", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300, nullptr,
                         nullptr, nullptr, nullptr);
}

void BM_CreateAndDestroyWindow(benchmark::State& state) {
  HWND parent = MakeOwner();
  for (auto _ : state) {
    HWND child = CreateWindowExA(0, "BenchOwner", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, parent, nullptr,
                                 nullptr, nullptr);
    DestroyWindow(child);
  }
  DestroyWindow(parent);
}
BENCHMARK(BM_CreateAndDestroyWindow);

void BM_SendThroughSubclassChain(benchmark::State& state) {
  HWND w = MakeOwner();
  // Sized once and never grown: every thunk keeps the address of its element, which a reallocation
  // would leave dangling.
  std::vector<WNDPROC> previous(size_t(state.range(0)));
  for (auto& prev : previous) {
    WNDPROC* slot = &prev;
    WNDPROC thunk = User::AllocateWndProcThunk(
        [slot](HWND h, UINT m, WPARAM wp, LPARAM lp) { return CallWindowProcA(*slot, h, m, wp, lp); });
    // The call returns the procedure that was in place, and the thunk reads it through its slot.
    // With 8 thunks a message enters the last one, passes down to the first and then reaches
    // OwnerProc.
    prev = reinterpret_cast<WNDPROC>(SetWindowLongA(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(thunk)));
  }
  for (auto _ : state) benchmark::DoNotOptimize(SendMessageA(w, WM_USER, 0, 0));
  DestroyWindow(w);
}
BENCHMARK(BM_SendThroughSubclassChain)->Arg(1)->Arg(8);

void BM_TrackOwnerDrawnPopup(benchmark::State& state) {
  HWND owner = MakeOwner();
  HMENU popup = CreatePopupMenu();
  const int entries = int(state.range(0));
  for (int i = 0; i < entries; ++i) AppendMenuA(popup, MF_OWNERDRAW, UINT_PTR(100 + i), nullptr);
  for (auto _ : state) {
    ModifyMenuA(popup, 100, MF_BYCOMMAND | MF_OWNERDRAW, 100, nullptr);  // measured again each time
    // The moves are queued first because TrackPopupMenu runs its own loop until the menu closes.
    // The step of 20 matches the height OwnerProc reports: i = 0 gives y = 313, i = 1 gives 333.
    for (int i = 0; i < entries; ++i) Emu::MouseMove(300, 300 + 3 + i * 20 + 10);
    TrackPopupMenu(popup, 0, 290, 300, 0, owner, nullptr);
  }
  DestroyMenu(popup);
  DestroyWindow(owner);
}
BENCHMARK(BM_TrackOwnerDrawnPopup)->Arg(10)->Arg(30);

}  // namespace
