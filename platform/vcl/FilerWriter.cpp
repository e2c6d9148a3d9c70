// TWriter: a component tree to a binary form stream.
#include <algorithm>
#include <cmath>

#include "vcl/Filer.h"
#include "vcl/SysUtils.h"

namespace {

// Nested objects (Font.Name) deeper than this are taken for a cycle.
constexpr int kMaxPropertyNesting = 32;

bool IsDateType(const std::string& typeName) {
  return typeName == "TDateTime" || typeName == "TDate" || typeName == "TTime";
}

}  // namespace

// A non-null Ancestor is refused before a byte is written. The signature must come first, ahead of
// the root's header.
void TWriter::WriteDescendent(TComponent* Root, TComponent* Ancestor) {
  if (Ancestor != nullptr) throw EWriteError("Writing a component against an ancestor is not supported");
  WriteSignature();
  WriteRootComponent(Root);
}

// Replaces a root left by an earlier write; WriteComponent fills FRoot only when it is null.
void TWriter::WriteRootComponent(TComponent* Root) {
  FRoot = Root;
  WriteComponent(Root);
}

void TWriter::WriteComponent(TComponent* Component) {
  if (FDepth >= FormMaxNesting)
    throw EWriteError("Components nested deeper than " + std::to_string(FormMaxNesting) + " levels");
  if (FRoot == nullptr) FRoot = Component;
  ++FDepth;
  // Remembers whether csWriting was already set, so that an inner call does not clear a flag that
  // belongs to an outer one.
  const bool wasWriting = Component->ComponentState().Contains(csWriting);
  Component->IncludeState(csWriting);
  try {
    FBinary.WriteObjectHeader(Component->ClassName(), Component->Name());
    WriteProperties(Component);
    // This end closes the properties, the later one the children. Both are written even for empty
    // lists, which keeps the layout fixed.
    WriteListEnd();
    if (!FIgnoreChildren) {
      // Children are gathered first, so the recursion runs after GetChildren has returned rather
      // than inside its callback.
      std::vector<TComponent*> children;
      Component->GetChildren(TGetChildProc([&children](TComponent* child) { children.push_back(child); }), FRoot);
      for (TComponent* child : children) WriteComponent(child);
    }
    WriteListEnd();
  } catch (...) {
    if (!wasWriting) Component->ExcludeState(csWriting);
    --FDepth;
    throw;
  }
  if (!wasWriting) Component->ExcludeState(csWriting);
  --FDepth;
}

void TWriter::WriteProperties(TPersistent* Instance) {
  for (const TPropInfo* prop : GetPropList(Instance->ClassType())) {
    // An object property without a setter still counts, because its contents are written, not the
    // pointer.
    const bool nested = prop->Kind == tkClass && !prop->IsReference;
    if ((prop->IsWritable() || nested) && prop->IsStoredValue(Instance)) WriteProperty(Instance, *prop);
  }
  Instance->DefineProperties(this);
}

void TWriter::WriteProperty(TPersistent* Instance, const TPropInfo& Prop) {
  switch (Prop.Kind) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkWChar: {
      const int64_t value = Prop.GetOrd(Instance);
      WritePropName(Prop.Name);
      std::string ident;
      // The range test guards the cast: 4294967296 would be cut to 0 and could pick up the
      // identifier of 0.
      if (value >= INT32_MIN && value <= INT32_MAX && IntToIdent(Prop.TypeName, static_cast<int32_t>(value), ident))
        WriteIdent(ident);
      else
        WriteInteger(value);
      return;
    }
    case tkEnumeration: {
      const int64_t value = Prop.GetOrd(Instance);
      const std::string name = Prop.EnumType != nullptr ? Prop.EnumType->NameOf(value) : std::string();
      // Checked before the name is written, so a failure leaves no property name without a value.
      if (name.empty())
        throw EWriteError("Invalid value " + std::to_string(value) + " of " + Prop.Name + " (" + Prop.TypeName + ")");
      WritePropName(Prop.Name);
      WriteIdent(name);
      return;
    }
    case tkSet: {
      // Bit i stands for element i, so a mask of 5 writes elements 0 and 2. Unsigned arithmetic
      // keeps the shift to bit 63 defined.
      const uint64_t mask = static_cast<uint64_t>(Prop.GetOrd(Instance));
      std::vector<std::string> names;
      for (int i = 0; i < 64; ++i) {
        if (!(mask & (uint64_t(1) << i))) continue;
        const std::string name = Prop.EnumType != nullptr ? Prop.EnumType->NameOf(i) : std::string();
        if (name.empty()) throw EWriteError("Invalid element " + std::to_string(i) + " in " + Prop.Name);
        names.push_back(name);
      }
      WritePropName(Prop.Name);
      FBinary.WriteSet(names);
      return;
    }
    case tkString:
    case tkLString:
    case tkWString:
      WritePropName(Prop.Name);
      WriteString(Prop.GetStr(Instance));
      return;
    case tkFloat: {
      const double value = Prop.GetFloat(Instance);
      if (!std::isfinite(value)) throw EWriteError("Invalid floating-point value of " + Prop.Name);
      WritePropName(Prop.Name);
      if (Prop.TypeName == "Single")
        WriteSingle(static_cast<float>(value));
      else if (Prop.TypeName == "Currency")
        WriteCurrency(value);
      else if (IsDateType(Prop.TypeName))
        WriteDate(value);
      else
        WriteFloat(value);
      return;
    }
    case tkMethod:
      WritePropName(Prop.Name);
      WriteIdent(Prop.GetMethodName(Instance));
      return;
    case tkClass: {
      TObject* obj = Prop.GetObject(Instance);
      // A reference is stored by name. If it is null, no component or unnamed, the property is
      // left out.
      if (Prop.IsReference) {
        if (obj == nullptr || !obj->InheritsFrom(TComponent::StaticClass())) return;
        const std::string name = ReferenceName(static_cast<TComponent*>(obj));
        if (name.empty()) return;
        WritePropName(Prop.Name);
        WriteIdent(name);
        return;
      }
      if (obj == nullptr || !obj->InheritsFrom(TPersistent::StaticClass())) return;
      // Each open level adds a dot to FPropPath, so with 32 dots the next level is refused.
      if (std::count(FPropPath.begin(), FPropPath.end(), '.') >= kMaxPropertyNesting)
        throw EWriteError("Nested properties deeper than " + std::to_string(kMaxPropertyNesting) + " levels at " +
                          FPropPath + Prop.Name);
      // The nested object gets no header; its properties join the owner's list under the extended
      // path.
      const std::string saved = FPropPath;
      FPropPath += Prop.Name + ".";
      try {
        WriteProperties(static_cast<TPersistent*>(obj));
      } catch (...) {
        FPropPath = saved;
        throw;
      }
      FPropPath = saved;
      return;
    }
    default: return;
  }
}

// Button1 owned by the root gives "Button1"; owned by another named component Data2 it gives
// "Data2.Button1". An empty result tells WriteProperty to skip the reference.
std::string TWriter::ReferenceName(TComponent* Component) const {
  if (Component->Name().empty()) return std::string();
  if (Component == FRoot || Component->Owner() == FRoot || Component->Owner() == nullptr ||
      Component->Owner()->Name().empty())
    return Component->Name();
  return Component->Owner()->Name() + "." + Component->Name();
}

void TWriter::WriteCurrency(double Value) {
  // Currency counts ten-thousandths: 12.34567 becomes 123456.7 and rounds to 123457.
  const double scaled = std::round(Value * 10000.0);
  // The bounds are -2^63 and 2^63, the latter excluded as int64_t cannot hold it. The negated test
  // also refuses NaN.
  if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18))
    throw EWriteError("Currency value out of range");
  FBinary.WriteCurrency(static_cast<int64_t>(scaled));
}

void TWriter::DefineProperty(const std::string& Name, TReaderProc, TWriterProc WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  WritePropName(Name);
  WriteData(this);
}

void TWriter::DefineBinaryProperty(const std::string& Name, TStreamProc, TStreamProc WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  // The data goes through memory because its size must be known for WriteBinary; if WriteData
  // throws, no property name has been written yet.
  TMemoryStream data;
  WriteData(&data);
  WritePropName(Name);
  FBinary.WriteBinary(data.Memory(), data.Size());
}
