// Publishing the properties that most controls share, in the library's
// streaming order (internal to the control units).
#pragma once

#include "vcl/Controls.h"
#include "vcl/Graphics.h"
#include "vcl/Menus.h"

namespace control_props {

// Align, Caption (when HasCaption), Color, Enabled, Font, ParentFont,
// ParentShowHint, PopupMenu, ShowHint, Visible and the mouse events.
inline void PublishCommon(TPropListBuilder& b, TColor defaultColor, bool hasCaption) {
  b.Enum("Align", &TControl::Align, &TControl::SetAlign, AlignType(), alNone);
  if (hasCaption) b.String("Caption", &TControl::Caption, &TControl::SetCaption);
  // defaultColor is only recorded as the property's default. The TControl constructor sets
  // clWindow, so a class passing another colour has to set that colour itself.
  b.Integer("Color", &TControl::Color, &TControl::SetColor, defaultColor, "TColor");
  b.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true);
  b.Object("Font", &TControl::Font, &TControl::SetFont, TFont::StaticClass());
  // Follows Font on purpose: assigning Font runs FontChange, which clears ParentFont, so a true
  // value applied earlier would be lost.
  b.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true);
  b.Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
  b.Reference("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu, TPopupMenu::StaticClass());
  // SetShowHint clears ParentShowHint, so writing an inherited value would cut the link to the
  // parent when read back. The Stored test therefore admits ShowHint only when ParentShowHint is
  // false.
  b.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false).Stored = [](TObject* o) {
    // The downcast relies on the builder being used for TControl descendants only.
    return static_cast<TControl*>(o)->IsStoredShowHint();
  };
  b.Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true);
  b.Event<void(TObject*)>("OnClick", &TControl::OnClick, &TControl::SetOnClick);
  b.Event<void(TObject*)>("OnDblClick", &TControl::OnDblClick, &TControl::SetOnDblClick);
  b.Event<void(TObject*, TMouseButton, TShiftState, int32_t, int32_t)>(
      "OnMouseDown", &TControl::OnMouseDown, &TControl::SetOnMouseDown, "TMouseEvent");
  b.Event<void(TObject*, TShiftState, int32_t, int32_t)>("OnMouseMove", &TControl::OnMouseMove,
                                                         &TControl::SetOnMouseMove, "TMouseMoveEvent");
  b.Event<void(TObject*, TMouseButton, TShiftState, int32_t, int32_t)>("OnMouseUp", &TControl::OnMouseUp,
                                                                       &TControl::SetOnMouseUp, "TMouseEvent");
}

// TabStop and the key and focus events of windowed controls.
inline void PublishWinControl(TPropListBuilder& b, bool tabStop) {
  // tabStop is the recorded default and does not set the field. FTabStop starts false, so a class
  // that passes true has to call SetTabStop(true) when constructed.
  b.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, tabStop);
  b.Event<void(TObject*)>("OnEnter", &TWinControl::OnEnter, &TWinControl::SetOnEnter);
  b.Event<void(TObject*)>("OnExit", &TWinControl::OnExit, &TWinControl::SetOnExit);
  // Key is passed by reference, here and in OnKeyPress, so a handler can change the key that its
  // caller goes on to see.
  b.Event<void(TObject*, Word&, TShiftState)>("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::SetOnKeyDown,
                                              "TKeyEvent");
  b.Event<void(TObject*, char&)>("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::SetOnKeyPress,
                                 "TKeyPressEvent");
  b.Event<void(TObject*, Word&, TShiftState)>("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::SetOnKeyUp,
                                              "TKeyEvent");
}

}  // namespace control_props
