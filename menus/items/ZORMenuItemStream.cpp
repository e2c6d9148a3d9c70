// TZORMenuItem in form files: its published properties and the read-only
// legacy property "ShortCutText".
#include "ZORMenuItem.h"
#include "vcl/Filer.h"

// The default given with a property decides whether it is written to the form file: a value equal
// to it is left out. It therefore has to match the state of a newly made item.
void TZORMenuItem::PublishProperties(TPropListBuilder& b) {
  // The base class's properties are published again under the same names,
  // which keeps their places (Break to OnClick, with the base's GroupIndex
  // between Enabled and HelpContext); the item's own ones follow.
  b.Enum("Break", &TZORMenuItem::Break, &TZORMenuItem::SetBreak, ZORMenuBreakInfo(), mbNone);
  b.String("Caption", &TZORMenuItem::Caption, &TZORMenuItem::SetCaption);
  b.Boolean("Checked", &TZORMenuItem::Checked, &TZORMenuItem::SetChecked, false);
  b.Boolean("Default", &TZORMenuItem::Default, &TZORMenuItem::SetDefault, false);
  b.Boolean("Enabled", &TZORMenuItem::Enabled, &TZORMenuItem::SetEnabled, true);
  b.Integer("HelpContext", &TZORMenuItem::HelpContext, &TZORMenuItem::SetHelpContext, 0, "THelpContext");
  b.String("Hint", &TZORMenuItem::Hint, &TZORMenuItem::SetHint);
  // Comes after Checked, which is why SetRadioItem has to deal with an item that is already
  // checked.
  b.Boolean("RadioItem", &TZORMenuItem::RadioItem, &TZORMenuItem::SetRadioItem, false);
  TPropInfo& shortCut = b.Integer("ShortCut", &TZORMenuItem::ShortCut, &TZORMenuItem::SetShortCut, 0, "TShortCut");
  // A shortcut is a 16-bit value, so the range is narrowed from that of a plain integer.
  shortCut.MinValue = 0;
  shortCut.MaxValue = 0xFFFF;
  b.Boolean("Visible", &TZORMenuItem::Visible, &TZORMenuItem::SetVisible, true);
  b.Event<void(TObject*)>("OnClick", &TZORMenuItem::OnClick, &TZORMenuItem::SetOnClick);
  // SetSystemItem replaces both the command and OnClick. Set after OnClick, a system item
  // therefore ends up with SystemClick as its handler.
  b.Enum("SystemItem", &TZORMenuItem::SystemItem, &TZORMenuItem::SetSystemItem, ZORSystemItemInfo(), sicNone);
  b.Object("AsBitmapItem", &TZORMenuItem::AsBitmapItem, &TZORMenuItem::SetAsBitmapItem,
           TZORBitmapItem::StaticClass());
  b.Object("SubMenuDetails", &TZORMenuItem::SubMenuDetails, &TZORMenuItem::SetSubMenuDetails,
           TZORSubMenu::StaticClass());
  b.Boolean("Divider", &TZORMenuItem::Divider, &TZORMenuItem::SetDivider, false);
  b.Event<void(TObject*)>("OnSelect", &TZORMenuItem::OnSelect, &TZORMenuItem::SetOnSelect);
  // The three image indexes default to -1, the value HasImage treats as no image.
  b.Integer("ImageIndex", &TZORMenuItem::ImageIndex, &TZORMenuItem::SetImageIndex, -1);
  b.Integer("CheckedIndex", &TZORMenuItem::CheckedIndex, &TZORMenuItem::SetCheckedIndex, -1);
  b.Integer("DisabledImageIndex", &TZORMenuItem::DisabledImageIndex, &TZORMenuItem::SetDisabledImageIndex, -1);
}

// The final false says there is no data to write, so "ShortCutText" is accepted when a form is
// read but never stored again.
void TZORMenuItem::DefineProperties(TFiler* Filer) {
  TMenuItem::DefineProperties(Filer);
  Filer->DefineProperty("ShortCutText", TReaderProc(this, &TZORMenuItem::ReadShortCutText),
                        TWriterProc(this, &TZORMenuItem::WriteShortCutText), false);
}

// The text is converted and passed through the setter, so an old form ends with the same FShortCut
// as one that stores "ShortCut".
void TZORMenuItem::ReadShortCutText(TReader* Reader) { SetShortCut(TextToShortCut(Reader->ReadString())); }

// Empty because DefineProperties never asks for the property to be written.
void TZORMenuItem::WriteShortCutText(TWriter*) {}
