/*
 * Turns the arguments of a subcommand into ParsedArgs and words its usage and help from the same
 * CommandSpec, so the texts and the accepted options stay in step. ParseArgs walks the arguments
 * once, looks each option up by name or alias and stores its value under the full name. Required
 * options and the number of positional arguments are checked after that walk, and not at all when
 * help was asked for.
 */
#include "CommandLine.h"

#include <sstream>

#include "CliErrors.h"

namespace cli {

namespace {

const OptionSpec* FindOption(const CommandSpec& spec, const std::string& name) {
  for (const OptionSpec& o : spec.Options)
    if (o.Name == name || (!o.Alias.empty() && o.Alias == name)) return &o;
  return nullptr;
}

std::string OptionUsage(const OptionSpec& o) {
  std::string text = o.Alias.empty() ? o.Name : o.Alias;
  if (!o.ValueName.empty()) text += " " + o.ValueName;
  return text;
}

}  // namespace

std::string CommandSpec::Usage() const {
  std::string text = "zormenu " + Name;
  for (const std::string& p : Positional) text += " " + p;
  // The alias is shown when there is one, so --output appears as [-o OUT.png].
  for (const OptionSpec& o : Options) text += o.Required ? " " + OptionUsage(o) : " [" + OptionUsage(o) + "]";
  return text;
}

std::string CommandSpec::Help() const {
  std::ostringstream out;
  out << "usage: " << Usage() << "\n\n" << Description << "\n";
  if (!Options.empty()) {
    out << "\noptions:\n";
    for (const OptionSpec& o : Options) {
      std::string left = o.Name;
      if (!o.Alias.empty()) left = o.Alias + ", " + o.Name;
      if (!o.ValueName.empty()) left += " " + o.ValueName;
      out << "  " << left;
      // Help texts start at column 26, after two blanks and 24 columns. "-o, --output OUT.png" has
      // 20 characters and gets 4 blanks; from 24 characters on, the help moves to the next line.
      if (left.size() < 24) out << std::string(24 - left.size(), ' ');
      else out << "\n" << std::string(26, ' ');
      out << o.Help << "\n";
    }
    out << "  -h, --help              this text\n";
  }
  if (!Example.empty()) out << "\nexample:\n  " << Example << "\n";
  return out.str();
}

bool ParsedArgs::Has(const std::string& option) const { return FValues.count(option) != 0; }

std::string ParsedArgs::Value(const std::string& option, const std::string& Default) const {
  auto it = FValues.find(option);
  return it == FValues.end() ? Default : it->second;
}

ParsedArgs ParseArgs(const CommandSpec& spec, const std::vector<std::string>& args) {
  ParsedArgs result;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is too short for an option and counts as positional.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      result.FPositional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      result.FHelp = true;
      continue;
    }
    std::string name = arg;
    std::string value;
    bool inlineValue = false;
    // Only a long option is split, at its first '=': --open=a=b has the value a=b, while -o=x is
    // looked up whole and is unknown.
    if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      inlineValue = true;
    }
    const OptionSpec* option = FindOption(spec, name);
    if (option == nullptr) throw UsageError(spec.Name, "unknown option " + name);
    // Values are kept under the full name, so -o together with --output also counts as twice.
    if (result.Has(option->Name)) throw UsageError(spec.Name, "option " + option->Name + " given twice");
    if (option->ValueName.empty()) {
      if (inlineValue) throw UsageError(spec.Name, "option " + option->Name + " takes no value");
    } else if (!inlineValue) {
      if (i + 1 >= args.size())
        throw UsageError(spec.Name, "option " + option->Name + " needs a value (" + option->ValueName + ")");
      // The next argument is taken even when it starts with '-'; the increment keeps the loop from
      // reading it again.
      value = args[++i];
    }
    result.FValues[option->Name] = value;
  }
  if (result.FHelp) return result;
  for (const OptionSpec& o : spec.Options)
    if (o.Required && !result.Has(o.Name))
      throw UsageError(spec.Name, o.Name + (o.ValueName.empty() ? "" : " " + o.ValueName) + " is required");
  if (result.FPositional.size() < spec.Positional.size())
    throw UsageError(spec.Name, "missing " + spec.Positional[result.FPositional.size()]);
  if (result.FPositional.size() > spec.Positional.size())
    throw UsageError(spec.Name, "unexpected argument '" + result.FPositional[spec.Positional.size()] + "'");
  return result;
}

}  // namespace cli
