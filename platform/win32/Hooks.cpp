// SetWindowsHookExA, UnhookWindowsHookEx, CallNextHookEx and the chains.
#include "win32/Hooks.h"

#include <memory>
#include <vector>

#include "win32/UserHandles.h"

namespace User {
namespace {

struct Hook {
  HHOOK handle = nullptr;
  int type = 0;
  HOOKPROC proc = nullptr;
  DWORD thread = 0;
  // Seen by a CallFrom that still walks an older copy of the chain, so an unhooked procedure is
  // not started from that copy.
  bool removed = false;
};

struct HookState {
  HandleTable<HHOOK, Hook> table;
  std::vector<std::shared_ptr<Hook>> chains[WH_MAX - WH_MIN + 1];  // newest first
  // Plain pointers suffice: CallFrom holds a shared_ptr to the hook for as long as its entry is
  // here.
  std::vector<Hook*> running;                                     // innermost last
};

HookState& State() {
  static HookState state;
  return state;
}

bool Supported(int type) {
  switch (type) {
    case WH_MSGFILTER: case WH_KEYBOARD: case WH_GETMESSAGE: case WH_CALLWNDPROC: case WH_CALLWNDPROCRET:
    case WH_MOUSE:
      return true;
    default:
      return false;
  }
}

// The type must lie in WH_MIN..WH_MAX, as the index is not checked here; callers test it first or
// take it from a stored hook.
std::vector<std::shared_ptr<Hook>>& Chain(int type) { return State().chains[type - WH_MIN]; }

// Calls the first live hook of the chain at or after position `from`.
LRESULT CallFrom(int type, size_t from, int code, WPARAM wParam, LPARAM lParam) {
  auto chain = Chain(type);  // a copy: hooks may be set or removed meanwhile
  for (size_t i = from; i < chain.size(); ++i) {
    std::shared_ptr<Hook> hook = chain[i];
    if (hook->removed) continue;
    State().running.push_back(hook.get());
    // Pops after proc has returned, and also if it throws, so nested hook calls leave the stack as
    // they found it.
    struct Pop {
      ~Pop() { State().running.pop_back(); }
    } pop;
    // One hook per call: older hooks run only if this procedure passes the call on through
    // CallNextHookEx.
    return hook->proc(code, wParam, lParam);
  }
  return 0;
}

void Prune(int type) {
  auto& chain = Chain(type);
  // Goes from the back so that an erase does not shift entries still to be visited.
  for (size_t i = chain.size(); i-- > 0;)
    if (chain[i]->removed) chain.erase(chain.begin() + long(i));
}

}  // namespace

bool HasHooks(int type) {
  if (type < WH_MIN || type > WH_MAX) return false;
  for (auto& h : Chain(type))
    if (!h->removed) return true;
  return false;
}

LRESULT CallHooks(int type, int code, WPARAM wParam, LPARAM lParam) {
  if (!HasHooks(type)) return 0;
  return CallFrom(type, 0, code, wParam, lParam);
}

void ResetHooks() {
  HookState& s = State();
  for (auto& chain : s.chains) {
    // Marked before the chain is dropped, so a CallFrom in progress skips these hooks in its copy.
    for (auto& h : chain) h->removed = true;
    chain.clear();
  }
  s.table.Clear();
}

}  // namespace User

HHOOK SetWindowsHookExA(int type, HOOKPROC proc, HINSTANCE module, DWORD thread) {
  using namespace User;
  if (!Supported(type)) {
    SetLastError(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (!proc) {
    SetLastError(ERROR_INVALID_FILTER_PROC);
    return nullptr;
  }
  if (thread == 0 && !module) {
    SetLastError(ERROR_HOOK_NEEDS_HMOD);
    return nullptr;
  }
  // Only the calling thread can be named. Thread 0 with a module is accepted too, but the hook is
  // then recorded for the calling thread.
  if (thread != 0 && thread != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto hook = std::make_shared<Hook>();
  hook->type = type;
  hook->proc = proc;
  hook->thread = thread ? thread : GetCurrentThreadId();
  hook->handle = State().table.Add(hook);
  auto& chain = Chain(type);
  chain.insert(chain.begin(), hook);
  return hook->handle;
}

BOOL UnhookWindowsHookEx(HHOOK handle) {
  using namespace User;
  auto hook = State().table.Find(handle);
  if (!hook) {
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  // The local shared_ptr keeps the hook alive after the table and chain let go of it, so its type
  // can still be read for Prune.
  hook->removed = true;
  State().table.Remove(handle);
  Prune(hook->type);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK handle, int code, WPARAM wParam, LPARAM lParam) {
  using namespace User;
  Hook* from = State().table.Get(handle);
  if (!from && !State().running.empty()) from = State().running.back();
  if (!from) return 0;
  auto& chain = Chain(from->type);
  // With a chain C, B, A (newest first), a call naming C resumes at position 1 and reaches B; one
  // naming A finds nothing left and gives 0.
  for (size_t i = 0; i < chain.size(); ++i)
    if (chain[i].get() == from) return CallFrom(from->type, i + 1, code, wParam, lParam);
  return 0;
}

BOOL CallMsgFilterA(LPMSG msg, int code) {
  if (!msg) return FALSE;
  // The message travels as lParam; a nonzero hook result means the message was handled.
  return User::CallHooks(WH_MSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)) != 0;
}
