// TFiler, TReader and TWriter: component trees in binary form streams
// (FormBinary.h), driven by the published-property metadata (TypInfo.h).
//
// Reading (TReader::ReadRootComponent, TStream::ReadComponent):
// - The root is the given instance, or a new one of the registered class the
//   stream names (FindClass; EClassNotFound "Class TFoo not found").
// - Every object below it is a new component of its registered class, owned
//   by the root (or by the GetChildOwner of the object it is written in),
//   named, then given its parent with SetParentComponent when HasParent(),
//   then read: its properties, then its own children. An object marked
//   inherited is the existing component of that name. With a child position
//   ([N]) the parent's SetChildOrder(child, N) follows.
// - csLoading and csReading are in every object's ComponentState from its
//   creation until, after the whole tree is read and the references are
//   fixed up, its Loaded runs (in reading order, the root first); csReading
//   is cleared just before Loaded.
// - Properties: published ones by name (case-insensitive), dotted paths
//   through nested objects (Font.Name, SubMenuDetails.BarCaption), and those
//   an object defines itself (DefineProperties: DefineProperty and
//   DefineBinaryProperty), which must read their whole value. Integers may
//   be named constants of their type (clRed), enumerations and sets go by
//   value name, integers are checked against the property's range.
// - Component references (Images = ImageList1) are set after the whole tree
//   is read: a name is looked up in the root (or is the root); a dotted name
//   "A.B" takes A as the root or a component in it and B as a component
//   owned by A. A reference that cannot be resolved is left unset and
//   reported in Warnings().
// - Events name a method published by the root's class
//   (TPropListBuilder::Method); OnFindMethod may supply others. An unknown
//   name is an error unless roIgnoreUnknownEvents (then a warning).
// - roSkipUnknownClasses skips an object of an unregistered class with its
//   whole subtree; roSkipUnknownProperties skips a property the object does
//   not have; both are reported in Warnings(). OnError may also handle a
//   property error (Handled = true skips the property).
// - Errors: EReadError "... at offset N" naming the component and property
//   ("Error reading Form1.Menu1.Caption: ... at offset 120"), EClassNotFound.
//   When the reader created the root itself, an error frees the root with
//   everything read so far; an instance given by the caller keeps the
//   components read so far, with their loading states cleared.
//
// Writing (TWriter::WriteDescendent(Root, nullptr), TStream::WriteComponent):
// the signature, then the root: its published properties whose value is
// stored (TPropInfo::IsStoredValue, so a value equal to its default is not
// written), nested objects as dotted properties, references as names
// relative to the root, events as method names, then the properties of
// DefineProperties whose has-data flag is set; then the children that
// GetChildren reports, each written the same way. csWriting is set on each
// component while it is written. Strings go as UTF-8 text (see
// TBinaryObjectWriter::WriteString). Ancestors are not compared: no
// inherited flags or child positions are written.
#pragma once

#include <string>
#include <vector>

#include "vcl/Component.h"
#include "vcl/FormBinary.h"
#include "vcl/Streams.h"
#include "vcl/TypInfo.h"

class TReader;
class TWriter;

typedef TEvent<void(TReader* Reader)> TReaderProc;
typedef TEvent<void(TWriter* Writer)> TWriterProc;
typedef TEvent<void(TStream* Stream)> TStreamProc;

class TFiler : public TObject {
  VCL_CLASS(TFiler, TObject)

 public:
  // Called from TPersistent::DefineProperties: a property that the object
  // reads and writes itself. The writer stores it only when HasData is set;
  // the reader calls ReadData when the stream holds it.
  virtual void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                              bool HasData) = 0;
  // The same for a property whose value is a block of bytes (vaBinary):
  // ReadData gets a stream over the bytes, WriteData writes them to one.
  virtual void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                                    bool HasData) = 0;

  TStream* Stream() const { return FStream; }
  TComponent* Root() const { return FRoot; }
  void SetRoot(TComponent* Value) { FRoot = Value; }
  TPersistent* Ancestor() const { return FAncestor; }
  void SetAncestor(TPersistent* Value) { FAncestor = Value; }
  bool IgnoreChildren() const { return FIgnoreChildren; }
  void SetIgnoreChildren(bool Value) { FIgnoreChildren = Value; }

 protected:
  TFiler(TClass cls, TStream* Stream) : TObject(cls), FStream(Stream) {}

  TStream* FStream;
  TComponent* FRoot = nullptr;
  TPersistent* FAncestor = nullptr;
  bool FIgnoreChildren = false;
};

enum TReaderOption { roSkipUnknownClasses, roSkipUnknownProperties, roIgnoreUnknownEvents };
typedef Set<TReaderOption> TReaderOptions;

// Asked for a method the root does not publish: set Method (Name, Data and
// Target or Generic) to bind it, or leave Error true.
typedef TEvent<void(TReader* Reader, const std::string& MethodName, TMethodBinding& Method, bool& Error)>
    TFindMethodEvent;
// Told of an error in a property: set Handled to skip the property instead.
typedef TEvent<void(TReader* Reader, const std::string& Message, bool& Handled)> TReaderError;

class TReader : public TFiler, private TComponentDestroyWatcher {
  VCL_CLASS(TReader, TFiler)

 public:
  explicit TReader(TStream* Stream) : TReader(StaticClass(), Stream) {}

  // Reads the signature and the root object with its whole tree into Root,
  // or into a new instance of the class the stream names; returns the root.
  TComponent* ReadRootComponent(TComponent* Root);
  // Reads one object below the current parent (Owner/Parent) and returns
  // it; none when it was skipped.
  TComponent* ReadComponent(TComponent* Component);
  // The properties, then the children, of Instance.
  void ReadData(TComponent* Instance);
  // One property (name and value) of Instance.
  void ReadProperty(TPersistent* Instance);

  TComponent* Owner() const { return FOwner; }
  void SetOwner(TComponent* Value) { FOwner = Value; }
  TComponent* Parent() const { return FParent; }
  void SetParent(TComponent* Value) { FParent = Value; }

  TReaderOptions Options() const { return FOptions; }
  void SetOptions(TReaderOptions Value) { FOptions = Value; }
  // What was skipped or left unresolved, one message each.
  const std::vector<std::string>& Warnings() const { return FWarnings; }
  TFindMethodEvent OnFindMethod() const { return FOnFindMethod; }
  void SetOnFindMethod(TFindMethodEvent Value) { FOnFindMethod = Value; }
  TReaderError OnError() const { return FOnError; }
  void SetOnError(TReaderError Value) { FOnError = Value; }

  void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                      bool HasData) override;
  void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                            bool HasData) override;

  // Values, for DefineProperty handlers (see TBinaryObjectReader).
  int32_t Position() const { return FBinary.Offset(); }
  TValueType ReadValue() { return FBinary.ReadValue(); }
  TValueType NextValue() { return FBinary.NextValue(); }
  bool EndOfList() { return FBinary.EndOfList(); }
  void ReadListBegin() { FBinary.ReadListBegin(); }
  void ReadListEnd() { FBinary.ReadListEnd(); }
  void ReadSignature() { FBinary.ReadSignature(); }
  void ReadPrefix(TFilerFlags& Flags, int32_t& AChildPos) { FBinary.ReadPrefix(Flags, AChildPos); }
  std::string ReadStr() { return FBinary.ReadStr(); }
  int32_t ReadInteger() { return FBinary.ReadInteger(); }
  int64_t ReadInt64() { return FBinary.ReadInt64(); }
  bool ReadBoolean() { return FBinary.ReadBoolean(); }
  // Raises for a value beyond the range of a double.
  double ReadFloat();
  float ReadSingle() { return FBinary.ReadSingle(); }
  double ReadCurrency() { return static_cast<double>(FBinary.ReadCurrency()) / 10000.0; }
  double ReadDate() { return FBinary.ReadDate(); }
  // Any string value as UTF-8 (8-bit strings taken as Latin-1).
  std::string ReadString();
  std::u16string ReadWideString() { return FBinary.ReadWideString(); }
  std::string ReadIdent() { return FBinary.ReadIdent(); }
  void SkipValue() { FBinary.SkipValue(); }
  TBinaryObjectReader& BinaryReader() { return FBinary; }

 protected:
  TReader(TClass cls, TStream* Stream) : TFiler(cls, Stream), FBinary(Stream) {}

 private:
  struct TFixup {
    TComponent* Component;  // the component whose data held the reference
    TPersistent* Instance;
    const TPropInfo* Prop;
    std::string Name;
    std::string Where;  // "Form1.Menu1.Images" for messages
    int32_t Offset;
  };

  TComponent* CreateComponent(const std::string& ClassName, const std::string& Name, int32_t At,
                              bool& Skipped);
  void SkipObjectTree(int32_t Start, const std::string& Description, const std::string& Reason);
  void ReadPropValue(TPersistent* Instance, const TPropInfo& Prop, const std::string& Where);
  void ReadMethod(TPersistent* Instance, const TPropInfo& Prop, const std::string& Where);
  void StartLoading(TComponent* Component);
  // Components freed while the form is read are forgotten: not loaded, not fixed up.
  void ComponentDestroying(TComponent* AComponent) override;
  void FixupReferences();
  TComponent* FindReference(const std::string& Name) const;
  std::string PathOf(TPersistent* Instance) const;
  [[noreturn]] void PropertyError(const std::string& Where, const std::string& Message, int32_t At) const;
  bool HandleError(const std::string& Message);

  TBinaryObjectReader FBinary;
  TComponent* FOwner = nullptr;
  TComponent* FParent = nullptr;
  TReaderOptions FOptions;
  std::vector<std::string> FWarnings;
  TFindMethodEvent FOnFindMethod;
  TReaderError FOnError;
  std::vector<TComponent*> FLoaded;
  std::vector<TFixup> FFixups;
  TComponent* FCurrent = nullptr;  // the component whose properties are being read
  std::string FPropName;  // the defined property being looked for
  bool FPropFound = false;
};

class TWriter : public TFiler {
  VCL_CLASS(TWriter, TFiler)

 public:
  explicit TWriter(TStream* Stream) : TWriter(StaticClass(), Stream) {}

  // The signature and Root with its tree; Ancestor must be none (descendant
  // streams are not written).
  void WriteDescendent(TComponent* Root, TComponent* Ancestor);
  // Root with its tree, without the signature.
  void WriteRootComponent(TComponent* Root);
  // One component: header, properties, children.
  void WriteComponent(TComponent* Component);
  // The stored published and defined properties of Instance.
  void WriteProperties(TPersistent* Instance);

  void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData,
                      bool HasData) override;
  void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                            bool HasData) override;

  // Values, for DefineProperty handlers (see TBinaryObjectWriter).
  int32_t Position() const { return FStream->Position(); }
  void WriteListBegin() { FBinary.WriteListBegin(); }
  void WriteListEnd() { FBinary.WriteListEnd(); }
  void WriteSignature() { FBinary.WriteSignature(); }
  void WritePrefix(TFilerFlags Flags, int32_t ChildPos) { FBinary.WritePrefix(Flags, ChildPos); }
  void WriteStr(const std::string& Value) { FBinary.WriteStr(Value); }
  void WritePropName(const std::string& Name) { FBinary.WritePropName(FPropPath + Name); }
  void WriteInteger(int64_t Value) { FBinary.WriteInteger(Value); }
  void WriteBoolean(bool Value) { FBinary.WriteBoolean(Value); }
  void WriteFloat(double Value) { FBinary.WriteFloat(Value); }
  void WriteSingle(float Value) { FBinary.WriteSingle(Value); }
  void WriteCurrency(double Value);
  void WriteDate(double Value) { FBinary.WriteDate(Value); }
  void WriteString(const std::string& Value) { FBinary.WriteString(Value); }
  void WriteWideString(const std::u16string& Value) { FBinary.WriteWideString(Value); }
  void WriteIdent(const std::string& Ident) { FBinary.WriteIdent(Ident); }
  TBinaryObjectWriter& BinaryWriter() { return FBinary; }

 protected:
  TWriter(TClass cls, TStream* Stream) : TFiler(cls, Stream), FBinary(Stream) {}

 private:
  void WriteProperty(TPersistent* Instance, const TPropInfo& Prop);
  std::string ReferenceName(TComponent* Component) const;

  TBinaryObjectWriter FBinary;
  std::string FPropPath;  // prefix of nested properties ("Font.")
  int FDepth = 0;
};
