// Arguments of a subcommand: its positional arguments and its options,
// checked against the subcommand's description (CommandSpec), which also
// gives the text of its --help.
//
// Options are "--name", "--name VALUE" or "--name=VALUE", or a short alias
// ("-o VALUE"); "--" ends the options. "-h" and "--help" ask for help.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cli {

struct OptionSpec {
  std::string Name;       // "--open"
  std::string Alias;      // "-o", or ""
  std::string ValueName;  // "PATH"; "" for a flag
  std::string Help;
  bool Required = false;  // usage shows it without brackets; ParseArgs insists on it
};

struct CommandSpec {
  std::string Name;                     // "show"
  std::vector<std::string> Positional;  // names of the required arguments: "FORM"
  std::string Summary;                  // one line for the program's help
  std::string Description;              // a paragraph for the command's help
  std::vector<OptionSpec> Options;
  std::string Example;

  std::string Usage() const;  // "zormenu show FORM [--open PATH] ..."
  std::string Help() const;   // the whole --help text
};

class ParsedArgs {
 public:
  const std::vector<std::string>& Positional() const { return FPositional; }
  const std::string& Arg(size_t index) const { return FPositional.at(index); }
  bool Has(const std::string& option) const;
  // The option's value, or Default when the option was not given.
  std::string Value(const std::string& option, const std::string& Default = "") const;
  bool HelpWanted() const { return FHelp; }

 private:
  friend ParsedArgs ParseArgs(const CommandSpec& spec, const std::vector<std::string>& args);
  std::vector<std::string> FPositional;
  std::map<std::string, std::string> FValues;  // flags map to ""
  bool FHelp = false;
};

// Raises UsageError for an unknown option, a missing or repeated value and
// a wrong number of positional arguments (unless help is asked for).
ParsedArgs ParseArgs(const CommandSpec& spec, const std::vector<std::string>& args);

}  // namespace cli
