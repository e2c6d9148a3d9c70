// TReader: a component tree from a binary form stream.
#include "vcl/Filer.h"

#include <algorithm>
#include <cmath>

#include "vcl/ClassRegistry.h"
#include "vcl/SysUtils.h"
#include "vcl/UnicodeText.h"

namespace {

std::string AtOffset(int32_t At) { return " at offset " + std::to_string(At); }

// Messages from the binary reader already say where; others get the offset.
std::string WithOffset(const std::string& Message, int32_t At) {
  return Message.find(" at offset ") != std::string::npos ? Message : Message + AtOffset(At);
}

// Splits at the dots and returns at least one part, so callers can take the first or last element
// without a check. "Font.Name" has its dot at 4, giving "Font", then "Name" from position 5; a
// name without dots comes back whole, and an empty one as a single empty part.
std::vector<std::string> SplitPath(const std::string& Path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t dot = Path.find('.', start);
    parts.push_back(Path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// Runs Body; an exception of the library that is not already a filer error
// becomes an EReadError "Error reading <Where>: <message> at offset <At>".
template <class Body>
void Wrapped(const std::string& Where, int32_t At, Body&& body) {
  try {
    body();
  } catch (const EFilerError&) {
    // This handler has to come before the one for Exception. Passing filer errors through
    // unchanged keeps the innermost place in the message when Wrapped calls and nested reads stack
    // up.
    throw;
  } catch (const Exception& e) {
    throw EReadError("Error reading " + Where + ": " + WithOffset(e.Message(), At));
  }
}

}  // namespace

double TReader::ReadFloat() {
  // Taken before the read, so that the error points at the start of the value and not past it. The
  // check comes after the conversion to double because a wider value can turn into infinity there;
  // a NaN is refused as well.
  const int32_t at = Position();
  const double d = static_cast<double>(FBinary.ReadFloat());
  if (!std::isfinite(d)) FBinary.Error("Floating-point value out of range", at);
  return d;
}

std::string TReader::ReadString() {
  // NextValue leaves the type in the stream. For the two 8-bit kinds it must be consumed with
  // ReadValue first, as ReadAnsiChars takes the type as an argument and reads just what follows
  // it.
  const TValueType t = NextValue();
  if (t == vaString || t == vaLString) {
    ReadValue();
    return Latin1ToUtf8(FBinary.ReadAnsiChars(t));
  }
  return FBinary.ReadString();
}

// ---------------------------------------------------------------- the tree

TComponent* TReader::ReadRootComponent(TComponent* Root) {
  ReadSignature();
  TBinaryObjectReader::TNesting nesting(FBinary);
  const int32_t at = Position();
  TFilerFlags flags;
  int32_t childPos;
  std::string className, name;
  FBinary.ReadObjectHeader(className, name, flags, childPos);
  const bool created = Root == nullptr;
  if (created) {
    bool skipped = false;
    // The option is switched off just for creating the root and put back on both ways out, so
    // objects below the root still follow the caller's setting. With it off, an unregistered root
    // class raises EClassNotFound instead of returning no component.
    const TReaderOptions saved = FOptions;
    FOptions >> roSkipUnknownClasses;  // the root cannot be skipped
    // CreateComponent passes FOwner to the constructor, so a root made here has no owner, whatever
    // SetOwner or an earlier read left in the field.
    FOwner = nullptr;
    try {
      Root = CreateComponent(className, name, at, skipped);
    } catch (...) {
      FOptions = saved;
      throw;
    }
    FOptions = saved;
  }
  FRoot = Root;
  FOwner = Root;
  FParent = Root;
  // Registers the reader for the rest of the call and unregisters it on return or exception. It
  // outlives the handler below, so deleting the root there still reports to ComponentDestroying,
  // which clears the entries of FLoaded.
  struct TWatch {
    TComponentDestroyWatcher* watcher;
    explicit TWatch(TComponentDestroyWatcher* w) : watcher(w) { AddComponentDestroyWatcher(w); }
    ~TWatch() { RemoveComponentDestroyWatcher(watcher); }
  } watch(this);
  try {
    Wrapped(name.empty() ? className : name, at, [&] {
      StartLoading(Root);
      // A root being designed keeps the name it has; otherwise the name from the stream replaces
      // it.
      if (!Root->ComponentState().Contains(csDesigning)) Root->SetName(name);
    });
    ReadData(Root);
    // The references wait until the whole tree exists, since a name may belong to a component
    // further on in the stream. They are set before the first Loaded, so that a Loaded method
    // finds its component's references in place.
    FixupReferences();
    // By index: a Loaded may free components that are still to come.
    for (size_t i = 0; i < FLoaded.size(); ++i) {
      TComponent* c = FLoaded[i];
      if (c == nullptr) continue;
      c->ExcludeState(csReading);
      Wrapped(PathOf(c), at, [&] { c->Loaded(); });
    }
  } catch (...) {
    // A root made here is deleted, while a root from the caller stays, with what was read into it.
    // Its components must then lose both loading states, because the loop that runs Loaded will
    // not reach them.
    if (created) {
      delete Root;
    } else {
      for (TComponent* c : FLoaded) {
        if (c == nullptr) continue;
        c->ExcludeState(csReading);
        c->ExcludeState(csLoading);
      }
    }
    FLoaded.clear();
    FFixups.clear();
    FRoot = nullptr;
    throw;
  }
  FLoaded.clear();
  return Root;
}

// At is the offset of the object's header, used for messages and as the point to skip from.
// Returns null with Skipped set when the object was passed over; the stream then stands just
// behind its subtree, and the caller must not read its properties.
TComponent* TReader::CreateComponent(const std::string& ClassName, const std::string& Name, int32_t At,
                                     bool& Skipped) {
  Skipped = false;
  const std::string description = (Name.empty() ? std::string() : Name + ": ") + ClassName;
  TClass cls = GetClass(ClassName);
  if (cls == nullptr) {
    if (FOptions.Contains(roSkipUnknownClasses)) {
      SkipObjectTree(At, description, "class " + ClassName + " is not registered");
      Skipped = true;
      return nullptr;
    }
    throw EClassNotFound(Format(LoadStr(SClassNotFound), {ClassName}) + AtOffset(At));
  }
  if (!cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate())
    FBinary.Error("Class " + ClassName + " is not a component class that can be created", At);
  TComponent* result = nullptr;
  Wrapped(description, At, [&] { result = static_cast<TComponent*>(cls->Create(FOwner)); });
  return result;
}

void TReader::SkipObjectTree(int32_t Start, const std::string& Description, const std::string& Reason) {
  // The callers have already read the header, so the stream goes back to it and the object is
  // walked from its beginning, in the same way as the nested ones.
  FStream->Seek(Start, soFromBeginning);
  int nested = 0;
  // Follows the layout of an object: header, properties up to a list end, child objects up to a
  // second list end. Both ends must be consumed, or the parent's list would go wrong. The counter
  // is shared by all levels, so an object with one child that itself has one child reports 2
  // nested objects.
  std::function<void()> skip = [&] {
    TBinaryObjectReader::TNesting level(FBinary);
    std::string className, name;
    TFilerFlags flags;
    int32_t childPos;
    FBinary.ReadObjectHeader(className, name, flags, childPos);
    while (!FBinary.EndOfList()) FBinary.SkipProperty();
    FBinary.ReadListEnd();
    while (!FBinary.EndOfList()) {
      ++nested;
      skip();
    }
    FBinary.ReadListEnd();
  };
  skip();
  std::string message = "Skipped " + Description;
  if (nested > 0) message += " and " + std::to_string(nested) + " nested object" + (nested > 1 ? "s" : "");
  FWarnings.push_back(message + ": " + Reason + AtOffset(Start));
}

void TReader::ComponentDestroying(TComponent* AComponent) {
  // Cleared, not erased: the loop that runs Loaded may be walking the list.
  std::replace(FLoaded.begin(), FLoaded.end(), AComponent, static_cast<TComponent*>(nullptr));
  // A reference is dropped when either the component being read or the object holding the property
  // goes away. The two differ for a reference inside a nested object, which need not be a
  // component itself.
  FFixups.erase(std::remove_if(FFixups.begin(), FFixups.end(),
                               [AComponent](const TFixup& f) {
                                 return f.Component == AComponent || f.Instance == AComponent;
                               }),
                FFixups.end());
  if (FCurrent == AComponent) FCurrent = nullptr;
}

void TReader::StartLoading(TComponent* Component) {
  // Both states are set before the name, the parent and the properties, so setters run by the
  // reader can tell that loading is under way. The order of FLoaded is the order in which Loaded
  // runs later.
  Component->IncludeState(csLoading);
  Component->IncludeState(csReading);
  FLoaded.push_back(Component);
}

TComponent* TReader::ReadComponent(TComponent* Component) {
  TBinaryObjectReader::TNesting nesting(FBinary);
  const int32_t start = Position();
  TFilerFlags flags;
  int32_t childPos;
  std::string className, name;
  FBinary.ReadObjectHeader(className, name, flags, childPos);
  const std::string description = (name.empty() ? std::string() : name + ": ") + className;
  TComponent* result = Component;
  bool created = false;
  // Three cases: a component given by the caller is read into as it is; an inherited object must
  // already exist under its name in FOwner; otherwise a new one is created. A missing inherited
  // component is skipped under the same option as an unknown class.
  if (result == nullptr && flags.Contains(ffInherited)) {
    result = FOwner != nullptr ? FOwner->FindComponent(name) : nullptr;
    if (result == nullptr) {
      if (FOptions.Contains(roSkipUnknownClasses)) {
        SkipObjectTree(start, description, "the inherited component does not exist");
        return nullptr;
      }
      FBinary.Error("Inherited component " + description + " does not exist", start);
    }
  } else if (result == nullptr) {
    bool skipped;
    result = CreateComponent(className, name, start, skipped);
    if (skipped) return nullptr;
    created = true;
  }
  Wrapped(description, start, [&] {
    StartLoading(result);
    // Name and parent are set just for a new component; an existing one keeps its own.
    if (created) {
      if (!name.empty()) result->SetName(name);
      if (result->HasParent()) result->SetParentComponent(FParent);
    }
  });
  // The child order is set after this call because the object is complete by then and ReadData has
  // put FParent back to the parent of this object. childPos counts only when the header carried
  // ffChildPos.
  ReadData(result);
  if (flags.Contains(ffChildPos) && FParent != nullptr)
    Wrapped(description, start, [&] { FParent->SetChildOrder(result, childPos); });
  return result;
}

void TReader::ReadData(TComponent* Instance) {
  // FCurrent is what ReadPropValue records as the component behind a reference. It is saved
  // because reads nest, and restored on failure too.
  TComponent* const savedCurrent = FCurrent;
  FCurrent = Instance;
  try {
    while (!EndOfList()) ReadProperty(Instance);
  } catch (...) {
    FCurrent = savedCurrent;
    throw;
  }
  FCurrent = savedCurrent;
  ReadListEnd();
  TComponent* const savedOwner = FOwner;
  TComponent* const savedParent = FParent;
  TComponent* childOwner = Instance->GetChildOwner();
  // Children are owned by the root unless Instance names another owner. Owner and parent hold for
  // this child list alone and are restored afterwards, so siblings of Instance get the previous
  // ones.
  FOwner = childOwner != nullptr ? childOwner : FRoot;
  FParent = Instance->GetChildParent();
  try {
    while (!EndOfList()) {
      // Ignored children still have to be passed over one by one, so that the list end is met and
      // the stream stays in step for whatever follows.
      if (FIgnoreChildren)
        FBinary.SkipObject();
      else
        ReadComponent(nullptr);
    }
    ReadListEnd();
  } catch (...) {
    FOwner = savedOwner;
    FParent = savedParent;
    throw;
  }
  FOwner = savedOwner;
  FParent = savedParent;
}

// ---------------------------------------------------------------- properties

std::string TReader::PathOf(TPersistent* Instance) const {
  if (Instance->InheritsFrom(TComponent::StaticClass())) {
    const std::string& name = static_cast<TComponent*>(Instance)->Name();
    if (!name.empty()) return name;
  }
  return Instance->ClassName();
}

bool TReader::HandleError(const std::string& Message) {
  if (!FOnError) return false;
  bool handled = false;
  FOnError(this, Message, handled);
  return handled;
}

void TReader::PropertyError(const std::string& Where, const std::string& Message, int32_t At) const {
  throw EReadError("Error reading " + Where + ": " + WithOffset(Message, At));
}

void TReader::ReadProperty(TPersistent* Instance) {
  const std::string path = ReadStr();
  // The start of the value, after the name. An error may leave the stream anywhere inside the
  // value, so skipping returns here and passes over the value as a whole.
  const int32_t valueAt = Position();
  const std::string where = PathOf(Instance) + "." + path;
  std::string message;
  bool unknown = false;
  try {
    TPersistent* target = Instance;
    const std::vector<std::string> parts = SplitPath(path);
    // Walks all parts but the last, each of which must be a nested object and not a reference. For
    // "Font.Name" one step moves target from the component to its Font; "Name" is then looked up
    // there.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      const TPropInfo* info = GetPropInfo(target->ClassType(), parts[i]);
      TObject* obj = info != nullptr && info->Kind == tkClass && !info->IsReference ? info->GetObject(target) : nullptr;
      if (obj == nullptr || !obj->InheritsFrom(TPersistent::StaticClass())) {
        unknown = true;
        throw EReadError(Format(LoadStr(SUnknownProperty), {parts[i]}));
      }
      target = static_cast<TPersistent*>(obj);
    }
    if (const TPropInfo* info = GetPropInfo(target->ClassType(), parts.back())) {
      ReadPropValue(target, *info, where);
    } else {
      // FPropName tells DefineProperty and DefineBinaryProperty which name is wanted, and
      // FPropFound reports back whether one of them took it. A published property of the same name
      // wins, since this branch is not reached then.
      FPropName = parts.back();
      FPropFound = false;
      target->DefineProperties(this);
      FPropName.clear();
      if (!FPropFound) {
        unknown = true;
        throw EReadError(Format(LoadStr(SUnknownProperty), {parts.back()}));
      }
    }
    return;
  } catch (const EReadError& e) {
    message = e.Message();
  } catch (const EFilerError&) {
    throw;
  } catch (const Exception& e) {
    message = e.Message();
  }
  // An exception out of DefineProperties leaves the name set. It must be empty outside the lookup,
  // as the define methods ignore calls while it is.
  FPropName.clear();
  const std::string full = "Error reading " + where + ": " + WithOffset(message, valueAt);
  // The option covers names that were not found, not bad values; those can be skipped through
  // OnError alone. OnError is not asked when the option already applies.
  if ((unknown && FOptions.Contains(roSkipUnknownProperties)) || HandleError(full)) {
    FStream->Seek(valueAt, soFromBeginning);
    SkipValue();
    FWarnings.push_back("Skipped property " + where + ": " + WithOffset(message, valueAt));
    return;
  }
  throw EReadError(full);
}

void TReader::ReadPropValue(TPersistent* Instance, const TPropInfo& Prop, const std::string& Where) {
  const int32_t at = Position();
  auto invalid = [&](const std::string& detail) -> void {
    throw EReadError(LoadStr(SInvalidPropertyValue) + ": " + detail + AtOffset(at));
  };
  // A nested object needs no setter, so it passes here and gets the more helpful message in the
  // tkClass case.
  if (!Prop.IsWritable() && !(Prop.Kind == tkClass && !Prop.IsReference))
    throw EReadError("Property " + Prop.Name + " is read-only" + AtOffset(at));
  switch (Prop.Kind) {
    case tkInteger:
    case tkInt64:
    case tkChar:
    case tkWChar: {
      int64_t value;
      const TValueType t = NextValue();
      if (t == vaIdent) {
        const std::string ident = ReadIdent();
        int32_t v;
        if (!IdentToInt(Prop.TypeName, ident, v)) invalid("'" + ident + "' is not a " + Prop.TypeName);
        value = v;
      } else if ((Prop.Kind == tkChar || Prop.Kind == tkWChar) && (t == vaString || t == vaWString)) {
        const std::u16string s = ReadWideString();
        if (s.size() != 1) invalid("one character expected");
        value = s[0];
      } else {
        value = ReadInt64();
      }
      if (value < Prop.MinValue || value > Prop.MaxValue)
        invalid(std::to_string(value) + " is out of range (" + std::to_string(Prop.MinValue) + " to " +
                std::to_string(Prop.MaxValue) + ")");
      Prop.SetOrd(Instance, value);
      return;
    }
    case tkEnumeration: {
      const std::string ident = ReadIdent();
      const int value = Prop.EnumType != nullptr ? Prop.EnumType->ValueOf(ident) : -1;
      if (value < 0) invalid("'" + ident + "' is not a " + Prop.TypeName);
      Prop.SetOrd(Instance, value);
      return;
    }
    case tkSet: {
      uint64_t mask = 0;
      for (const std::string& element : FBinary.ReadSet()) {
        const int value = Prop.EnumType != nullptr ? Prop.EnumType->ValueOf(element) : -1;
        // Each element becomes one bit of a 64-bit mask, so ordinals stop at 63. Elements 0 and 2
        // give 1 + 4 = 5, and an empty set gives 0.
        if (value < 0 || value >= 64) invalid("'" + element + "' is not an element of " + Prop.TypeName);
        mask |= uint64_t(1) << value;
      }
      Prop.SetOrd(Instance, static_cast<int64_t>(mask));
      return;
    }
    case tkString:
    case tkLString:
    case tkWString: Prop.SetStr(Instance, ReadString()); return;
    case tkFloat: {
      double value;
      switch (NextValue()) {
        case vaSingle: value = ReadSingle(); break;
        case vaCurrency: value = ReadCurrency(); break;
        case vaDate: value = ReadDate(); break;
        default: value = ReadFloat(); break;
      }
      // ReadFloat checks this itself, but the single, currency and date forms do not pass through
      // it.
      if (!std::isfinite(value)) invalid("not a finite number");
      Prop.SetFloat(Instance, value);
      return;
    }
    case tkMethod: ReadMethod(Instance, Prop, Where); return;
    case tkClass:
      if (Prop.IsReference) {
        const TValueType t = NextValue();
        if (t == vaNil) {
          ReadValue();
          Prop.SetObject(Instance, nullptr);
        } else if (t == vaIdent) {
          // Nil can be set at once, but a name is kept for FixupReferences. The entry holds a
          // pointer to Prop, so the property metadata must stay in place until the tree is read.
          FFixups.push_back(TFixup{FCurrent, Instance, &Prop, ReadIdent(), Where, at});
        } else {
          invalid("a component name expected, found " + ValueTypeName(t));
        }
        return;
      }
      invalid("the properties of " + Prop.Name + " go by name (" + Prop.Name + ".Name)");
      return;
    default: invalid("properties of type " + Prop.TypeName + " cannot be read"); return;
  }
}

void TReader::ReadMethod(TPersistent* Instance, const TPropInfo& Prop, const std::string& Where) {
  const int32_t at = Position();
  const TValueType t = NextValue();
  if (t == vaNil) {
    ReadValue();
    Prop.SetMethod(Instance, TMethodBinding());
    return;
  }
  if (t != vaIdent)
    throw EReadError(LoadStr(SInvalidPropertyValue) + ": a method name expected, found " + ValueTypeName(t) +
                     AtOffset(at));
  TMethodBinding method;
  method.Name = ReadIdent();
  method.Data = FRoot;
  // A method published by the root's class comes first; OnFindMethod is asked only when there is
  // none.
  if (const TMethodInfo* info = FRoot != nullptr ? GetMethodInfo(FRoot->ClassType(), method.Name) : nullptr) {
    method.Target = info->Bind(FRoot);
  } else {
    // Starts as true, so a handler that does not know the name can simply return. The name has
    // already been read, so leaving with a warning needs no skipping.
    bool error = true;
    if (FOnFindMethod) FOnFindMethod(this, method.Name, method, error);
    if (error) {
      const std::string message = Format(LoadStr(SMethodNotFound), {method.Name});
      if (!FOptions.Contains(roIgnoreUnknownEvents)) throw EReadError(message + AtOffset(at));
      FWarnings.push_back("Skipped event " + Where + ": " + message + AtOffset(at));
      return;
    }
    // The handler cleared the error without binding anything: the event keeps its present value,
    // with no warning.
    if (!method.Assigned()) return;
  }
  Prop.SetMethod(Instance, method);
}

void TReader::DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc, bool) {
  if (FPropFound || FPropName.empty() || !SameText(Name, FPropName) || !ReadData) return;
  FPropFound = true;
  const int32_t start = Position();
  // Skipping the value once measures it; the stream then goes back for the handler. A handler that
  // stops short or reads too far would put the following properties out of step, so a different
  // end position is an error.
  SkipValue();
  const int32_t end = Position();
  FStream->Seek(start, soFromBeginning);
  ReadData(this);
  if (Position() != end)
    throw EReadError("Property " + Name + " was read as " + std::to_string(Position() - start) + " bytes, its value has " +
                     std::to_string(end - start) + AtOffset(start));
}

void TReader::DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc, bool) {
  if (FPropFound || FPropName.empty() || !SameText(Name, FPropName) || !ReadData) return;
  FPropFound = true;
  // The whole block is taken from the form stream first, so the handler works on a copy and need
  // not read it to the end. An empty block still calls the handler, with an empty stream.
  const std::vector<uint8_t> data = FBinary.ReadBinary();
  TMemoryStream bytes;
  if (!data.empty()) bytes.WriteBuffer(data.data(), static_cast<int32_t>(data.size()));
  bytes.SetPosition(0);
  ReadData(&bytes);
}

// ---------------------------------------------------------------- references

TComponent* TReader::FindReference(const std::string& Name) const {
  if (FRoot == nullptr) return nullptr;
  const std::vector<std::string> parts = SplitPath(Name);
  // The first part may be the root's own name or a component in it, and each later part is looked
  // up in the one before. With root Form1, "Form1.ImageList1" and "ImageList1" can lead to the
  // same component. Null as soon as a part is not found.
  TComponent* c = SameText(parts[0], FRoot->Name()) ? FRoot : FRoot->FindComponent(parts[0]);
  for (size_t i = 1; i < parts.size() && c != nullptr; ++i) c = c->FindComponent(parts[i]);
  return c;
}

void TReader::FixupReferences() {
  std::vector<TFixup> fixups;
  fixups.swap(FFixups);
  for (const TFixup& f : fixups) {
    TComponent* target = FindReference(f.Name);
    if (target == nullptr) {
      // A name that leads nowhere is just a warning, but a component of the wrong class ends the
      // read: OnError is not consulted at this stage.
      FWarnings.push_back("Unresolved reference " + f.Name + " in " + f.Where + AtOffset(f.Offset));
      continue;
    }
    if (f.Prop->PropClass != nullptr && !target->InheritsFrom(f.Prop->PropClass))
      PropertyError(f.Where,
                    LoadStr(SInvalidPropertyValue) + ": " + f.Name + " is a " + target->ClassName() + ", not a " +
                        f.Prop->PropClass->ClassName(),
                    f.Offset);
    Wrapped(f.Where, f.Offset, [&] { f.Prop->SetObject(f.Instance, target); });
  }
}
