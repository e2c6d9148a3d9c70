// Drag and drop between controls, as the class library has it: the types
// of its events and its drag threshold.
//
// The controls that take part (TCustomTreeView) start a drag with
// BeginDrag(Immediate, Threshold): with Immediate false, dragging starts only
// once the pointer has moved Threshold pixels away from where the button
// went down (DragThreshold() when Threshold is negative). While dragging,
// the control under the pointer that can be a drop target is asked
// (OnDragOver: dsDragEnter, dsDragMove, dsDragLeave) whether it accepts the
// drop; releasing the left button over a target that accepted drops there
// (OnDragDrop); Escape, the right button or losing the mouse capture ends
// the drag without a drop. The source hears of the end (OnEndDrag) with the
// target, or none. The dragged object (Source) is the control that began
// the drag. The screen cursor shows crDrag over a target that accepts and
// crNoDrop elsewhere.
#pragma once

#include "vcl/Controls.h"

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TDragMode { dmManual, dmAutomatic };

const TEnumType& DragModeType();

typedef TEvent<void(TObject* Sender, TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept)>
    TDragOverEvent;
typedef TEvent<void(TObject* Sender, TObject* Source, int32_t X, int32_t Y)> TDragDropEvent;
typedef TEvent<void(TObject* Sender, TObject* Target, int32_t X, int32_t Y)> TEndDragEvent;

// The distance in pixels the pointer must move before a drag that was not
// started at once begins (the library's Mouse.DragThreshold, 5).
int32_t DragThreshold();
void SetDragThreshold(int32_t Value);
