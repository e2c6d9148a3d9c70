/*
 * Writes log lines to an optional stream and supplies handlers that report their own name.
 */
#include "EventLog.h"

#include "vcl/TypInfo.h"

namespace cli {

void EventLog::Line(const std::string& Text) {
  if (FOut == nullptr) return;
  *FOut << Text << "\n";
  FOut->flush();
}

void EventLog::BindMethod(const std::string& Name, TObject* Root, TMethodBinding& Method) {
  Method.Name = Name;
  Method.Data = Root;
  Method.Target.reset();
  // Name is copied but the log is held by pointer, so it must outlive the bound method.
  Method.Generic = [this, Name] {
    if (!FQuiet) Line("event " + Name);
  };
}

std::string Quoted(const std::string& Text) {
  std::string result = "\"";
  for (char c : Text) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + "\"";
}

}  // namespace cli
