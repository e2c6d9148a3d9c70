// The subcommands of zormenu: each has its description (the text of its
// --help and the options it accepts) and the function that carries it out.
// A function returns the exit status on success and raises UserError for
// what went wrong with the user's input.
#pragma once

#include <functional>
#include <vector>

#include "CommandLine.h"

namespace cli {

struct Command {
  CommandSpec Spec;
  std::function<int(const ParsedArgs&)> Run;
};

Command DumpCommand();
Command ConvertCommand();
Command ShowCommand();
Command RunCommand();
Command DemoCommand();
Command DesignCommand();

// All of them, in the order the program's help lists them.
const std::vector<Command>& AllCommands();

// The option every command that reads a form accepts.
OptionSpec SkipUnknownOption();

}  // namespace cli
