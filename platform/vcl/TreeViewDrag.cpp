// Dragging from and dropping onto TCustomTreeView, and the drag threshold.
#include "vcl/ComCtrls.h"
#include "win32/WinUser.h"

namespace {
// Holds the one value that DragThreshold and SetDragThreshold share. A reference is returned so
// that the setter can assign through it.
int32_t& Threshold() {
  static int32_t threshold = 5;
  return threshold;
}

// The drop target under a screen point: the tree view whose window (or a
// child window's control) is there.
TCustomTreeView* TargetAt(const TPoint& pt) {
  HWND wnd = WindowFromPoint(pt);
  for (TWinControl* c = wnd != nullptr ? FindControl(wnd) : nullptr; c != nullptr; c = c->Parent())
    if (auto* tree = dynamic_cast<TCustomTreeView*>(c)) return tree;
  return nullptr;
}
}  // namespace

int32_t DragThreshold() { return Threshold(); }
// A negative value is stored as 0, so the fallback that BeginDrag reads here can't itself be
// negative.
void SetDragThreshold(int32_t Value) { Threshold() = Value < 0 ? 0 : Value; }

const TEnumType& DragModeType() {
  static const TEnumType type{"TDragMode", {"dmManual", "dmAutomatic"}};
  return type;
}

// Does nothing while a drag is pending or running, or before the window exists. A negative
// Threshold picks the shared default and 0 is kept: with the initial setting, -1 gives 5 and 0
// gives 0. The parameter hides the function Threshold(), hence the call to DragThreshold().
void TCustomTreeView::BeginDrag(bool Immediate, int32_t Threshold) {
  if (FDrag != kNoDrag || !HandleAllocated()) return;
  FDragThreshold = Threshold < 0 ? DragThreshold() : Threshold;
  POINT pt{};
  GetCursorPos(&pt);
  FDragStart = TPoint(pt);
  FDragTarget = nullptr;
  FDragAccepted = false;
  FDrag = kDragPending;
  // With the capture held, mouse messages keep coming to this window when the pointer leaves it.
  if (GetCapture() != Handle()) SetCapture(Handle());
  if (Immediate) {
    FDrag = kDragging;
    // Runs one move at the start point, so the target gets its dsDragEnter and the cursor changes
    // before the mouse moves.
    DragMove(FDragStart);
  }
}

// Runs in the target; Source is the dragged-from object. Without a handler the drop is refused.
// With one, Accept starts out true, so the handler must clear it to refuse.
void TCustomTreeView::DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) {
  SetDropTarget(State == dsDragLeave ? nullptr : GetNodeAt(X, Y));
  Accept = false;
  if (FOnDragOver) {
    Accept = true;
    FOnDragOver(this, Source, X, Y, State, Accept);
  }
}

void TCustomTreeView::DragDrop(TObject* Source, int32_t X, int32_t Y) {
  if (FOnDragDrop) FOnDragDrop(this, Source, X, Y);
}

void TCustomTreeView::DoEndDrag(TObject* Target, int32_t X, int32_t Y) {
  if (FOnEndDrag) FOnEndDrag(this, Target, X, Y);
}

void TCustomTreeView::DragMove(const TPoint& ScreenPos) {
  TCustomTreeView* target = TargetAt(ScreenPos);
  bool dummy = false;
  TDragState state = dsDragMove;
  // The old target hears dsDragLeave before the new one hears dsDragEnter, each in its own client
  // coordinates.
  if (target != FDragTarget) {
    if (FDragTarget != nullptr) {
      const TPoint old = FDragTarget->ScreenToClient(ScreenPos);
      FDragTarget->DragOver(this, old.x, old.y, dsDragLeave, dummy);
      if (FDragTarget != this) FDragTarget->RemoveFreeNotification(this);
    }
    FDragTarget = target;
    // Asks to be told if another tree is destroyed while FDragTarget points at it. Each request is
    // withdrawn when the target changes or the drag finishes; a tree dragging over itself needs
    // none.
    if (target != nullptr && target != this) target->FreeNotification(this);
    state = dsDragEnter;
  }
  FDragAccepted = false;
  if (FDragTarget != nullptr) {
    const TPoint local = FDragTarget->ScreenToClient(ScreenPos);
    FDragTarget->DragOver(this, local.x, local.y, state, FDragAccepted);
  }
  ::SetCursor(Screen->Cursors(FDragAccepted ? crDrag : crNoDrop));
}

void TCustomTreeView::DragFinished(bool Drop, const TPoint& ScreenPos) {
  const bool started = FDrag == kDragging;
  // The state is reset before the capture is released and handlers run, so an EndDrag called from
  // one of them returns at once.
  FDrag = kNoDrag;
  TCustomTreeView* target = FDragTarget;
  FDragTarget = nullptr;
  if (target != nullptr && target != this) target->RemoveFreeNotification(this);
  const bool accepted = FDragAccepted;
  FDragAccepted = false;
  if (HandleAllocated() && GetCapture() == Handle()) {
    // ReleaseCapture sends WM_CAPTURECHANGED before it returns; the flag marks that loss of
    // capture as this tree's own doing.
    FReleasingCapture = true;
    ReleaseCapture();
    FReleasingCapture = false;
  }
  if (started) ::SetCursor(Screen->Cursors(crDefault));
  TPoint local = target != nullptr ? target->ScreenToClient(ScreenPos) : ScreenToClient(ScreenPos);
  if (target != nullptr) {
    if (Drop && accepted) {
      // If the drop handler raises, the target's drop mark is still cleared and OnEndDrag still
      // fires before the error goes on.
      try {
        target->DragDrop(this, local.x, local.y);
      } catch (...) {
        target->SetDropTarget(nullptr);
        DoEndDrag(target, local.x, local.y);
        throw;
      }
      target->SetDropTarget(nullptr);
    } else {
      bool dummy = false;
      // A cancelled or refused drop ends as a leave, which also clears the target's drop mark.
      target->DragOver(this, local.x, local.y, dsDragLeave, dummy);
    }
  }
  // OnEndDrag gets a null Target unless the drop was accepted.
  DoEndDrag(Drop && accepted ? target : nullptr, local.x, local.y);
}

void TCustomTreeView::EndDrag(bool Drop) {
  if (FDrag == kNoDrag) return;
  POINT pt{};
  GetCursorPos(&pt);
  // A drag that is still pending can't drop, whatever Drop says.
  DragFinished(Drop && FDrag == kDragging, TPoint(pt));
}
