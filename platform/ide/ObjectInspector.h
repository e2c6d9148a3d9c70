// TObjectInspector: the object inspector of a designer, as a list of rows.
//
// It shows what the designer has selected: the published properties (and,
// on the events page, the events) that all selected components have, each
// with its editor's name, value text and attributes; the sub-properties of
// an editor with paSubProperties follow it one level deeper, named with a
// dotted path ("Font.Name", "SubMenuDetails.BarFontname"). With several
// components selected, a value that differs between them shows as "".
//
// The rows are rebuilt on the first look after the selection changed or
// the form was modified (Invalidate), and by Refresh; a row's texts are
// those of that moment.
// SetValue, Edit and GetValues find the row by its path (case-insensitive)
// and go through its editor; a path without a row raises EPropertyError
// "Property X does not exist", and SetValue on a paReadOnly row raises
// EPropertyError "Property X is read-only".
#pragma once

#include <string>
#include <vector>

#include "ide/PropertyEditor.h"

class TFormDesigner;

struct TInspectorRow {
  std::string Path;   // "SubMenuDetails.BarFontname"
  std::string Name;   // "BarFontname"
  int32_t Level = 0;  // 0 for a property of the selection, 1 for its sub-properties, ...
  std::string Value;  // the editor's GetValue ("" when the selected values differ)
  TPropertyAttributes Attributes;
  bool IsEvent = false;
  TPropertyEditor* Editor = nullptr;  // owned by the inspector
};

class TObjectInspector {
 public:
  explicit TObjectInspector(TFormDesigner* ADesigner);
  ~TObjectInspector();
  TObjectInspector(const TObjectInspector&) = delete;
  TObjectInspector& operator=(const TObjectInspector&) = delete;

  // Rebuilds the rows from the designer's selection.
  void Refresh();
  // Marks the rows stale (the designer calls it).
  void Invalidate() { FStale = true; }
  // The properties page, then the events page.
  int32_t Count();
  const TInspectorRow& Rows(int32_t Index);
  const std::vector<TInspectorRow>& AllRows();
  // The row of a path, or none.
  const TInspectorRow* Find(const std::string& Path);

  std::string GetValue(const std::string& Path);
  // The text the user types: the editor's SetValue, then the rows are rebuilt.
  void SetValue(const std::string& Path, const std::string& Value);
  // The ellipsis button (or a double-click on the value): the editor's Edit.
  void Edit(const std::string& Path);
  // The drop-down list (sorted when the editor asks for paSortList).
  std::vector<std::string> GetValues(const std::string& Path);
  TPropertyAttributes GetAttributes(const std::string& Path);

  // The rows as text, one "Path = Value" line each (events marked).
  std::string Text();

 private:
  void Clear();
  void Fresh();
  void AddRow(TPropertyEditor* Editor, const std::string& Prefix, int32_t Level, bool IsEvent);
  TInspectorRow& Need(const std::string& Path);

  TFormDesigner* FDesigner;
  std::vector<TInspectorRow> FRows;
  bool FStale = true;
  static constexpr int32_t kDepthLimit = 4;
};
