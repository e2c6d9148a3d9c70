// The two kinds of failure the program reports, each with its exit status:
// a user error (a file that is missing or bad, a menu path that does not
// exist: status 1) and bad usage (an unknown option, a missing argument:
// status 2). The message is one line; main prefixes it with the program's
// name.
#pragma once

#include <stdexcept>
#include <string>

namespace cli {

enum ExitStatus { kExitOk = 0, kExitUserError = 1, kExitUsage = 2 };

class UserError : public std::runtime_error {
 public:
  explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

// Command is the subcommand whose usage was wrong ("" for the program).
class UsageError : public std::runtime_error {
 public:
  UsageError(const std::string& command, const std::string& message)
      : std::runtime_error(message), FCommand(command) {}
  const std::string& Command() const { return FCommand; }

 private:
  std::string FCommand;
};

}  // namespace cli
