/*
 * Chains the steps so that one queues the next only after its own action has returned without an
 * error, which puts the input it queued ahead of that next step. FQueued marks, per step, that its
 * successor is already queued, so ContinueNow and the end of Run cannot queue it twice. Steps must
 * be added before Start, which sizes FQueued.
 */
#include "InputPlayer.h"

#include <exception>

#include "CliErrors.h"
#include "vcl/SysUtils.h"
#include "win32/Emulation.h"

namespace cli {

void InputPlayer::Add(const std::string& Where, Step Action) { FSteps.push_back({Where, std::move(Action)}); }

void InputPlayer::AddFirst(const std::string& Where, Step Action) {
  FSteps.insert(FSteps.begin(), Entry{Where, std::move(Action)});
}

void InputPlayer::Start() {
  FNext = 0;
  FError.clear();
  FQueued.assign(FSteps.size(), false);
  if (!FSteps.empty()) Emu::Call([this] { Run(0); });
}

void InputPlayer::Run(size_t Index) {
  if (Failed() || Index >= FSteps.size()) return;
  const Entry& step = FSteps[Index];
  FCurrent = Index;
  try {
    step.Action();
  } catch (const UserError& e) {
    FError = (step.Where.empty() ? "" : step.Where + ": ") + e.what();
  } catch (const Exception& e) {
    FError = (step.Where.empty() ? "" : step.Where + ": ") + e.Message();
  } catch (const std::exception& e) {
    FError = (step.Where.empty() ? "" : step.Where + ": ") + e.what();
  }
  // Step 2 may have called ContinueNow and run steps 3 and 4 in its modal loop, leaving FNext at
  // 5; it must not fall back to 3.
  if (FNext < Index + 1) FNext = Index + 1;
  if (Failed() || FQueued[Index]) return;
  FQueued[Index] = true;
  if (Index + 1 < FSteps.size()) Emu::Call([this, Index] { Run(Index + 1); });
}

void InputPlayer::ContinueNow() {
  const size_t index = FCurrent;
  if (index >= FQueued.size() || FQueued[index]) return;
  FQueued[index] = true;
  if (index + 1 < FSteps.size()) Emu::Call([this, index] { Run(index + 1); });
}

}  // namespace cli
