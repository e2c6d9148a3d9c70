/*
 * Builds the table of subcommands once, on first use, so references to its entries stay valid, and
 * describes an option that commands share.
 */
#include "Commands.h"

namespace cli {

OptionSpec SkipUnknownOption() {
  return {"--skip-unknown", "", "",
          "skip classes and properties the program does not know (listed on stderr)"};
}

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {ShowCommand(), RunCommand(), DumpCommand(), ConvertCommand(),
                                                DemoCommand(), DesignCommand()};
  return commands;
}

}  // namespace cli
