// What the program tells on standard error after reading a form: every
// object and property the reader skipped, and every standard main menu
// that was converted, one line each: "zormenu: FILE: Skipped ...".
#pragma once

namespace cli {

class FormFile;

void ReportLoad(const FormFile& Form);

}  // namespace cli
