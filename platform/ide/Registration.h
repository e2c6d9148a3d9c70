// The registration calls a package's Register makes in the development
// environment. Each goes to the environment (DesignEnvironment()), which
// records it in order and acts on it.
//
// - RegisterComponents puts the classes on a palette page (pages in the
//   order they were first named, components in registration order) and
//   registers them with the class registry, so that form files can name
//   them. A class already on the palette moves to the new place.
// - RegisterNoIcon marks classes as components that have neither a
//   palette button nor an icon on the form.
// - DesignRegisterClasses is the class library's RegisterClasses (the
//   class registry of vcl/ClassRegistry.h) as made from a package's
//   Register: it registers the classes there and the environment records
//   the call as "RegisterClasses", in its place among the others. (Calls
//   of plain RegisterClasses are not seen by the environment.)
// - RegisterPropertyEditor: see GetEditorClass in DesignEnvironment.h for
//   how a property finds its editor.
// - RegisterComponentEditor: see GetComponentEditorClass.
//
// A null class, type or editor class raises EComponentError
// "Invalid component registration".
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "ide/ComponentEditor.h"
#include "ide/DesignTypeInfo.h"
#include "ide/PropertyEditor.h"

void RegisterComponents(const std::string& Page, std::initializer_list<TClass> ComponentClasses);
void RegisterComponents(const std::string& Page, std::span<const TClass> ComponentClasses);
void RegisterNoIcon(std::initializer_list<TClass> ComponentClasses);
void RegisterNoIcon(std::span<const TClass> ComponentClasses);
void DesignRegisterClasses(std::initializer_list<TClass> AClasses);
void DesignRegisterClasses(std::span<const TClass> AClasses);
// PropertyName "" applies to every property of the type; ComponentClass
// none to every class.
void RegisterPropertyEditor(PTypeInfo PropertyType, TClass ComponentClass, const std::string& PropertyName,
                            TPropertyEditorClass EditorClass);
void RegisterComponentEditor(TClass ComponentClass, TComponentEditorClass ComponentEditor);

enum : int32_t {
  SInvalidRegistration = 61300,  // "Invalid component registration"
  SCannotCreateComponent,        // "Cannot create a component of class %s"
  SNoDesignedForm,               // "The form of this designer was closed"
  SNotDesignedComponent,         // "%s is not a component of the designed form"
};

// Registers the strings above (the environment does it when made).
void InitializeDesignStrings();
