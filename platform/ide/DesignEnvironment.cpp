/*
 * Keeps the design-time registry and passes designer events to the open design windows.
 * LoadPackage runs a package's registration function, and Record files each call under the package
 * being loaded, so that unloading can remove exactly those entries. Editor lookups search these
 * lists for the closest fit before they fall back to built-in or default editors. Designers and
 * windows are held as plain pointers and must be removed from the lists before they go.
 */
#include "ide/DesignEnvironment.h"

#include <algorithm>

#include "ide/DsgnWnds.h"
#include "ide/FormDesigner.h"
#include "ide/Registration.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"

// ---------------------------------------------------------------- TRegistrationCall

namespace {

// Writes the classes in the form [TFoo, nil], where nil marks a null class.
std::string ClassList(const std::vector<TClass>& classes) {
  std::string s = "[";
  for (size_t i = 0; i < classes.size(); ++i) {
    if (i > 0) s += ", ";
    s += classes[i] != nullptr ? classes[i]->ClassName() : "nil";
  }
  return s + "]";
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    // An inner quote is doubled, as in a Pascal literal: it's becomes 'it''s'.
    if (c == '\'') q += '\'';
    q += c;
  }
  return q + "'";
}

std::string ClassName(TClass cls) { return cls != nullptr ? cls->ClassName() : "nil"; }

}  // namespace

std::string TRegistrationCall::Name() const {
  switch (Kind) {
    case rkRegisterClasses: return "RegisterClasses";
    case rkRegisterNoIcon: return "RegisterNoIcon";
    case rkRegisterComponents: return "RegisterComponents";
    case rkRegisterPropertyEditor: return "RegisterPropertyEditor";
    case rkRegisterComponentEditor: return "RegisterComponentEditor";
  }
  // Reached only if Kind holds a value outside the listed cases.
  return std::string();
}

// Rebuilds the call as Pascal-like source text, for example RegisterComponents('Samples', [TFoo,
// TBar]).
std::string TRegistrationCall::Text() const {
  switch (Kind) {
    case rkRegisterClasses:
    case rkRegisterNoIcon:
      return Name() + "(" + ClassList(Classes) + ")";
    case rkRegisterComponents:
      return Name() + "(" + Quoted(Page) + ", " + ClassList(Classes) + ")";
    case rkRegisterPropertyEditor:
      return Name() + "(TypeInfo(" + (PropertyType != nullptr ? PropertyType->Name : std::string("nil")) + "), " +
             ClassName(ComponentClass) + ", " + Quoted(PropertyName) + ", " + PropertyEditor.ClassName() + ")";
    case rkRegisterComponentEditor:
      return Name() + "(" + ClassName(ComponentClass) + ", " + ComponentEditor.ClassName() + ")";
  }
  return std::string();
}

// ---------------------------------------------------------------- TDesignEnvironment

TDesignEnvironment::TDesignEnvironment() {
  InitializeDesignStrings();
  AddBuiltInEditors();
}

TDesignEnvironment::~TDesignEnvironment() = default;

TDesignEnvironment& DesignEnvironment() {
  // Never freed: forms and design windows may still go after the end of main.
  static TDesignEnvironment* environment = new TDesignEnvironment;
  return *environment;
}

// In these entries a null class means any class and an empty name means any property, as BestFit
// reads them. They have a list of their own, which Forget and Reset leave alone, so they outlast
// every package.
void TDesignEnvironment::AddBuiltInEditors() {
  auto add = [this](PTypeInfo type, TClass cls, const char* name, TPropertyEditorClass editor) {
    FBuiltInEditors.push_back(TPropertyRegistration{type, cls, name, editor, std::string()});
  };
  add(NamedTypeInfo(tkInteger, "TColor"), nullptr, "", PropertyEditorClass<TColorProperty>());
  add(NamedTypeInfo(tkInteger, "TShortCut"), nullptr, "", PropertyEditorClass<TShortCutProperty>());
  add(NamedTypeInfo(tkLString, "string"), TFont::StaticClass(), "Name", PropertyEditorClass<TFontNameProperty>());
  add(NamedTypeInfo(tkLString, "string"), nullptr, "Caption", PropertyEditorClass<TCaptionProperty>());
  add(NamedTypeInfo(tkLString, "TComponentName"), TComponent::StaticClass(), "Name",
      PropertyEditorClass<TComponentNameProperty>());
}

// ---- packages

void TDesignEnvironment::LoadPackage(const std::string& PackageName, const std::function<void()>& Register) {
  if (IsPackageLoaded(PackageName))
    throw EComponentError("Package " + PackageName + " is already loaded");
  // Remembered so that a package loaded from within another's Register gives the outer name back
  // when it ends.
  const std::string previous = FLoading;
  FLoading = PackageName;
  try {
    if (Register) Register();
  } catch (...) {
    // Entries made before the failure are removed. The name has not yet joined FPackages, so the
    // package can be loaded again.
    Forget(PackageName);
    FLoading = previous;
    throw;
  }
  FLoading = previous;
  FPackages.push_back(PackageName);
}

void TDesignEnvironment::UnloadPackage(const std::string& PackageName, const std::function<void()>& Finalize) {
  if (!IsPackageLoaded(PackageName)) return;
  // Runs while the registrations are still in place. If it throws, the package stays loaded with
  // its entries.
  if (Finalize) Finalize();
  Forget(PackageName);
  FPackages.erase(std::remove(FPackages.begin(), FPackages.end(), PackageName), FPackages.end());
}

bool TDesignEnvironment::IsPackageLoaded(const std::string& PackageName) const {
  return std::find(FPackages.begin(), FPackages.end(), PackageName) != FPackages.end();
}

// Removes what the package registered from the four lookup lists. The call log FCalls is not
// touched, so CallTexts still shows the calls of unloaded or failed packages.
void TDesignEnvironment::Forget(const std::string& PackageName) {
  auto byPackage = [&](const auto& e) { return e.Package == PackageName; };
  std::erase_if(FPropertyEditors, byPackage);
  std::erase_if(FComponentEditors, byPackage);
  std::erase_if(FPalette, byPackage);
  std::erase_if(FNoIcon, byPackage);
}

std::vector<std::string> TDesignEnvironment::CallTexts() const {
  std::vector<std::string> texts;
  for (const TRegistrationCall& c : FCalls) texts.push_back(c.Text());
  return texts;
}

// Empties the log, the package names and the registrations, but keeps the built-in editors, the
// designers and the design windows.
void TDesignEnvironment::Reset() {
  FCalls.clear();
  FPackages.clear();
  FPropertyEditors.clear();
  FComponentEditors.clear();
  FPalette.clear();
  FNoIcon.clear();
}

void TDesignEnvironment::Record(TRegistrationCall Call) {
  Call.Package = FLoading;
  switch (Call.Kind) {
    // Plain class registration is only logged; no lookup list depends on it.
    case rkRegisterClasses:
      break;
    case rkRegisterNoIcon:
      // The first registration of a class wins, so the entry belongs to the package that made it
      // first.
      for (TClass c : Call.Classes)
        if (!IsNoIcon(c)) FNoIcon.push_back(TNoIconEntry{c, FLoading});
      break;
    case rkRegisterComponents:
      for (TClass c : Call.Classes) {
        // A class has one palette entry at most: registering it again moves it to the new page, at
        // the end of the list, and under the new package.
        std::erase_if(FPalette, [c](const TPaletteEntry& e) { return e.Class == c; });
        FPalette.push_back(TPaletteEntry{Call.Page, c, FLoading});
      }
      break;
    case rkRegisterPropertyEditor:
      // Appended without looking for duplicates; BestFit searches from the end, so the newest of
      // equal registrations is used.
      FPropertyEditors.push_back(
          TPropertyRegistration{Call.PropertyType, Call.ComponentClass, Call.PropertyName, Call.PropertyEditor, FLoading});
      break;
    case rkRegisterComponentEditor:
      FComponentEditors.push_back(TComponentRegistration{Call.ComponentClass, Call.ComponentEditor, FLoading});
      break;
  }
  // Must come last, because the move empties the call that the cases above read.
  FCalls.push_back(std::move(Call));
}

// ---- palette

std::vector<std::string> TDesignEnvironment::PalettePages() const {
  // Pages appear in the order of their first remaining entry. If A is put on page X, B on Y and
  // then A on Y, only Y is left.
  std::vector<std::string> pages;
  for (const TPaletteEntry& e : FPalette)
    if (std::find(pages.begin(), pages.end(), e.Page) == pages.end()) pages.push_back(e.Page);
  return pages;
}

std::vector<TClass> TDesignEnvironment::PaletteComponents(const std::string& Page) const {
  std::vector<TClass> classes;
  for (const TPaletteEntry& e : FPalette)
    if (e.Page == Page) classes.push_back(e.Class);
  return classes;
}

std::string TDesignEnvironment::PalettePageOf(TClass AClass) const {
  for (const TPaletteEntry& e : FPalette)
    if (e.Class == AClass) return e.Page;
  return std::string();
}

bool TDesignEnvironment::IsNoIcon(TClass AClass) const {
  return std::any_of(FNoIcon.begin(), FNoIcon.end(), [AClass](const TNoIconEntry& e) { return e.Class == AClass; });
}

// ---- editors

namespace {

// Whether registration p is a better fit than c (both fit).
template <class R>
bool Better(const R& p, const R& c, PTypeInfo propType) {
  // One advantage is enough, whatever the other registration has in its favour. A class without a
  // name beats a name without a class, and the reverse holds too; in such a draw the one examined
  // later wins, which in BestFit is the one registered earlier.
  if (c.ComponentClass == nullptr && p.ComponentClass != nullptr) return true;
  if (c.PropertyName.empty() && !p.PropertyName.empty()) return true;
  if (c.PropertyType != propType && p.PropertyType == propType) return true;
  // Between two class types, the more derived one fits more closely.
  if (p.PropertyType != c.PropertyType && p.PropertyType->Kind == tkClass && c.PropertyType->Kind == tkClass &&
      p.PropertyType->ClassType->InheritsFrom(c.PropertyType->ClassType))
    return true;
  return p.ComponentClass != nullptr && c.ComponentClass != nullptr && p.ComponentClass != c.ComponentClass &&
         p.ComponentClass->InheritsFrom(c.ComponentClass);
}

}  // namespace

const TDesignEnvironment::TPropertyRegistration* TDesignEnvironment::BestFit(
    const std::vector<TPropertyRegistration>& List, TClass InstanceClass, const TPropInfo* PropInfo) {
  const PTypeInfo propType = PropTypeInfo(PropInfo);
  const TPropertyRegistration* best = nullptr;
  // Runs from the newest registration to the oldest. An older one replaces the current best only
  // when Better says so, so among identical registrations the newest stays.
  for (size_t i = List.size(); i-- > 0;) {
    const TPropertyRegistration& p = List[i];
    if (!TypeMatches(propType, p.PropertyType)) continue;
    // A registration tied to a class also serves its descendants.
    if (p.ComponentClass != nullptr && !InstanceClass->InheritsFrom(p.ComponentClass)) continue;
    if (!p.PropertyName.empty() && !SameText(p.PropertyName, PropInfo->Name)) continue;
    if (best == nullptr || Better(p, *best, propType)) best = &p;
  }
  return best;
}

TPropertyEditorClass TDesignEnvironment::GetEditorClass(TPersistent* Instance, const TPropInfo* PropInfo) const {
  if (Instance == nullptr || PropInfo == nullptr) return TPropertyEditorClass();
  // Registered editors are asked first, so even a general one from a package overrides a more
  // specific built-in one.
  if (const TPropertyRegistration* r = BestFit(FPropertyEditors, Instance->ClassType(), PropInfo)) return r->EditorClass;
  // Class properties are settled here and never reach the built-in list: a reference to another
  // object gets the component editor, an owned object the class editor.
  if (PropInfo->Kind == tkClass)
    return PropInfo->IsReference ? PropertyEditorClass<TComponentProperty>() : PropertyEditorClass<TClassProperty>();
  if (const TPropertyRegistration* r = BestFit(FBuiltInEditors, Instance->ClassType(), PropInfo)) return r->EditorClass;
  return DefaultPropertyEditorClass(PropInfo->Kind);
}

TComponentEditorClass TDesignEnvironment::GetComponentEditorClass(TClass ComponentClass) const {
  const TComponentRegistration* best = nullptr;
  if (ComponentClass == nullptr) return TComponentEditorClass();
  // Newest first, and only a strictly more derived class replaces the best so far. For a TButton
  // with registrations for TControl, TButton and TControl again, the last one is taken first,
  // TButton then replaces it, and the oldest changes nothing.
  for (size_t i = FComponentEditors.size(); i-- > 0;) {
    const TComponentRegistration& r = FComponentEditors[i];
    if (!ComponentClass->InheritsFrom(r.ComponentClass)) continue;
    if (best == nullptr ||
        (r.ComponentClass != best->ComponentClass && r.ComponentClass->InheritsFrom(best->ComponentClass)))
      best = &r;
  }
  // An empty result tells GetComponentEditor to use the default editor.
  return best != nullptr ? best->EditorClass : TComponentEditorClass();
}

// ---- designers and windows

TFormDesigner* TDesignEnvironment::FindDesigner(const TCustomForm* Form) const {
  // A null form finds nothing, even if some designer has no form.
  for (TFormDesigner* d : FDesigners)
    if (d->Form() == Form && Form != nullptr) return d;
  return nullptr;
}

bool TDesignEnvironment::IsDesignWindow(const TDesignWindow* Window) const {
  return std::find(FDesignWindows.begin(), FDesignWindows.end(), Window) != FDesignWindows.end();
}

void TDesignEnvironment::AddDesigner(TFormDesigner* Designer) { FDesigners.push_back(Designer); }

void TDesignEnvironment::RemoveDesigner(TFormDesigner* Designer) {
  std::erase(FDesigners, Designer);
  // Windows still showing this designer are detached, so none keeps a pointer to it after it has
  // gone.
  for (TDesignWindow* w : FDesignWindows)
    if (w->Designer() == Designer) w->SetDesigner(nullptr);
}

void TDesignEnvironment::AddDesignWindow(TDesignWindow* Window) { FDesignWindows.push_back(Window); }

void TDesignEnvironment::RemoveDesignWindow(TDesignWindow* Window) { std::erase(FDesignWindows, Window); }

namespace {
// Calls f for each window of the list that still exists when its turn comes.
template <class F>
void EachWindow(const TDesignEnvironment& env, F f) {
  // A copy is walked because a handler may open or close windows, which would upset a loop over
  // the live list. Each pointer is looked up in the live list before use, so a window closed by an
  // earlier handler is skipped; one opened meanwhile is not called in this round.
  const std::vector<TDesignWindow*> windows = env.DesignWindows();
  for (TDesignWindow* w : windows)
    if (env.IsDesignWindow(w)) f(w);
}
}  // namespace

void TDesignEnvironment::ComponentDeleted(TComponent* Component) {
  EachWindow(*this, [Component](TDesignWindow* w) { w->ComponentDeleted(Component); });
}

void TDesignEnvironment::FormClosed(TCustomForm* Form) {
  EachWindow(*this, [Form](TDesignWindow* w) { w->FormClosed(Form); });
}

void TDesignEnvironment::FormModified() {
  EachWindow(*this, [](TDesignWindow* w) { w->FormModified(); });
}

void TDesignEnvironment::SelectionChanged(TComponentList* Selection) {
  EachWindow(*this, [Selection](TDesignWindow* w) { w->SelectionChanged(Selection); });
}
