// The class library's lists: TList (pointers), TBits (a growable bit set),
// TStrings/TStringList (strings with attached objects).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vcl/Persistent.h"

// A list of untyped pointers. Index errors raise EListError
// "List index out of bounds (n)".
class TList : public TObject {
  VCL_CLASS(TList, TObject)
 public:
  TList() : TObject(StaticClass()) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t GetCount() const { return Count(); }
  void SetCount(int32_t NewCount);
  int32_t Capacity() const { return static_cast<int32_t>(FItems.capacity()); }
  void SetCapacity(int32_t NewCapacity);
  void* Items(int32_t Index) const { return Get(Index); }
  void* Get(int32_t Index) const;
  void Put(int32_t Index, void* Item);
  int32_t Add(void* Item);
  void Insert(int32_t Index, void* Item);
  void Delete(int32_t Index);
  int32_t Remove(void* Item);
  void* Extract(void* Item);
  int32_t IndexOf(const void* Item) const;
  void Exchange(int32_t Index1, int32_t Index2);
  void Move(int32_t CurIndex, int32_t NewIndex);
  void* First() const { return Get(0); }
  void* Last() const { return Get(Count() - 1); }
  void Pack();
  void Clear() { FItems.clear(); }
  void Sort(int (*Compare)(void* Item1, void* Item2));

 protected:
  explicit TList(TClass cls) : TObject(cls) {}

 private:
  [[noreturn]] static void Error(int32_t id, int64_t value);
  std::vector<void*> FItems;
};

// A bit set that grows when a bit beyond its size is set. A negative index
// raises EBitsError "Bits index out of range"; reading a bit at or beyond
// Size() gives false.
class TBits : public TObject {
  VCL_CLASS(TBits, TObject)
 public:
  TBits() : TObject(StaticClass()) {}

  int32_t Size() const { return FSize; }
  int32_t GetSize() const { return FSize; }
  void SetSize(int32_t Value);
  bool Bits(int32_t Index) const;
  bool GetBit(int32_t Index) const { return Bits(Index); }
  void SetBits(int32_t Index, bool Value);
  void SetBit(int32_t Index, bool Value) { SetBits(Index, Value); }
  // The lowest index whose bit is clear; Size() when every bit is set.
  int32_t OpenBit() const;

 private:
  int32_t FSize = 0;
  std::vector<uint64_t> FWords;
};

// Strings with an object pointer each.
class TStrings : public TPersistent {
  VCL_CLASS(TStrings, TPersistent)
 public:
  TStrings() : TPersistent(StaticClass()) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t GetCount() const { return Count(); }
  const std::string& Strings(int32_t Index) const;
  void SetStrings(int32_t Index, const std::string& S);
  TObject* Objects(int32_t Index) const;
  void SetObjects(int32_t Index, TObject* Obj);
  virtual int32_t Add(const std::string& S) { return AddObject(S, nullptr); }
  virtual int32_t AddObject(const std::string& S, TObject* Obj);
  void Insert(int32_t Index, const std::string& S);
  void Delete(int32_t Index);
  void Clear() { FItems.clear(); }
  int32_t IndexOf(const std::string& S) const;  // case-insensitive
  // Lines joined with "\n"; SetText splits at CR, LF or CRLF.
  std::string Text() const;
  void SetText(const std::string& Value);
  void Assign(TPersistent* Source) override;

 protected:
  explicit TStrings(TClass cls) : TPersistent(cls) {}
  struct Item {
    std::string S;
    TObject* O;
  };
  std::vector<Item> FItems;

 private:
  void Check(int32_t Index) const;
};

class TStringList : public TStrings {
  VCL_CLASS(TStringList, TStrings)
 public:
  TStringList() : TStrings(StaticClass()) {}
  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  int32_t AddObject(const std::string& S, TObject* Obj) override;
  void Sort();

 private:
  bool FSorted = false;
};
