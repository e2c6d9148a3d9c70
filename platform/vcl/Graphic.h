// TGraphic: the abstract picture (the base of TBitmap). A picture has a
// size, can be empty, reports changes through OnChange, draws itself on a
// canvas (TCanvas::Draw, StretchDraw) and reads and writes its stream form,
// also as the binary "Data" property of form files.
#pragma once

#include <string>

#include "vcl/Persistent.h"
#include "vcl/Types.h"

class TCanvas;
class TStream;
class TFiler;

class TGraphic : public TPersistent {
  VCL_CLASS(TGraphic, TPersistent)
 public:
  virtual bool Empty() const = 0;
  bool GetEmpty() const { return Empty(); }
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  int32_t GetWidth() const { return Width(); }
  int32_t GetHeight() const { return Height(); }
  virtual void SetWidth(int32_t Value) = 0;
  virtual void SetHeight(int32_t Value) = 0;

  // Reads the picture from the stream's position to its end / writes it at
  // the stream's position.
  virtual void LoadFromStream(TStream* Stream) = 0;
  virtual void SaveToStream(TStream* Stream) = 0;
  // EFOpenError / EFCreateError name the file.
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName);

  // The "Data" property of form files: the picture's own stream form, read
  // from / written to Stream (see TBitmap for its layout). DefineProperties
  // defines it as a binary property, written when the picture is not empty.
  virtual void ReadData(TStream* Stream) = 0;
  virtual void WriteData(TStream* Stream) = 0;
  void DefineProperties(TFiler* Filer) override;

  bool Modified() const { return FModified; }
  void SetModified(bool Value);
  virtual bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

 protected:
  explicit TGraphic(TClass cls) : TPersistent(cls) {}
  // Marks the picture modified and fires OnChange.
  virtual void Changed(TObject* Sender);
  // Paints the picture into Rect of ACanvas (stretched when sizes differ).
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
  friend class TCanvas;

  bool FTransparent = false;

 private:
  TNotifyEvent FOnChange;
  bool FModified = false;
};
