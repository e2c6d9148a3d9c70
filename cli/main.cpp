// zormenu: loads a form file whose form holds menu components, creates the
// form at run time on the emulated desktop and works its menus through the
// real message path: pictures of open menus, scripted input with an event
// log, a dump of the menus, conversion of the form file.
//
// Exit status: 0 success, 1 a user error (one line on standard error naming
// the file and the problem), 2 bad usage.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "CliErrors.h"
#include "Commands.h"
#include "vcl/SysUtils.h"

namespace {

void PrintProgramHelp(std::ostream& out) {
  out << "usage: zormenu COMMAND [ARGS...]\n\n"
         "Loads a form file holding menu components, creates the form on an emulated\n"
         "desktop and works its menus through the real message path.\n\ncommands:\n";
  for (const cli::Command& c : cli::AllCommands()) {
    std::string name = c.Spec.Name;
    name.resize(10, ' ');
    out << "  " << name << c.Spec.Summary << "\n";
  }
  out << "\n'zormenu COMMAND --help' describes a command.\n";
}

const cli::Command* Find(const std::string& name) {
  for (const cli::Command& c : cli::AllCommands())
    if (c.Spec.Name == name) return &c;
  return nullptr;
}

int Main(const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintProgramHelp(std::cerr);
    return cli::kExitUsage;
  }
  const std::string& name = args[0];
  if (name == "-h" || name == "--help") {
    PrintProgramHelp(std::cout);
    return cli::kExitOk;
  }
  if (name == "help") {
    if (args.size() == 1) {
      PrintProgramHelp(std::cout);
      return cli::kExitOk;
    }
    const cli::Command* c = Find(args[1]);
    if (c == nullptr) throw cli::UsageError("", "unknown command '" + args[1] + "'");
    std::cout << c->Spec.Help();
    return cli::kExitOk;
  }
  const cli::Command* command = Find(name);
  if (command == nullptr) throw cli::UsageError("", "unknown command '" + name + "'");
  const cli::ParsedArgs parsed = cli::ParseArgs(command->Spec, std::vector<std::string>(args.begin() + 1, args.end()));
  if (parsed.HelpWanted()) {
    std::cout << command->Spec.Help();
    return cli::kExitOk;
  }
  return command->Run(parsed);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return Main(args);
  } catch (const cli::UsageError& e) {
    std::cerr << "zormenu" << (e.Command().empty() ? "" : " " + e.Command()) << ": " << e.what() << " (see 'zormenu "
              << (e.Command().empty() ? "" : e.Command() + " ") << "--help')\n";
    return cli::kExitUsage;
  } catch (const cli::UserError& e) {
    std::cerr << "zormenu: " << e.what() << "\n";
    return cli::kExitUserError;
  } catch (const Exception& e) {
    std::cerr << "zormenu: " << e.Message() << "\n";
    return cli::kExitUserError;
  } catch (const std::exception& e) {
    std::cerr << "zormenu: " << e.what() << "\n";
    return cli::kExitUserError;
  }
}
