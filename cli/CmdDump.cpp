// zormenu dump FORM
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "FormFile.h"
#include "MenuDump.h"
#include "Warnings.h"

namespace cli {

// Describes the dump command and supplies the function that runs it: it loads the form, reports on
// the load and hands the form's menus to DumpMenus. The form is only read, and no output file is
// involved. The tree goes to standard output.
Command DumpCommand() {
  Command c;
  c.Spec.Name = "dump";
  c.Spec.Positional = {"FORM"};
  c.Spec.Summary = "print the menus of a form as an indented tree";
  c.Spec.Description =
      "Reads FORM (a text or binary form file) and prints each menu component with\n"
      "its settings that differ from the defaults, then its entries as an indented\n"
      "tree: name, caption, shortcut, flags (checked, radio, default, disabled,\n"
      "hidden, divider, break, bar-break), group index, command identifier, image\n"
      "indexes and the other stored settings; appearance settings of an entry\n"
      "(SubMenuDetails, AsBitmapItem) follow on an indented line of their own.";
  c.Spec.Options = {SkipUnknownOption()};
  c.Spec.Example = "zormenu dump examples/demo.dfm";
  c.Run = [](const ParsedArgs& args) {
    EventLog log;
    LoadOptions options;
    options.SkipUnknown = args.Has("--skip-unknown");
    FormFile form(args.Arg(0), options, log);
    ReportLoad(form);
    // The tree is collected in memory first, so an error halfway through leaves no partial tree on
    // standard output.
    std::ostringstream out;
    DumpMenus(form.Menus(), out);
    std::cout << out.str();
    return 0;
  };
  return c;
}

}  // namespace cli
