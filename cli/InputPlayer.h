// Plays steps of input on the emulated desktop, one after the other, through
// the emulated input queue.
//
// Every step runs as an Emu::Call when the input reaches it, so a step sees
// the desktop as the steps before it left it, also while a modal menu loop
// runs (the loop reads the queue itself). A step queues its own input
// (pointer moves, clicks, keys) and the player then queues the next step
// behind it. A step that fails (raises UserError) stops the play: no later
// step is queued, the menu loop runs out of input and closes, and Error()
// tells what went wrong and where.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cli {

class InputPlayer {
 public:
  using Step = std::function<void()>;

  // Where names the step in an error ("script.txt:3").
  void Add(const std::string& Where, Step Action);
  // Puts a step before all others.
  void AddFirst(const std::string& Where, Step Action);
  // Queues the first step; the caller then lets the application run
  // (Emu::Pump, or a menu's Popup, which runs its own loop).
  void Start();

  // Called by a step that is about to run a modal loop of its own (a
  // popup menu): queues the next step now, so that the loop plays it.
  void ContinueNow();

  bool Failed() const { return !FError.empty(); }
  const std::string& Error() const { return FError; }
  // True once every step ran.
  bool Finished() const { return FNext == FSteps.size() && !Failed(); }

 private:
  void Run(size_t Index);

  struct Entry {
    std::string Where;
    Step Action;
  };
  std::vector<Entry> FSteps;
  std::vector<bool> FQueued;  // the step after this one is queued
  size_t FCurrent = 0;
  size_t FNext = 0;
  std::string FError;
};

}  // namespace cli
