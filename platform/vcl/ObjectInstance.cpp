#include "vcl/ObjectInstance.h"

#include <array>
#include <utility>

#include "vcl/SysUtils.h"

namespace {

constexpr size_t kSlots = 4096;

struct Slot {
  TWndMethod Method;
  bool Used = false;
};

// Lives for the whole process: windows may still be called during exit.
Slot* Slots() {
  static Slot* slots = new Slot[kSlots];
  return slots;
}

size_t& NextSlot() {
  static size_t next = 0;
  return next;
}

int& UsedCount() {
  static int count = 0;
  return count;
}

template <size_t I>
LRESULT CALLBACK Thunk(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  Slot& slot = Slots()[I];
  if (!slot.Used || !slot.Method) return 0;
  TMessage message{};
  message.Msg = msg;
  message.WParam = wParam;
  message.LParam = lParam;
  message.Result = 0;
  // A copy: the method may free its own instance while it runs.
  TWndMethod method = slot.Method;
  method(message);
  return message.Result;
}

template <size_t... I>
constexpr std::array<WNDPROC, kSlots> MakeThunks(std::index_sequence<I...>) {
  return {&Thunk<I>...};
}

const std::array<WNDPROC, kSlots>& Thunks() {
  static const std::array<WNDPROC, kSlots> thunks = MakeThunks(std::make_index_sequence<kSlots>{});
  return thunks;
}

int SlotOf(WNDPROC proc) {
  if (proc == nullptr) return -1;
  const auto& thunks = Thunks();
  for (size_t i = 0; i < kSlots; ++i)
    if (thunks[i] == proc) return static_cast<int>(i);
  return -1;
}

const char kUtilWindowClass[] = "TPUtilWindow";

void RegisterUtilClass() {
  WNDCLASSA existing{};
  if (GetClassInfoA(nullptr, kUtilWindowClass, &existing)) return;
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.lpszClassName = kUtilWindowClass;
  RegisterClassA(&cls);
}

}  // namespace

WNDPROC MakeObjectInstance(TWndMethod Method) {
  Slot* slots = Slots();
  size_t& next = NextSlot();
  for (size_t n = 0; n < kSlots; ++n) {
    size_t i = (next + n) % kSlots;
    if (!slots[i].Used) {
      slots[i].Used = true;
      slots[i].Method = std::move(Method);
      next = (i + 1) % kSlots;
      ++UsedCount();
      return Thunks()[i];
    }
  }
  throw EOutOfResources(LoadStr(SOutOfResources));
}

void FreeObjectInstance(WNDPROC ObjectInstance) {
  int i = SlotOf(ObjectInstance);
  if (i < 0 || !Slots()[i].Used) return;
  Slots()[i].Used = false;
  Slots()[i].Method = TWndMethod();
  --UsedCount();
}

void FreeObjectInstance(void* ObjectInstance) { FreeObjectInstance(reinterpret_cast<WNDPROC>(ObjectInstance)); }

int ObjectInstanceCount() { return UsedCount(); }

HWND AllocateHWnd(TWndMethod Method) {
  RegisterUtilClass();
  HWND wnd = CreateWindowExA(WS_EX_TOOLWINDOW, kUtilWindowClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             nullptr, nullptr);
  if (wnd == nullptr) throw EOutOfResources(LoadStr(SOutOfResources));
  if (Method) {
    WNDPROC proc = MakeObjectInstance(std::move(Method));
    SetWindowLongA(wnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
  }
  return wnd;
}

void DeallocateHWnd(HWND Wnd) {
  if (!IsWindow(Wnd)) return;
  WNDPROC proc = reinterpret_cast<WNDPROC>(GetWindowLongA(Wnd, GWL_WNDPROC));
  DestroyWindow(Wnd);
  if (proc != DefWindowProcA) FreeObjectInstance(proc);
}
