/*
 * Prints the form's warnings first and then its notes, each prefixed with the program and file
 * name.
 */
#include "Warnings.h"

#include <iostream>

#include "FormFile.h"

namespace cli {

void ReportLoad(const FormFile& Form) {
  for (const std::string& w : Form.Warnings()) std::cerr << "zormenu: " << Form.Path() << ": " << w << "\n";
  for (const std::string& n : Form.Notes()) std::cerr << "zormenu: " << Form.Path() << ": " << n << "\n";
}

}  // namespace cli
