// The package's property editors and its component editor (unit
// ZORTMenusDsgn).
//
// - TZORMenuProperty, for a menu's Items: shows "(Menu Builder)" and opens
//   the Menu Builder on the menu;
// - TZORAboutMenus, for a menu's AboutMenus: shows "(About ZOR Menus)" and
//   opens the about box;
// - TZORBarFontNameProperty, for a submenu's BarFontname: a sorted drop-down
//   of the screen fonts; any typed text is stored as it is;
// - TZORMenuComponentEditor, for every menu component: one verb, "ZOR's
//   Menu Builder ...", that opens the Menu Builder (also on a double-click,
//   through the inherited Edit).
//
// The editors hold no state of their own.
#pragma once

#include <string>

#include "ZORMenusC30.h"
#include "ide/DsgnIntf.h"

class TZORMenuProperty : public TPropertyEditor {
  VCL_CLASS(TZORMenuProperty, TPropertyEditor)
 public:
  TZORMenuProperty(TFormDesigner* ADesigner, int32_t APropCount)
      : TPropertyEditor(ADesigner, APropCount, StaticClass()) {}

  // Opens the Menu Builder on the root item the property holds and its
  // owner, the menu component (nothing when the property holds none).
  void Edit() override;
  // [paDialog, paReadOnly].
  TPropertyAttributes GetAttributes() override;
  // "(Menu Builder)".
  std::string GetValue() override;
};

class TZORAboutMenus : public TStringProperty {
  VCL_CLASS(TZORAboutMenus, TStringProperty)
 public:
  TZORAboutMenus(TFormDesigner* ADesigner, int32_t APropCount)
      : TStringProperty(ADesigner, APropCount, StaticClass()) {}

  // Shows the about box; returns when it is closed.
  void Edit() override;
  // [paDialog, paMultiSelect, paReadOnly].
  TPropertyAttributes GetAttributes() override;
  // "(About ZOR Menus)", whatever the property holds.
  std::string GetValue() override;
};

class TZORBarFontNameProperty : public TStringProperty {
  VCL_CLASS(TZORBarFontNameProperty, TStringProperty)
 public:
  TZORBarFontNameProperty(TFormDesigner* ADesigner, int32_t APropCount)
      : TStringProperty(ADesigner, APropCount, StaticClass()) {}

  // [paValueList, paMultiSelect, paSortList, paRevertable].
  TPropertyAttributes GetAttributes() override;
  // Every name of Screen->Fonts(), in the list's order.
  void GetValues(TGetStrProc Proc) override;
};

class TZORMenuComponentEditor : public TComponentEditor {
  VCL_CLASS(TZORMenuComponentEditor, TComponentEditor)
 public:
  TZORMenuComponentEditor(TComponent* AComponent, TFormDesigner* ADesigner)
      : TComponentEditor(AComponent, ADesigner, StaticClass()) {}

  // Verb 0 opens the Menu Builder on the component (EInvalidCast when it
  // is no TZORMenu); other indexes do nothing.
  void ExecuteVerb(int32_t Index) override;
  // "ZOR's Menu Builder ..." for every index.
  std::string GetVerb(int32_t Index) override;
  // 1.
  int32_t GetVerbCount() override;
};
