// Unit ZORTMenuDsgnWnd: TZORMenuDsgnWnd, the design window class that the
// Menu Builder derives from. It adds nothing to the platform's design
// window but its form resource TZORMENUDSGNWND (the 37-byte stream of an
// object "ZORMenuDsgnWnd" of class "TZORMenuDsgnWnd" with no properties and
// no children).
//
// As the class library's form constructor does, the constructor reads the
// form resource of the nearest class from the one being constructed up to
// TZORMenuDsgnWnd that has one (named after the class in upper case), into
// the new window: a TZORMenuBuilder, which has none of its own, reads this
// one and so gets the name "ZORMenuDsgnWnd". Two such windows with the
// same owner cannot exist at once (the second name would clash); the
// Menu Builder keeps to one.
#pragma once

#include "ZORMenusC30.h"
#include "ide/DsgnWnds.h"

class TZORMenuDsgnWnd : public TDesignWindow {
  VCL_CLASS(TZORMenuDsgnWnd, TDesignWindow)
 public:
  explicit TZORMenuDsgnWnd(TComponent* AOwner) : TZORMenuDsgnWnd(AOwner, StaticClass()) {}

 protected:
  TZORMenuDsgnWnd(TComponent* AOwner, TClass cls);

 private:
  void ReadFormResource();
};

// The name of the form resource of TZORMenuDsgnWnd.
inline constexpr const char* ZORMenuDsgnWndResource = "TZORMENUDSGNWND";
