// TScreen: the forms, the active form, cursors and fonts; the globals
// Application and Screen and the unit's start-up.
#include <algorithm>

#include <fontconfig/fontconfig.h>

#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "win32/WinUser.h"

// Both globals are set by the first InitializeForms and are null again after the last
// FinalizeForms.
TApplication* Application = nullptr;
TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {}

// The font list belongs to the screen. The forms are only referenced, so they are not deleted
// here.
TScreen::~TScreen() {
  delete FFonts;
  FFonts = nullptr;
}

void TScreen::AddForm(TCustomForm* Form) {
  // Adding a form twice leaves one entry, so the list keeps the order in which forms were first
  // added.
  if (std::find(FForms.begin(), FForms.end(), Form) == FForms.end()) FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) { FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end()); }

TCustomForm* TScreen::Forms(int32_t Index) const {
  // The check on negative values must come before the cast to size_t, which would turn them into
  // huge indexes.
  if (Index < 0 || Index >= FormCount()) throw EListError(Format(LoadStr(SListIndexError), {int64_t(Index)}));
  return FForms[static_cast<size_t>(Index)];
}

TCustomForm* TScreen::ActiveForm() {
  HWND active = GetActiveWindow();
  if (active == nullptr) return nullptr;
  for (TCustomForm* form : FForms) {
    // HandleAllocated is tested first, so Handle is read just for forms that already have a
    // window.
    if (!form->HandleAllocated() || form->Handle() != active) continue;
    // An MDI child is not a top-level window, so Windows reports the frame as active. The child
    // that calls itself active is returned in its place, or the frame when there is none.
    if (form->FormStyle() == fsMDIForm) {
      for (TCustomForm* child : FForms)
        if (child->FormStyle() == fsMDIChild && child->Active()) return child;
    }
    return form;
  }
  return nullptr;
}

TWinControl* TScreen::ActiveControl() {
  TCustomForm* form = ActiveForm();
  return form != nullptr ? form->ActiveControl() : nullptr;
}

// The list is searched before the built-in indexes, so a handle stored with SetCursors overrides
// even a standard cursor. An unknown index gives the arrow.
HCURSOR TScreen::Cursors(int32_t Index) {
  for (const auto& entry : FCursors)
    if (entry.first == Index) return entry.second;
  LPCSTR system = nullptr;
  switch (Index) {
    // In Win32 a null cursor removes the pointer from the screen.
    case crNone: return nullptr;
    case crDefault:
    case crArrow: system = IDC_ARROW; break;
    case crCross: system = IDC_CROSS; break;
    case crIBeam: system = IDC_IBEAM; break;
    case crSizeNESW: system = IDC_SIZENESW; break;
    case crSizeNS: system = IDC_SIZENS; break;
    case crSizeNWSE: system = IDC_SIZENWSE; break;
    case crSizeWE: system = IDC_SIZEWE; break;
    case crUpArrow: system = IDC_UPARROW; break;
    case crHourGlass: system = IDC_WAIT; break;
    case crNo: system = IDC_NO; break;
    case crAppStart: system = IDC_APPSTARTING; break;
    case crHelp: system = IDC_HELP; break;
    case crHandPoint: system = IDC_HAND; break;
    case crSizeAll: system = IDC_SIZEALL; break;
    case crDrag:
    case crNoDrop:
    case crHSplit:
    case crVSplit:
    case crMultiDrag:
    case crSQLWait: {
      // The library's own cursors: blank 32x32 cursors of their own.
      static const unsigned char andPlane[128] = {
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
      // One bit per pixel: 32 rows of 4 bytes make the 128 bytes of each plane.
      static const unsigned char xorPlane[128] = {};
      HCURSOR made = CreateCursor(nullptr, 0, 0, 32, 32, andPlane, xorPlane);
      // The new cursor is stored under its index, so the next request finds it in the list and
      // returns the same handle. crDrag and crNoDrop therefore have separate handles. After a
      // failure nothing is stored and the next request tries again.
      if (made != nullptr) FCursors.emplace_back(Index, made);
      return made != nullptr ? made : LoadCursorA(nullptr, IDC_ARROW);
    }
    default: system = IDC_ARROW; break;
  }
  return LoadCursorA(nullptr, system);
}

void TScreen::SetCursors(int32_t Index, HCURSOR Handle) {
  // An existing entry is replaced in place, which keeps one entry for an index; Cursors returns
  // the first match.
  for (auto& entry : FCursors)
    if (entry.first == Index) {
      entry.second = Handle;
      return;
    }
  FCursors.emplace_back(Index, Handle);
}

void TScreen::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  // crDefault is turned into crArrow before the lookup, so an entry stored under crDefault has no
  // effect here, while one stored under crArrow does.
  FCursor = Value;
  ::SetCursor(Cursors(Value == crDefault ? static_cast<int32_t>(crArrow) : static_cast<int32_t>(Value)));
}

// The list is built on the first call and kept, so fonts installed later do not appear. The screen
// owns it and callers must not delete it.
TStrings* TScreen::Fonts() {
  if (FFonts != nullptr) return FFonts;
  FFonts = new TStringList;
  FFonts->SetSorted(true);
  // The classic faces the GDI answers for, then the installed families.
  for (const char* classic : {"MS Sans Serif", "MS Serif", "Small Fonts", "System", "Courier", "Terminal"})
    if (FFonts->IndexOf(classic) < 0) FFonts->Add(classic);
  // A configuration of our own, freed after use: the process-wide one
  // belongs to the GDI's font engine.
  FcConfig* config = FcInitLoadConfigAndFonts();
  // An empty pattern matches every font, and the object set limits the result to family names.
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  // If one of the three could not be made, set stays null and the list holds just the classic
  // faces.
  FcFontSet* set = (config && pattern && objects) ? FcFontList(config, pattern, objects) : nullptr;
  if (set != nullptr) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* family = nullptr;
      // A font can carry several family names; index 0 takes the first.
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr) {
        // The text belongs to the font set, so it is copied before the set is destroyed. The
        // IndexOf test skips names already listed, such as a classic face that is also installed.
        std::string name(reinterpret_cast<const char*>(family));
        if (!name.empty() && FFonts->IndexOf(name) < 0) FFonts->Add(name);
      }
    }
    FcFontSetDestroy(set);
  }
  if (objects != nullptr) FcObjectSetDestroy(objects);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  if (config != nullptr) FcConfigDestroy(config);
  return FFonts;
}

int32_t TScreen::Width() { return GetSystemMetrics(SM_CXSCREEN); }
int32_t TScreen::Height() { return GetSystemMetrics(SM_CYSCREEN); }

int32_t TScreen::PixelsPerInch() {
  // A null window gives the DC of the whole screen, and it has to be released with the same null
  // window.
  HDC dc = GetDC(nullptr);
  int32_t dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi;
}

// ---------------------------------------------------------------- data module

void TDataModule::PublishProperties(TPropListBuilder& b) {
  b.Integer("Left", &TDataModule::Left, &TDataModule::SetLeft).HasDefault = false;
  b.Integer("Top", &TDataModule::Top, &TDataModule::SetTop).HasDefault = false;
  b.Integer("Width", &TDataModule::Width, &TDataModule::SetWidth).HasDefault = false;
  b.Integer("Height", &TDataModule::Height, &TDataModule::SetHeight).HasDefault = false;
  b.Event<void(TObject*)>("OnCreate", &TDataModule::OnCreate, &TDataModule::SetOnCreate);
  b.Event<void(TObject*)>("OnDestroy", &TDataModule::OnDestroy, &TDataModule::SetOnDestroy);
}

TDataModule::TDataModule(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {}

TDataModule::~TDataModule() {
  // OnDestroy runs before DestroyComponents, so its handler can still use the components. It is
  // skipped for a module that never went through Loaded.
  Destroying();
  if (FCreated && FOnDestroy) FOnDestroy(this);
  DestroyComponents();
}

void TDataModule::Loaded() {
  TComponent::Loaded();
  if (!FCreated) {
    // The flag is set before the event, so a nested or repeated Loaded does not fire OnCreate
    // again. It is set without a handler too, because the destructor relies on it for OnDestroy.
    FCreated = true;
    if (FOnCreate) FOnCreate(this);
  }
}

void TDataModule::GetChildren(TGetChildProc Proc, TComponent*) {
  // A component with a parent is skipped, so just the parentless ones are reported directly under
  // the module.
  for (int32_t i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) Proc(Components(i));
}

// ---------------------------------------------------------------- start-up

namespace {
int& FormsCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

namespace {
// Brings the window system's state up before the forms exist, so that it
// is torn down after them when the program ends (static objects go in the
// reverse order of their making).
void TouchWindowSystem() {
  IsWindow(nullptr);
  IsMenu(nullptr);
  GetActiveWindow();
  GetFocus();
  GetCapture();
  GetKeyState(VK_SHIFT);
  WNDCLASSA cls{};
  GetClassInfoA(nullptr, "", &cls);
  MSG msg{};
  // PM_NOREMOVE leaves a waiting message in the queue for the real message loop.
  PeekMessageA(&msg, nullptr, WM_NULL, WM_NULL, PM_NOREMOVE);
  GetSystemMetrics(SM_CXSCREEN);
  GetStockObject(WHITE_BRUSH);
  HDC screen = GetDC(nullptr);
  ReleaseDC(nullptr, screen);
}
}  // namespace

void InitializeForms() {
  // Only the call that finds the counter at 0 does the work; later ones just raise it, and each
  // needs its own FinalizeForms.
  if (FormsCounter()++ != 0) return;
  TouchWindowSystem();
  RegisterResourceString(SNoMDIForm, "Cannot create form. No MDI forms are currently active");
  // An object already assigned to the global is kept.
  if (Screen == nullptr) Screen = new TScreen(nullptr);
  if (Application == nullptr) Application = new TApplication(nullptr);
  RegisterClasses({TCustomForm::StaticClass(), TForm::StaticClass(), TDataModule::StaticClass()});
}

void FinalizeForms() {
  // The left-hand test stops surplus calls from taking the counter below zero.
  if (FormsCounter() <= 0 || --FormsCounter() != 0) return;
  // Application goes first, so code run by its destructor still finds Screen set.
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
  UnRegisterClass(TDataModule::StaticClass());
  UnRegisterClass(TForm::StaticClass());
  UnRegisterClass(TCustomForm::StaticClass());
}
