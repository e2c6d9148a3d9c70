// The class library's SysUtils unit: the exception classes, the string
// table of resource strings, and string helpers.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <variant>

#include "vcl/System.h"

// Base of every exception of the class library and the package.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const { return FMessage; }
  void SetMessage(const std::string& message) { FMessage = message; }
  const char* what() const noexcept override { return FMessage.c_str(); }
  // The class name as the library reports it ("EReadError").
  virtual const char* ClassName() const { return "Exception"; }

 private:
  std::string FMessage;
};

#define VCL_EXCEPTION(Name, Base)                                      \
  class Name : public Base {                                           \
   public:                                                             \
    using Base::Base;                                                  \
    const char* ClassName() const override { return #Name; }           \
  }

VCL_EXCEPTION(EAbort, Exception);
VCL_EXCEPTION(EConvertError, Exception);
VCL_EXCEPTION(EInvalidCast, Exception);
VCL_EXCEPTION(EInvalidOperation, Exception);
VCL_EXCEPTION(EInvalidPointer, Exception);
VCL_EXCEPTION(EOutOfMemory, Exception);
VCL_EXCEPTION(EOutOfResources, EOutOfMemory);
VCL_EXCEPTION(EListError, Exception);
VCL_EXCEPTION(EStringListError, Exception);
VCL_EXCEPTION(EBitsError, Exception);
VCL_EXCEPTION(EComponentError, Exception);
VCL_EXCEPTION(EPropertyError, Exception);
VCL_EXCEPTION(EStreamError, Exception);
VCL_EXCEPTION(EFilerError, EStreamError);
VCL_EXCEPTION(EReadError, EFilerError);
VCL_EXCEPTION(EWriteError, EFilerError);
VCL_EXCEPTION(EClassNotFound, EFilerError);
VCL_EXCEPTION(EMethodNotFound, EFilerError);
VCL_EXCEPTION(EInvalidImage, EFilerError);
VCL_EXCEPTION(EFCreateError, EStreamError);
VCL_EXCEPTION(EFOpenError, EStreamError);
VCL_EXCEPTION(EParserError, Exception);
VCL_EXCEPTION(EInvalidGraphic, Exception);
VCL_EXCEPTION(EInvalidGraphicOperation, Exception);
VCL_EXCEPTION(EOSError, Exception);
VCL_EXCEPTION(EMenuError, Exception);

// ---------------------------------------------------------------- string table

// Resource strings by identifier. Units add theirs at start-up
// (RegisterResourceString); LoadStr gives "" for an unknown identifier.
void RegisterResourceString(int32_t id, const std::string& text);
void UnregisterResourceString(int32_t id);
std::string LoadStr(int32_t id);

// Identifiers of the class library's own messages in the table.
enum : int32_t {
  SListIndexError = 61000,   // "List index out of bounds (%d)"
  SListCapacityError,        // "List capacity out of bounds (%d)"
  SListCountError,           // "List count out of bounds (%d)"
  SInvalidCast,              // "Invalid class typecast"
  SAssignError,              // "Cannot assign a %s to a %s"
  SInvalidName,              // "'%s' is not a valid component name"
  SDuplicateName,            // "A component named %s already exists"
  SOutOfResources,           // "Out of system resources"
  SBitsIndexError,           // "Bits index out of range"
  SReadError,                // "Stream read error"
  SWriteError,               // "Stream write error"
  SClassNotFound,            // "Class %s not found"
  SInvalidPropertyValue,     // "Invalid property value"
  SUnknownProperty,          // "Property %s does not exist"
  SInvalidImage,             // "Invalid stream format"
  SDuplicateClass,           // "A class named %s already exists"
  SFCreateError,             // "Cannot create file %s"
  SFOpenError,               // "Cannot open file %s"
  SInvalidBitmap,            // "Bitmap image is not valid"
  SOutOfRange,               // "Value must be between %d and %d"
  SInvalidInteger,           // "'%s' is not a valid integer value"
  SMethodNotFound,           // "Method %s not found"
};

// ---------------------------------------------------------------- formatting

// One argument of Format: an integer, a float, a string or a pointer. A
// string literal is a string, not a pointer.
struct TVarRec {
  std::variant<int64_t, double, std::string, const void*> Value;
  TVarRec(int v) : Value(int64_t(v)) {}
  TVarRec(long v) : Value(int64_t(v)) {}
  TVarRec(long long v) : Value(int64_t(v)) {}
  TVarRec(unsigned v) : Value(int64_t(v)) {}
  TVarRec(unsigned long v) : Value(int64_t(v)) {}
  TVarRec(unsigned long long v) : Value(int64_t(v)) {}
  TVarRec(double v) : Value(v) {}
  TVarRec(const char* v) : Value(std::string(v != nullptr ? v : "")) {}
  TVarRec(std::string v) : Value(std::move(v)) {}
  TVarRec(const void* v) : Value(v) {}
};

// The library's Format: %d %u %x %s %f %g %e %n %m %p %%, with optional
// index ("%0:s"), '-' (left-justify), width and precision ("%5.2f", "%*d"
// is not supported). A missing or wrong-typed argument raises EConvertError.
std::string Format(const std::string& format, std::initializer_list<TVarRec> args);

std::string IntToStr(int64_t value);
std::string IntToHex(int64_t value, int digits);
// Raises EConvertError "'x' is not a valid integer value" (accepts $hex).
int32_t StrToInt(const std::string& text);
int32_t StrToIntDef(const std::string& text, int32_t fallback);
bool TryStrToInt(const std::string& text, int32_t& value);
// Only ASCII letters change.
std::string LowerCase(const std::string& s);
std::string UpperCase(const std::string& s);
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
int32_t CompareText(const std::string& a, const std::string& b);  // case-insensitive, ASCII
bool SameText(const std::string& a, const std::string& b);
// True for a Pascal identifier: a letter or '_' first, then letters, digits, '_'.
bool IsValidIdent(const std::string& ident);

// ---------------------------------------------------------------- As<T>

template <class T>
T* As(TObject* obj) {
  if (obj == nullptr) return nullptr;
  if (!obj->InheritsFrom(T::StaticClass())) throw EInvalidCast(LoadStr(SInvalidCast));
  return static_cast<T*>(obj);
}
