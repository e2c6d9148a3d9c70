/*
 * Turns each registration call into a TRegistrationCall and hands it to the design environment
 * once its arguments are checked. The calls that take classes share one path: Checked copies the
 * list or throws on a null entry, and RecordClasses fills the record. RegisterComponents and
 * DesignRegisterClasses first enter each class in the class registry, so the classes are
 * registered before the environment gets the record. The error text is loaded from a resource
 * string that InitializeDesignStrings registers.
 */
#include "ide/Registration.h"

#include "ide/DesignEnvironment.h"

namespace {

[[noreturn]] void InvalidRegistration() { throw EComponentError(LoadStr(SInvalidRegistration)); }

// Goes through the whole list before copying, so a null at any position throws and the caller gets
// no partial result. An empty list passes and gives an empty vector.
std::vector<TClass> Checked(std::span<const TClass> classes) {
  for (TClass c : classes)
    if (c == nullptr) InvalidRegistration();
  return std::vector<TClass>(classes.begin(), classes.end());
}

void RecordClasses(TRegistrationKind kind, std::span<const TClass> classes, const std::string& page = {}) {
  TRegistrationCall call;
  call.Kind = kind;
  call.Classes = Checked(classes);
  call.Page = page;
  DesignEnvironment().Record(std::move(call));
}

}  // namespace

void InitializeDesignStrings() {
  RegisterResourceString(SInvalidRegistration, "Invalid component registration");
  RegisterResourceString(SCannotCreateComponent, "Cannot create a component of class %s");
  RegisterResourceString(SNoDesignedForm, "The form of this designer was closed");
  RegisterResourceString(SNotDesignedComponent, "%s is not a component of the designed form");
}

void RegisterComponents(const std::string& Page, std::span<const TClass> ComponentClasses) {
  // Checked before the first RegisterClass: a list of one class and a null throws while that class
  // is still unregistered. RecordClasses checks again, but this copy has no nulls.
  const std::vector<TClass> classes = Checked(ComponentClasses);
  for (TClass c : classes) RegisterClass(c);
  RecordClasses(rkRegisterComponents, classes, Page);
}

void RegisterComponents(const std::string& Page, std::initializer_list<TClass> ComponentClasses) {
  RegisterComponents(Page, std::span<const TClass>(ComponentClasses.begin(), ComponentClasses.size()));
}

void RegisterNoIcon(std::span<const TClass> ComponentClasses) { RecordClasses(rkRegisterNoIcon, ComponentClasses); }

void RegisterNoIcon(std::initializer_list<TClass> ComponentClasses) {
  RegisterNoIcon(std::span<const TClass>(ComponentClasses.begin(), ComponentClasses.size()));
}

void DesignRegisterClasses(std::span<const TClass> AClasses) {
  const std::vector<TClass> classes = Checked(AClasses);
  for (TClass c : classes) RegisterClass(c);
  RecordClasses(rkRegisterClasses, classes);
}

void DesignRegisterClasses(std::initializer_list<TClass> AClasses) {
  DesignRegisterClasses(std::span<const TClass>(AClasses.begin(), AClasses.size()));
}

void RegisterPropertyEditor(PTypeInfo PropertyType, TClass ComponentClass, const std::string& PropertyName,
                            TPropertyEditorClass EditorClass) {
  // ComponentClass is not tested, since null is a valid value here.
  if (PropertyType == nullptr || !EditorClass) InvalidRegistration();
  TRegistrationCall call;
  call.Kind = rkRegisterPropertyEditor;
  call.PropertyType = PropertyType;
  call.ComponentClass = ComponentClass;
  call.PropertyName = PropertyName;
  call.PropertyEditor = EditorClass;
  DesignEnvironment().Record(std::move(call));
}

void RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass ComponentEditor) {
  if (ComponentClass == nullptr || !ComponentEditor) InvalidRegistration();
  TRegistrationCall call;
  call.Kind = rkRegisterComponentEditor;
  call.ComponentClass = ComponentClass;
  call.ComponentEditor = ComponentEditor;
  DesignEnvironment().Record(std::move(call));
}
