// The class library's system unit: basic types, Pascal sets, TObject with
// class metadata, and the event wrapper.
//
// Class identity during construction. Every class carries a metaclass
// (TMetaClass, named by TClass) and declares it with VCL_CLASS(T, Base).
// Constructors pass the most derived class up to TObject through a protected
// constructor taking a TClass, so ClassType(), ClassName() and InheritsFrom()
// answer for the class being constructed from the first step of the first
// base constructor on. The pattern for a class T deriving from B:
//
//   class T : public B {
//     VCL_CLASS(T, B)
//   public:
//     explicit T(TComponent* AOwner) : T(AOwner, StaticClass()) {}
//   protected:
//     T(TComponent* AOwner, TClass cls) : B(AOwner, cls) { ... }
//   };
//
// Constructor failure. When a constructor body raises, C++ destroys the
// members and bases already built but does not run the class's own
// destructor body. Classes whose destructor has steps of its own put them in
// one function and run the constructor body through ConstructOrDestroy(),
// which calls that function before rethrowing — so the destructor's steps run
// on what was built so far, as in the class library.
#pragma once

#include <any>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

typedef std::string AnsiString;
typedef std::string String;
typedef int32_t Integer;
typedef uint32_t Cardinal;
typedef uint32_t LongWord;
typedef uint8_t Byte;
typedef uint16_t Word;
typedef int16_t SmallInt;
typedef int8_t ShortInt;
typedef int32_t LongInt;
typedef int64_t Int64;
typedef double Extended;
typedef double Double;
typedef float Single;

// ---------------------------------------------------------------- Set<E>

// A Pascal set of an enumeration whose ordinals lie in 0..255.
template <class E>
class Set {
 public:
  Set() = default;
  Set(std::initializer_list<E> items) {
    for (E e : items) FBits.set(static_cast<size_t>(e));
  }
  bool Contains(E e) const { return FBits.test(static_cast<size_t>(e)); }
  Set& operator<<(E e) { FBits.set(static_cast<size_t>(e)); return *this; }
  Set& operator>>(E e) { FBits.reset(static_cast<size_t>(e)); return *this; }
  Set operator+(const Set& o) const { Set r; r.FBits = FBits | o.FBits; return r; }
  Set operator-(const Set& o) const { Set r; r.FBits = FBits & ~o.FBits; return r; }
  Set operator*(const Set& o) const { Set r; r.FBits = FBits & o.FBits; return r; }
  bool operator==(const Set& o) const { return FBits == o.FBits; }
  bool operator!=(const Set& o) const { return FBits != o.FBits; }
  bool Empty() const { return FBits.none(); }
  void Clear() { FBits.reset(); }
  // The set as a bit mask (bit n for ordinal n), for ordinals below 64.
  uint64_t ToInt() const {
    uint64_t r = 0;
    for (size_t i = 0; i < 64; ++i)
      if (FBits.test(i)) r |= uint64_t(1) << i;
    return r;
  }
  static Set FromInt(uint64_t mask) {
    Set s;
    for (size_t i = 0; i < 64; ++i)
      if (mask & (uint64_t(1) << i)) s.FBits.set(i);
    return s;
  }

 private:
  std::bitset<256> FBits;
};

// ---------------------------------------------------------------- TObject

class TObject;
class TComponent;
class TMetaClass;
class TPropListBuilder;
class TPropList;
typedef const TMetaClass* TClass;

// Metadata of a class: name, parent class, a factory for component classes
// (new T(AOwner)) and the published properties and methods the class itself
// declares (see TypInfo.h; inherited ones are found through Parent()).
class TMetaClass {
 public:
  typedef TObject* (*TFactory)(TComponent* AOwner);
  typedef void (*TPublisher)(TPropListBuilder& builder);

  TMetaClass(const char* name, TClass parent, TFactory factory, TPublisher publisher);
  TMetaClass(const TMetaClass&) = delete;
  TMetaClass& operator=(const TMetaClass&) = delete;

  const std::string& ClassName() const { return FName; }
  TClass ClassParent() const { return FParent; }
  bool InheritsFrom(TClass other) const;
  // True when instances can be made by name (a component class that is not abstract).
  bool CanCreate() const { return FFactory != nullptr; }
  TObject* Create(TComponent* AOwner) const { return FFactory ? FFactory(AOwner) : nullptr; }
  // The published properties and methods of this class alone (built on first use).
  const TPropList& OwnProperties() const;

 private:
  std::string FName;
  TClass FParent;
  TFactory FFactory;
  TPublisher FPublisher;
  mutable TPropList* FProps = nullptr;
};

template <class T>
TObject* VclCreateInstance(TComponent* AOwner) {
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
    return new T(AOwner);
  else
    return nullptr;
}

template <class T>
constexpr TMetaClass::TFactory VclFactoryOf() {
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
    return &VclCreateInstance<T>;
  else
    return nullptr;
}

// Publisher of the class itself, or none when T only inherits its base's.
// (Compared at run time: the sanitizers' builds do not fold the comparison.)
template <class T, class Base>
TMetaClass::TPublisher VclPublisherOf() {
  TMetaClass::TPublisher own = &T::PublishProperties;
  TMetaClass::TPublisher inherited = &Base::PublishProperties;
  return own == inherited ? nullptr : own;
}

// Declares the metaclass of T (with base Base) inside the class body.
// A class publishes properties by declaring
//   static void PublishProperties(TPropListBuilder& b);
#define VCL_CLASS(T, Base)                                                                    \
 public:                                                                                      \
  using inherited = Base;                                                                     \
  static TClass StaticClass() {                                                               \
    static const TMetaClass meta(#T, Base::StaticClass(), VclFactoryOf<T>(),                  \
                                 VclPublisherOf<T, Base>());                                  \
    return &meta;                                                                             \
  }                                                                                           \
                                                                                              \
 private:

// __classid(T) as in the class library's C++ dialect.
#define __classid(T) (T::StaticClass())

class TObject {
 public:
  TObject() : FClass(StaticClass()) {}
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static TClass StaticClass();
  static void PublishProperties(TPropListBuilder&) {}

  TClass ClassType() const { return FClass; }
  const std::string& ClassName() const { return FClass->ClassName(); }
  bool InheritsFrom(TClass cls) const { return FClass->InheritsFrom(cls); }
  template <class T>
  bool Is() const { return InheritsFrom(T::StaticClass()); }

 protected:
  explicit TObject(TClass cls) : FClass(cls) {}

 private:
  TClass FClass;
};

// Runs a constructor body; when it raises, runs the destructor's own steps
// on what was built so far and rethrows.
template <class Build, class Destroy>
void ConstructOrDestroy(Build&& build, Destroy&& destroy) {
  try {
    build();
  } catch (...) {
    destroy();
    throw;
  }
}

// The checked cast of the library's "as": raises EInvalidCast when obj is not a T.
// (Defined in SysUtils.h, which holds the exception classes.)
template <class T>
T* As(TObject* obj);

// ---------------------------------------------------------------- events

// A copyable callable wrapper for the library's method pointers.
// Default-constructed means unassigned; `explicit operator bool` tests
// assignment. It is assigned from a lambda, from a bound method
// TEvent(obj, &Class::Method), or from a method named in a form file, in
// which case it remembers that name (MethodName()) so the writer can store it
// again. Two events compare equal when both are unassigned or both are the
// same method of the same object.
template <class Sig>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
 public:
  typedef std::function<R(Args...)> Function;

  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                     std::is_invocable_r_v<R, F&, Args...>>>
  TEvent(F&& f) : FFunction(std::forward<F>(f)) {}
  template <class C>
  TEvent(C* object, R (C::*method)(Args...))
      : FFunction([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }),
        FData(object) {
    static_assert(sizeof(method) <= sizeof(FCode));
    std::memcpy(FCode, &method, sizeof(method));
  }

  explicit operator bool() const { return static_cast<bool>(FFunction); }
  R operator()(Args... args) const { return FFunction(std::forward<Args>(args)...); }

  bool operator==(const TEvent& o) const {
    if (!FFunction || !o.FFunction) return !FFunction && !o.FFunction;
    if (FData != nullptr || o.FData != nullptr)
      return FData == o.FData && std::memcmp(FCode, o.FCode, sizeof(FCode)) == 0 && FMethodName == o.FMethodName;
    return !FMethodName.empty() && FMethodName == o.FMethodName;
  }
  bool operator!=(const TEvent& o) const { return !(*this == o); }

  // The object a bound method belongs to (none for a plain lambda).
  void* Data() const { return FData; }
  const std::string& MethodName() const { return FMethodName; }
  void SetMethodName(const std::string& name) { FMethodName = name; }
  void SetData(void* data) { FData = data; }
  const Function& Target() const { return FFunction; }

  // An event that calls f, ignoring the arguments: used to bind handlers
  // named in a form file to a generic recorder. R must be void or
  // default-constructible.
  static TEvent Generic(std::function<void()> f, const std::string& name, void* data = nullptr) {
    TEvent e([f](Args...) -> R {
      f();
      if constexpr (!std::is_void_v<R>) return R();
    });
    e.FMethodName = name;
    e.FData = data;
    return e;
  }

 private:
  Function FFunction;
  void* FData = nullptr;
  alignas(void*) unsigned char FCode[2 * sizeof(void*)] = {};
  std::string FMethodName;
};

typedef TEvent<void(TObject* Sender)> TNotifyEvent;
