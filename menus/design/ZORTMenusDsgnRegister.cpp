/*
 * Makes the package known to the development environment: first the item class, then the menu
 * components on their palette page, then the editors that serve them.
 */
#include "ZORMenu.h"
#include "ZORTMenusDsgn.h"

void Register() {
  DesignRegisterClasses({__classid(TZORMenuItem)});
  // Items can belong to a form without appearing on the palette or as icons on the form.
  RegisterNoIcon({__classid(TZORMenuItem)});
  RegisterComponents(ZORMenusPalettePage, {__classid(TZORMainMenu), __classid(TZORPopupMenu), __classid(TZORFormMenu),
                                           __classid(TZORApplicationMenu)});
  RegisterPropertyEditor(__typeinfo(TZORMenuItem), __classid(TZORMenu), "Items",
                         PropertyEditorClass<TZORMenuProperty>());
  // The type is a plain string, so the class and property name limit the editor to this one
  // property.
  RegisterPropertyEditor(__typeinfo(AnsiString), __classid(TZORMenu), "AboutMenus",
                         PropertyEditorClass<TZORAboutMenus>());
  RegisterPropertyEditor(__typeinfo(AnsiString), __classid(TZORSubMenu), "BarFontName",
                         PropertyEditorClass<TZORBarFontNameProperty>());
  RegisterComponentEditor(__classid(TZORMenu), ComponentEditorClass<TZORMenuComponentEditor>());
}
