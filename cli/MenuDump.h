// `zormenu dump`: the menus of a form as an indented tree.
//
// One line per menu component and per item. A menu line names the
// component and its class, then the published settings that differ from
// their defaults. An item line gives, in this order: the name, the caption
// in quotes, the shortcut (as ShortCutToText writes it), the flags
// (checked, radio, default, disabled, hidden, divider, break, bar-break),
// "group=N" for a group index above 0, "cmd=N" (the command identifier),
// the image indexes ("image=N", "checked-image=N", "disabled-image=N"),
// then every other published property whose value is stored ("Hint='...'",
// "OnClick=Open1Click", ...). Settings of nested objects (SubMenuDetails,
// AsBitmapItem, PopupDetails, fonts) that differ from their defaults follow
// on a line of their own, indented under the item or menu:
//     SubMenuDetails: Enabled=True BarEnabled=True BarCaption='Zor'
//
// The property metadata decides what is shown (TPropInfo::IsStoredValue,
// as the form writer does), so new published properties appear without a
// change here. Fonts, whose properties have no stored defaults, are
// compared with a new TFont; pictures are shown by their size.
#pragma once

#include <ostream>
#include <vector>

class TMenu;

namespace cli {

void DumpMenus(const std::vector<TMenu*>& Menus, std::ostream& Out);

}  // namespace cli
