/*
 * Holds the parts of TGraphic that do not depend on the picture's format; file and form streaming
 * end in the virtual stream methods a descendant supplies.
 */
#include "vcl/Graphic.h"

#include "vcl/Filer.h"
#include "vcl/Streams.h"

void TGraphic::LoadFromFile(const std::string& FileName) {
  TFileStream stream(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&stream);
}

void TGraphic::SaveToFile(const std::string& FileName) {
  TFileStream stream(FileName, fmCreate);
  SaveToStream(&stream);
}

// Setting true goes through Changed, so OnChange fires even when the picture was already modified;
// setting false clears the flag silently.
void TGraphic::SetModified(bool Value) {
  if (Value)
    Changed(this);
  else
    FModified = false;
}

void TGraphic::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Changed(this);
}

void TGraphic::Changed(TObject* Sender) {
  (void)Sender;
  FModified = true;
  if (FOnChange) FOnChange(this);
}

void TGraphic::DefineProperties(TFiler* Filer) {
  TPersistent::DefineProperties(Filer);
  Filer->DefineBinaryProperty("Data", TStreamProc([this](TStream* Stream) { ReadData(Stream); }),
                              TStreamProc([this](TStream* Stream) { WriteData(Stream); }), !Empty());
}
