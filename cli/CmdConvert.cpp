// zormenu convert IN OUT [--text|--binary]
#include <iostream>

#include "CliErrors.h"
#include "Commands.h"
#include "FormFile.h"
#include "OutputFile.h"
#include "Warnings.h"

namespace cli {

// Describes the convert command and supplies the function that runs it. The run rejects
// contradictory options, prepares the target, loads the form, replaces its standard main menus and
// only then turns it into bytes. Those bytes are complete before Write gets them, and Commit is
// the last step, so an error in loading or converting ends the run before either is reached.
Command ConvertCommand() {
  Command c;
  c.Spec.Name = "convert";
  c.Spec.Positional = {"IN", "OUT"};
  c.Spec.Summary = "write a form again as text or binary, standard main menus converted";
  c.Spec.Description =
      "Reads the form file IN and writes it to OUT as a text form (--text) or a\n"
      "binary form stream (--binary); without either, OUT gets IN's format. A\n"
      "standard TMainMenu becomes a TZORMainMenu on the way, as the component does\n"
      "when it meets one (its items are named \"ZOR\" followed by the old name).\n"
      "OUT is written whole or not at all.";
  c.Spec.Options = {{"--text", "", "", "write a text form"},
                    {"--binary", "", "", "write a binary form stream"},
                    SkipUnknownOption()};
  c.Spec.Example = "zormenu convert examples/demo.dfm out/demo.bin.dfm --binary";
  c.Run = [](const ParsedArgs& args) {
    if (args.Has("--text") && args.Has("--binary"))
      throw UsageError("convert", "--text and --binary exclude each other");
    const std::string in = args.Arg(0);
    const std::string out = args.Arg(1);
    OutputFile output(out);  // checks the target's folder before the work
    EventLog log;
    LoadOptions options;
    options.SkipUnknown = args.Has("--skip-unknown");
    FormFile form(in, options, log);
    form.DropStandardMainMenus();
    ReportLoad(form);
    // An option decides first, and without one the input's format does: a binary IN with no option
    // stays binary, with --text it becomes text.
    const bool text = args.Has("--text") || (!args.Has("--binary") && form.WasText());
    output.Write(text ? form.ToText() : form.ToBinary());
    output.Commit();
    return 0;
  };
  return c;
}

}  // namespace cli
