/*
 * Run-time class metadata: metaclasses linked from child to parent, ending at TObject's null
 * parent, each with a property list filled on first request.
 */
#include "vcl/System.h"

#include "vcl/TypInfo.h"

TMetaClass::TMetaClass(const char* name, TClass parent, TFactory factory, TPublisher publisher)
    : FName(name), FParent(parent), FFactory(factory), FPublisher(publisher) {}

bool TMetaClass::InheritsFrom(TClass other) const {
  // Starts at this class itself, so a class inherits from itself. Metaclasses are compared by
  // address, not by name.
  for (TClass c = this; c != nullptr; c = c->FParent)
    if (c == other) return true;
  return false;
}

const TPropList& TMetaClass::OwnProperties() const {
  if (FProps == nullptr) {
    // Metaclasses live for the whole process; so does their property list.
    FProps = new TPropList;
    if (FPublisher != nullptr) {
      TPropListBuilder builder(*FProps);
      FPublisher(builder);
    }
  }
  return *FProps;
}

TClass TObject::StaticClass() {
  static const TMetaClass meta("TObject", nullptr, nullptr, nullptr);
  return &meta;
}
