/*
 * Keeps a flat list of rows, one per property editor, that is rebuilt lazily. Invalidate, SetValue
 * and Edit only set a stale flag; the lookups call Fresh first, which runs Refresh when the flag
 * is set. Refresh deletes the old editors and has GetComponentProperties hand new ones to AddRow,
 * which adds sub-rows by recursion. Row references, row pointers and the editors behind them
 * therefore last only until the next rebuild.
 */
#include "ide/ObjectInspector.h"

#include <algorithm>

#include "ide/FormDesigner.h"

TObjectInspector::TObjectInspector(TFormDesigner* ADesigner) : FDesigner(ADesigner) {}

TObjectInspector::~TObjectInspector() { Clear(); }

void TObjectInspector::Clear() {
  for (TInspectorRow& row : FRows) delete row.Editor;
  FRows.clear();
}

void TObjectInspector::AddRow(TPropertyEditor* Editor, const std::string& Prefix, int32_t Level, bool IsEvent) {
  TInspectorRow row;
  row.Name = Editor->GetName();
  row.Path = Prefix.empty() ? row.Name : Prefix + "." + row.Name;
  row.Level = Level;
  row.Attributes = Editor->GetAttributes();
  row.IsEvent = IsEvent;
  row.Value = Editor->AllEqual() ? Editor->GetValue() : std::string();
  row.Editor = Editor;
  FRows.push_back(row);
  // The parent is stored before its sub-properties, so they follow it directly in the list. With a
  // limit of 4, levels 0 to 3 get rows; at level 3 the test 3 + 1 < 4 fails and the recursion
  // ends.
  if (row.Attributes.Contains(paSubProperties) && Level + 1 < kDepthLimit) {
    const std::string path = row.Path;
    Editor->GetProperties(
        TGetPropEditProc([this, path, Level, IsEvent](TPropertyEditor* sub) { AddRow(sub, path, Level + 1, IsEvent); }));
  }
}

void TObjectInspector::Refresh() {
  Clear();
  // Cleared before the early returns, so that a missing designer or an empty selection counts as a
  // fresh, empty list and is not rebuilt at each lookup.
  FStale = false;
  if (FDesigner == nullptr) return;
  std::vector<TPersistent*> selection;
  for (TComponent* c : FDesigner->Selection()) selection.push_back(c);
  if (selection.empty()) return;
  GetComponentProperties(selection, PropertyKinds(), FDesigner,
                         TGetPropEditProc([this](TPropertyEditor* e) { AddRow(e, std::string(), 0, false); }));
  GetComponentProperties(selection, MethodKinds(), FDesigner,
                         TGetPropEditProc([this](TPropertyEditor* e) { AddRow(e, std::string(), 0, true); }));
}

void TObjectInspector::Fresh() {
  if (FStale) Refresh();
}

int32_t TObjectInspector::Count() {
  Fresh();
  return static_cast<int32_t>(FRows.size());
}

const TInspectorRow& TObjectInspector::Rows(int32_t Index) {
  Fresh();
  if (Index < 0 || Index >= static_cast<int32_t>(FRows.size()))
    throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  return FRows[static_cast<size_t>(Index)];
}

const std::vector<TInspectorRow>& TObjectInspector::AllRows() {
  Fresh();
  return FRows;
}

const TInspectorRow* TObjectInspector::Find(const std::string& Path) {
  Fresh();
  for (const TInspectorRow& row : FRows)
    if (SameText(row.Path, Path)) return &row;
  return nullptr;
}

TInspectorRow& TObjectInspector::Need(const std::string& Path) {
  const TInspectorRow* row = Find(Path);
  if (row == nullptr) throw EPropertyError(Format(LoadStr(SUnknownProperty), {Path}));
  // The rows themselves are not const, only Find's view of them, so the cast is valid.
  return const_cast<TInspectorRow&>(*row);
}

std::string TObjectInspector::GetValue(const std::string& Path) { return Need(Path).Value; }

void TObjectInspector::SetValue(const std::string& Path, const std::string& Value) {
  TInspectorRow& row = Need(Path);
  if (row.Attributes.Contains(paReadOnly)) throw EPropertyError("Property " + row.Path + " is read-only");
  row.Editor->SetValue(Value);
  // Only flags the rows: a rebuild deletes the editors, this one included, so it waits for the
  // next lookup.
  FStale = true;
}

void TObjectInspector::Edit(const std::string& Path) {
  Need(Path).Editor->Edit();
  FStale = true;
}

std::vector<std::string> TObjectInspector::GetValues(const std::string& Path) {
  TInspectorRow& row = Need(Path);
  std::vector<std::string> values = row.Editor->ValueList();
  // Names that differ only in case compare equal, and the stable sort keeps them in the editor's
  // order.
  if (row.Attributes.Contains(paSortList))
    std::stable_sort(values.begin(), values.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  return values;
}

TPropertyAttributes TObjectInspector::GetAttributes(const std::string& Path) { return Need(Path).Attributes; }

std::string TObjectInspector::Text() {
  Fresh();
  std::string text;
  for (const TInspectorRow& row : FRows)
    text += std::string(static_cast<size_t>(row.Level) * 2, ' ') + (row.IsEvent ? "event " : "") + row.Path + " = " +
            row.Value + "\n";
  return text;
}
