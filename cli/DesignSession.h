// A form opened in design mode for `zormenu design`: the package loaded
// into the development environment, the form read with csDesigning set
// from the start (as the form designer reads it), a designer for it, the
// form shown on the emulated desktop, and the Menu Builder driven by the
// emulated mouse and keyboard, step by step.
//
// Each step queues its input, lets the application handle it and writes
// one line to the log ("add ZORMenuItem5 under File"). Errors that the
// builder's handlers raise reach the application, as in the development
// environment, and are logged as "error: MESSAGE"; the session goes on.
// A step that cannot be carried out (a menu or node that does not exist,
// no open builder) is a UserError "SCRIPT:LINE: ...".
//
// The builder window is placed to the right of the form, the screen made
// large enough for both.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "DesignScript.h"
#include "vcl/Types.h"
#include "win32/WinDef.h"

class TForm;
class TFormDesigner;
class TTreeNode;
class TControl;

namespace cli {

class DesignSession {
 public:
  // Raises UserError for a file that cannot be read as a form.
  DesignSession(const std::string& FormPath, bool SkipUnknown, std::ostream& Log);
  ~DesignSession();
  DesignSession(const DesignSession&) = delete;
  DesignSession& operator=(const DesignSession&) = delete;

  const std::vector<std::string>& Warnings() const { return FWarnings; }
  TForm* Form() const { return FForm; }

  // Carries out one step; pictures go to PictureFolder.
  void Run(const DesignStep& Step, const std::string& ScriptName, const std::string& PictureFolder);
  // The pictures written so far.
  const std::vector<std::string>& Pictures() const { return FPictures; }
  // The open builder's tree, "Menu(File(Open,Save),Edit)"; "" when none is open.
  std::string TreeText() const;

  // Puts back the place, size, state and visibility the file gave the form
  // (the desktop moved and showed it), so that they are written as read.
  void RestoreStoredBounds();
  // The form written again, with the root's class name of the file.
  std::string ToBinary() const;
  std::string ToText() const;
  bool WasText() const { return FWasText; }

 private:
  void Read(const std::string& Bytes, bool SkipUnknown);
  void Open(const std::string& MenuName);
  void PlaceBuilder();
  TTreeNode* Node(const std::vector<std::string>& Path);
  void Click(TControl* Control);
  void ClickAt(const TPoint& Screen);
  TPoint LabelCenter(TTreeNode* Node);
  void Drag(TTreeNode* From, TTreeNode* To, DropZone Zone);
  void Keys(const DesignStep& Step);
  void EditLabel(const std::string& Text, bool Finish);
  void Test(const std::string& Picture);
  void Snap(const std::string& Path, bool WithMenus);
  void ReportErrors();
  std::string PicturePath(const std::string& Name) const;
  [[noreturn]] void Fail(const std::string& What) const;

  std::string FPath;
  std::ostream& FLog;
  TForm* FForm = nullptr;
  TFormDesigner* FDesigner = nullptr;
  bool FWasText = false;
  std::string FRootClass;
  uint8_t FRootPrefix = 0;
  std::vector<std::string> FMethods;
  struct StoredBounds {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
    int Position = 0, WindowState = 0;
  } FStored;
  std::vector<std::string> FWarnings;
  std::vector<std::string> FPictures;
  size_t FReportedErrors = 0;
  // The step being run, for messages.
  std::string FWhere;
  std::string FPictureFolder;
};

}  // namespace cli
