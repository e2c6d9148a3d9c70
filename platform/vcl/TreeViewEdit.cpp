// The label editor of TCustomTreeView.
#include <algorithm>

#include "vcl/ComCtrls.h"
#include "win32/WinUser.h"

bool TCustomTreeView::CanEdit(TTreeNode* Node) {
  bool allow = true;
  if (FOnEditing) FOnEditing(this, Node, allow);
  return allow;
}

// S is passed by reference, so the handler can change the text that EndEditing then stores.
void TCustomTreeView::Edit(TTreeNode* Node, std::string& S) {
  if (FOnEdited) FOnEdited(this, Node, S);
}

// Returns true also when Node is already being edited, keeping what was typed. An edit of another
// node is committed before CanEdit is asked, so it stays ended even if the new one is refused.
bool TCustomTreeView::BeginEdit(TTreeNode* Node) {
  if (Node == nullptr || FReadOnly || Node->Owner() != FTreeNodes) return false;
  if (FEditing == Node) return true;
  if (FEditing != nullptr) EndEditing(false);
  if (!CanEdit(Node)) return false;
  if (FSelected != Node) SetSelected(Node);
  Node->MakeVisible();
  if (HandleAllocated() && CanFocus() && !Focused()) ::SetFocus(Handle());
  // Set after selection, scrolling and focus have changed, so code run by those steps still sees
  // no edit in progress.
  FEditing = Node;
  FEditText = Node->Text();
  // The caret is a byte offset from 0 to the text's size. It starts at the end, with the whole
  // text selected so that the first typed character replaces it.
  FEditCaret = static_cast<int32_t>(FEditText.size());
  FEditAllSelected = true;
  Invalidate();
  return true;
}

void TCustomTreeView::EndEditing(bool Cancel) {
  TTreeNode* node = FEditing;
  if (node == nullptr) return;
  // Cleared before OnEdited runs, so a nested EndEditing returns at once instead of firing the
  // event again. The text is copied below because a handler that begins a new edit overwrites
  // FEditText.
  FEditing = nullptr;
  Invalidate();
  if (Cancel) return;
  std::string text = FEditText;
  // When OnEdited raises, the label keeps its text and the error goes on.
  Edit(node, text);
  node->SetText(text);
}

void TCustomTreeView::EndEdit(const std::string& NewText) {
  if (FEditing == nullptr) return;
  FEditText = NewText;
  EndEditing(false);
}

// Backspace removes the byte before the caret, Delete the one after: in "abc" with the caret at 2,
// Backspace leaves "ac" and caret 1, Delete leaves "ab" and caret 2.
bool TCustomTreeView::EditorKey(Word Key) {
  const int32_t length = static_cast<int32_t>(FEditText.size());
  switch (Key) {
    case VK_RETURN:
      EndEditing(false);
      return true;
    case VK_ESCAPE:
      EndEditing(true);
      return true;
    case VK_BACK:
      if (FEditAllSelected) {
        FEditText.clear();
        FEditCaret = 0;
      } else if (FEditCaret > 0) {
        FEditText.erase(static_cast<size_t>(FEditCaret - 1), 1);
        --FEditCaret;
      }
      break;
    case VK_DELETE:
      if (FEditAllSelected) {
        FEditText.clear();
        FEditCaret = 0;
      } else if (FEditCaret < length) {
        FEditText.erase(static_cast<size_t>(FEditCaret), 1);
      }
      break;
    case VK_LEFT:
      // With everything selected, Left goes to the start and Right to the end, rather than one
      // step from the old caret.
      FEditCaret = FEditAllSelected ? 0 : std::max(0, FEditCaret - 1);
      break;
    case VK_RIGHT:
      FEditCaret = FEditAllSelected ? length : std::min(length, FEditCaret + 1);
      break;
    case VK_HOME:
      FEditCaret = 0;
      break;
    case VK_END:
      FEditCaret = length;
      break;
    default:
      return true;  // the editor takes every key
  }
  // Reached by the editing and caret keys. Keys handled by the default case return earlier and so
  // keep the selection.
  FEditAllSelected = false;
  Invalidate();
  return true;
}

void TCustomTreeView::EditorChar(char Ch) {
  // Through unsigned char, bytes from 0x80 up pass the test below; as a signed char they would be
  // negative and be dropped as control codes.
  const unsigned char c = static_cast<unsigned char>(Ch);
  if (c < 0x20 || c == 0x7F) return;  // Enter, Escape and Backspace come as keys
  if (FEditAllSelected) {
    FEditText.clear();
    FEditCaret = 0;
    FEditAllSelected = false;
  }
  FEditText.insert(static_cast<size_t>(FEditCaret), 1, Ch);
  ++FEditCaret;
  Invalidate();
}
