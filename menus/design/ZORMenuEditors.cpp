/*
 * Links the object inspector and the form designer to the package's dialogs. Two paths lead to the
 * Menu Builder: the property editor starts from the root item and takes its owner as the menu,
 * while the component editor starts from the menu and takes its root item. Both end in
 * ShowMenuBuilder with the editor's own designer. The other editors open the about box or fill a
 * font list, and no method here writes a property value.
 */
#include "ZORMenuEditors.h"

#include "ZORMenu.h"
#include "ZORMenuBuilder.h"
#include "ZORMenuClass.h"
#include "ZORMenuConst.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

// ---------------------------------------------------------------- TZORMenuProperty

void TZORMenuProperty::Edit() {
  auto* topItem = As<TZORMenuItem>(GetObjectValue());
  if (topItem == nullptr) return;
  ShowMenuBuilder(topItem, topItem->Owner(), Designer());
}

TPropertyAttributes TZORMenuProperty::GetAttributes() { return TPropertyAttributes() << paDialog << paReadOnly; }

std::string TZORMenuProperty::GetValue() { return Format("(%s)", {std::string("Menu Builder")}); }

// ---------------------------------------------------------------- TZORAboutMenus

void TZORAboutMenus::Edit() { ShowMenusAbout(); }

// paMultiSelect keeps the entry visible when several menus are selected, which suits a dialog that
// doesn't depend on the property's value.
TPropertyAttributes TZORAboutMenus::GetAttributes() {
  return TPropertyAttributes() << paDialog << paMultiSelect << paReadOnly;
}

std::string TZORAboutMenus::GetValue() { return Format("(%s)", {std::string("About ZOR Menus")}); }

// ---------------------------------------------------------------- TZORBarFontNameProperty

TPropertyAttributes TZORBarFontNameProperty::GetAttributes() {
  // paSortList leaves the sorting to the inspector, so GetValues can pass the names on unsorted.
  return TPropertyAttributes() << paValueList << paMultiSelect << paSortList << paRevertable;
}

void TZORBarFontNameProperty::GetValues(TGetStrProc Proc) {
  TStrings* fonts = Screen->Fonts();
  const int32_t count = fonts->Count();
  for (int32_t i = 0; i < count; ++i) Proc(fonts->Strings(i));
}

// ---------------------------------------------------------------- TZORMenuComponentEditor

void TZORMenuComponentEditor::ExecuteVerb(int32_t Index) {
  if (Index != 0) return;
  TComponent* component = Component();
  // Checked before the cast, so that a missing component raises the same exception class as one of
  // the wrong type.
  if (component == nullptr) throw EInvalidCast(LoadStr(SInvalidCast));
  auto* menu = As<TZORMenu>(component);
  ShowMenuBuilder(menu->Items(), menu, Designer());
}

std::string TZORMenuComponentEditor::GetVerb(int32_t) { return LoadStr(SZORMenuBuilderVerb); }

int32_t TZORMenuComponentEditor::GetVerbCount() { return 1; }
