/*
 * Picks the editor for a component and supplies the default double-click action.
 * GetComponentEditor asks the design environment for a registered class and falls back to
 * TDefaultEditor, whose Edit finds the chief event and hands it to a temporary method property
 * editor.
 */
#include "ide/ComponentEditor.h"

#include "ide/DesignEnvironment.h"
#include "ide/FormDesigner.h"

TComponentEditor* TComponentEditorClass::Create(TComponent* AComponent, TFormDesigner* ADesigner) const {
  // An empty class has no factory to call, so it raises instead.
  if (!*this) throw EComponentError("No component editor class");
  return FFactory(AComponent, ADesigner);
}

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int32_t) {}

std::string TComponentEditor::GetVerb(int32_t) { return std::string(); }

int32_t TComponentEditor::GetVerbCount() { return 0; }

namespace {

// The event the default editor opens: OnCreate, OnChange, OnClick, else the first.
const TPropInfo* ChiefEvent(TComponent* component) {
  const TPropInfo* first = nullptr;
  const TPropInfo* best = nullptr;
  // Starts above the real ranks 0 to 2, so the first ranked event found is accepted. If OnClick
  // (2) comes first, a later OnChange (1) replaces it.
  int bestRank = 99;
  static const char* const kRanked[] = {"OnCreate", "OnChange", "OnClick"};
  for (const TPropInfo* p : GetPropList(component->ClassType())) {
    if (p->Kind != tkMethod) continue;
    if (first == nullptr) first = p;
    for (int r = 0; r < 3; ++r)
      if (SameText(p->Name, kRanked[r]) && r < bestRank) {
        best = p;
        bestRank = r;
      }
  }
  return best != nullptr ? best : first;
}

}  // namespace

void TDefaultEditor::Edit() {
  TComponent* component = Component();
  if (component == nullptr || Designer() == nullptr) return;
  const TPropInfo* event = ChiefEvent(component);
  if (event == nullptr) return;
  // The editor lives on the stack and serves one property, entry 0, which must be set before
  // Initialize and Edit.
  TMethodProperty editor(Designer(), 1);
  editor.SetPropEntry(0, component, event);
  editor.Initialize();
  editor.Edit();
}

TComponentEditor* GetComponentEditor(TComponent* Component, TFormDesigner* Designer) {
  if (Component == nullptr) return nullptr;
  TComponentEditorClass editorClass = DesignEnvironment().GetComponentEditorClass(Component->ClassType());
  if (editorClass) return editorClass.Create(Component, Designer);
  return new TDefaultEditor(Component, Designer);
}
