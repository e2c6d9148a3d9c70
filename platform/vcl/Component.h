// TComponent: owned components with names, state and notifications.
//
// Construction: TComponent(AOwner) inserts the new component into its
// owner's list at once, as the library does, so the owner and the owner's
// other components receive Notification(c, opInsert) while c is still being
// constructed; c->ClassType() already names its final class (see System.h),
// but its virtual functions are not yet its own.
//
// Destruction: ~TComponent runs the library's steps — csDestroying, the free
// notifications, freeing the owned components (last first), leaving the
// owner (which notifies opRemove). A class whose overrides must still see
// these steps (a form freeing its controls) calls Destroying() and
// DestroyComponents() at the start of its own destructor.
#pragma once

#include <string>
#include <vector>

#include "vcl/Persistent.h"

class TReader;
class TWriter;

enum TComponentState {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance
};
typedef Set<TComponentState> TComponentStates;

enum TComponentStyleFlag { csInheritable, csCheckPropAvail, csSubComponent, csTransient };
typedef Set<TComponentStyleFlag> TComponentStyle;

enum TOperation { opInsert, opRemove };

typedef TEvent<void(TComponent* Child)> TGetChildProc;

// Told of every component's destruction as it begins. The form reader
// watches while it reads, so that components freed meanwhile (a menu that
// replaces another one, say) are neither loaded nor fixed up afterwards.
class TComponentDestroyWatcher {
 public:
  virtual ~TComponentDestroyWatcher() = default;
  virtual void ComponentDestroying(TComponent* AComponent) = 0;
};
void AddComponentDestroyWatcher(TComponentDestroyWatcher* Watcher);
void RemoveComponentDestroyWatcher(TComponentDestroyWatcher* Watcher);

class TComponent : public TPersistent {
  VCL_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* AOwner) : TComponent(AOwner, StaticClass()) {}
  ~TComponent() override;

  static void PublishProperties(TPropListBuilder& b);

  TComponent* Owner() const { return FOwner; }
  TComponent* GetOwnerComponent() const { return FOwner; }
  int32_t ComponentCount() const { return static_cast<int32_t>(FComponents.size()); }
  int32_t GetComponentCount() const { return ComponentCount(); }
  // The owned component at Index; raises EListError when out of range.
  TComponent* Components(int32_t Index) const;
  TComponent* GetComponent(int32_t Index) const { return Components(Index); }
  int32_t ComponentIndex() const;
  void SetComponentIndex(int32_t Value);
  // The owned component of that name (case-insensitive), or none.
  TComponent* FindComponent(const std::string& AName) const;

  const std::string& Name() const { return FName; }
  const std::string& GetName() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or that
  // another component of the same owner has (case-insensitive).
  virtual void SetName(const std::string& NewName);
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t Value) { FTag = Value; }

  TComponentStates ComponentState() const { return FComponentState; }
  TComponentStyle ComponentStyle() const { return FComponentStyle; }
  // The filer and the designer set and clear states (csLoading, csReading,
  // csWriting, csUpdating, ...) through these.
  void IncludeState(TComponentState s) { FComponentState << s; }
  void ExcludeState(TComponentState s) { FComponentState >> s; }
  // Marks this component (and, with SetChildren, every owned one) as designed.
  void SetDesigning(bool Value, bool SetChildren = true);

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  void DestroyComponents();
  void Destroying();
  // Asks for Notification(this, opRemove) on AComponent when this is freed,
  // and the other way round.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  virtual void Notification(TComponent* AComponent, TOperation Operation);
  virtual void Loaded();
  virtual void Updating() { FComponentState << csUpdating; }
  virtual void Updated() { FComponentState >> csUpdating; }

  // Streaming links: children written inside this component, and the
  // parent a stored child belongs to.
  virtual void GetChildren(TGetChildProc Proc, TComponent* Root);
  virtual void SetChildOrder(TComponent* Child, int32_t Order);
  virtual bool HasParent();
  virtual TComponent* GetParentComponent();
  virtual void SetParentComponent(TComponent* Value);
  // The component that a reader creates the children of this component
  // in (the library's GetChildOwner/GetChildParent); none means the root.
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }

  // Where a non-visual component sits on its form in the designer: the
  // low word is Left, the high word Top; streamed as "Left" and "Top".
  int32_t DesignInfo() const { return FDesignInfo; }
  void SetDesignInfo(int32_t Value) { FDesignInfo = Value; }
  void DefineProperties(TFiler* Filer) override;

  TPersistent* GetOwner() override { return FOwner; }
  std::string GetNamePath() override { return FName; }

 protected:
  TComponent(TComponent* AOwner, TClass cls);
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName);
  virtual void ValidateInsert(TComponent* AComponent) { (void)AComponent; }
  virtual void ValidateContainer(TComponent* AComponent) { AComponent->ValidateInsert(this); }
  void ChangeName(const std::string& NewName) { FName = NewName; }

 private:
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  std::string FName;
  int32_t FTag = 0;
  int32_t FDesignInfo = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  TComponentStates FComponentState;
  TComponentStyle FComponentStyle;
};
