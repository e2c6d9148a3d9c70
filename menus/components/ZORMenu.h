// The menu components: TZORMenu, the common base, and its four kinds
// TZORMainMenu (a form's menu bar), TZORPopupMenu, TZORFormMenu (a form's
// system menu) and TZORApplicationMenu (the application's system menu).
//
// What is here so far is the part of the components that the item tree and
// the layout queries rely on: the root item (Items) with its menu reference
// and change handler, NewStyles, Images, the window handle, the streaming of
// the entries as the menu's children, the window the menu serves and the
// main menu's ItemChanged. The
// rest of the components (fonts, colours, the window hook, owner-draw flags,
// popping up, look-up and dispatch) is built on this.
//
// Choices of our own:
// - SetNewStyles stores the value; SetImages stores the list and asks it for
//   a free notification, so that an image list of another owner that is
//   freed first is forgotten too.
// - The destructor marks the component as being destroyed before it frees
//   the root item, so the item tree sends no rebuild requests while it goes.
#pragma once

#include <cstdint>

#include "ZORMenusC30.h"
#include "ZORMenuItem.h"
#include "vcl/Menus.h"
#include "win32/WinDef.h"

class TCustomImageList;

class TZORMenu : public TPopupMenu {
  VCL_CLASS(TZORMenu, TPopupMenu)
 public:
  explicit TZORMenu(TComponent* AOwner) : TZORMenu(AOwner, StaticClass()) {}
  ~TZORMenu() override;

  // Published: NewStyles (default True), Images.
  static void PublishProperties(TPropListBuilder& b);

  // The root item; its children are the menu's entries.
  TZORMenuItem* Items() const { return FMenuItems; }
  TZORMenuItem* GetItems() const { return FMenuItems; }
  // True: the entries are owner-drawn.
  bool NewStyles() const { return FNewStyles; }
  void SetNewStyles(bool Value);
  // The image list the entries show (referenced, not owned).
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  // Works out the window whose messages the menu must see, stores it and
  // returns it: 0 when the owner is no windowed control; else the owner's
  // window for a main menu (the application's main form for one on an MDI
  // child form at run time) and a form menu, the application's window for
  // the popup kinds.
  HWND GetWindowHandle();
  // The window last worked out; 0 when there is none.
  HWND WindowHandle() const { return FWindowHandle; }

  // The root item's change handler; does nothing in TZORMenu.
  void MenuChanged(TObject* Sender, bool Rebuild) override;

  // The entries are streamed as the menu's children.
  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int32_t Order) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  TZORMenu(TComponent* AOwner, TClass cls);

  HWND FWindowHandle = nullptr;

 private:
  TZORMenuItem* FMenuItems = nullptr;
  bool FNewStyles = true;
  TCustomImageList* FImages = nullptr;
};

class TZORMainMenu : public TZORMenu {
  VCL_CLASS(TZORMainMenu, TZORMenu)
 public:
  explicit TZORMainMenu(TComponent* AOwner) : TZORMainMenu(AOwner, StaticClass()) {}

  // Called by the root item when anything below it changes: MenuChanged
  // with no sender and Rebuild False, then CM_MENUCHANGED to the window.
  void ItemChanged();

 protected:
  TZORMainMenu(TComponent* AOwner, TClass cls) : TZORMenu(AOwner, cls) {}
};

class TZORPopupMenu : public TZORMenu {
  VCL_CLASS(TZORPopupMenu, TZORMenu)
 public:
  explicit TZORPopupMenu(TComponent* AOwner) : TZORPopupMenu(AOwner, StaticClass()) {}

 protected:
  TZORPopupMenu(TComponent* AOwner, TClass cls) : TZORMenu(AOwner, cls) {}
};

class TZORFormMenu : public TZORPopupMenu {
  VCL_CLASS(TZORFormMenu, TZORPopupMenu)
 public:
  explicit TZORFormMenu(TComponent* AOwner) : TZORFormMenu(AOwner, StaticClass()) {}

 protected:
  TZORFormMenu(TComponent* AOwner, TClass cls) : TZORPopupMenu(AOwner, cls) {}
};

class TZORApplicationMenu : public TZORPopupMenu {
  VCL_CLASS(TZORApplicationMenu, TZORPopupMenu)
 public:
  explicit TZORApplicationMenu(TComponent* AOwner) : TZORApplicationMenu(AOwner, StaticClass()) {}

 protected:
  TZORApplicationMenu(TComponent* AOwner, TClass cls) : TZORPopupMenu(AOwner, cls) {}
};
