// A form file loaded into a form at run time.
//
// The file may be a text form or a binary form stream ("TPF0"); either is
// read into a new TForm owned by the application, whatever class the file
// names for its root (a program's own form class is unknown here); the root's
// class name and inherited/inline flag are kept and written back by ToBinary
// and ToText. The menu components are registered with the class registry
// before the first form is read.
//
// With SkipUnknown the reader skips objects of classes it does not know
// (with their children) and properties the objects do not have, and lists
// each in Warnings(); without it the first unknown class or property is an
// error. Handlers named in the file are bound to the event log.
//
// Standard TMainMenus are converted as the menu component does when it
// meets one: a TZORMainMenu is made on the form, which takes over the first
// TMainMenu's items and frees it; the new component gets the old one's name
// and design position. Notes() tells of each conversion.
//
// Errors are UserErrors naming the file and the problem: a file that cannot
// be read, one that is no form file, a text form that does not parse (with
// its line), a stream that does not read (with the property and offset).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EventLog.h"

class TComponent;
class TMemoryStream;
class TForm;
class TMenu;

namespace cli {

// The bytes of a form file (text or binary) as a binary form stream, with
// whether it was text and the root's class name, name and prefix byte. Errors are
// user errors naming Path.
void ReadFormBytes(const std::string& Bytes, const std::string& Path, TMemoryStream& Binary, bool& WasText,
                   std::string& RootClass, std::string& RootName, uint8_t& RootPrefix);

// The form written as a binary or text form file, its root named by the
// class name and prefix byte the file had (RootPrefix 0: none). Errors are
// user errors naming Path.
std::string WriteFormBinary(TComponent* Form, const std::string& Path, const std::string& RootClass,
                            uint8_t RootPrefix);
std::string WriteFormText(TComponent* Form, const std::string& Path, const std::string& RootClass,
                          uint8_t RootPrefix);

struct LoadOptions {
  bool SkipUnknown = false;
  bool ConvertMainMenus = true;
};

class FormFile {
 public:
  FormFile(const std::string& Path, const LoadOptions& Options, EventLog& Log);
  ~FormFile();
  FormFile(const FormFile&) = delete;
  FormFile& operator=(const FormFile&) = delete;

  const std::string& Path() const { return FPath; }
  TForm* Form() const { return FForm; }
  bool WasText() const { return FWasText; }
  const std::string& RootClassName() const { return FRootClass; }
  const std::vector<std::string>& Warnings() const { return FWarnings; }
  const std::vector<std::string>& Notes() const { return FNotes; }

  // The menu components of the form (standard and ours), in component order.
  std::vector<TMenu*> Menus() const;
  // The menu component of that name (case-insensitive); none if there is none.
  TMenu* FindMenu(const std::string& Name) const;

  // Frees the standard main menus left on a form that has a TZORMainMenu
  // (a second TMainMenu, which the component does not take over): a form
  // written with both could not be read back. Notes() tells of each.
  void DropStandardMainMenus();

  // The form written again, with the root's class name of the file.
  std::string ToBinary() const;
  std::string ToText() const;

 private:
  void Read(const std::string& Bytes, const LoadOptions& Options, EventLog& Log);
  void ConvertMainMenu();

  std::string FPath;
  TForm* FForm = nullptr;
  bool FWasText = false;
  std::string FRootClass;
  uint8_t FRootPrefix = 0;  // the root's prefix byte ($F0 | flags), 0 for none
  std::vector<std::string> FWarnings;
  std::vector<std::string> FNotes;
};

// Registers the menu component classes for form files (once).
void RegisterMenuClasses();

}  // namespace cli
