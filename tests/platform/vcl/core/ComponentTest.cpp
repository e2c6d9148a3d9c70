#include <gtest/gtest.h>

#include "vcl/Classes.h"

namespace {

// A component that records the notifications it receives, with the class
// the notified component had at that moment.
class TRecorder : public TComponent {
  VCL_CLASS(TRecorder, TComponent)
 public:
  explicit TRecorder(TComponent* AOwner) : TRecorder(AOwner, StaticClass()) {}
  std::vector<std::string> Log;
  void Notification(TComponent* AComponent, TOperation Operation) override {
    Log.push_back(std::string(Operation == opInsert ? "insert " : "remove ") + AComponent->ClassName());
    TComponent::Notification(AComponent, Operation);
  }

 protected:
  TRecorder(TComponent* AOwner, TClass cls) : TComponent(AOwner, cls) {}
};

class TDerived : public TRecorder {
  VCL_CLASS(TDerived, TRecorder)
 public:
  explicit TDerived(TComponent* AOwner) : TDerived(AOwner, StaticClass()) {}
  static inline int Destroyed = 0;
  static inline bool FailNext = false;
  ~TDerived() override { DestroySteps(); }

 protected:
  TDerived(TComponent* AOwner, TClass cls) : TRecorder(AOwner, cls) {
    SeenDuringConstruction = ClassName();
    ConstructOrDestroy(
        [&] {
          if (FailNext) throw EComponentError("failed");
        },
        [&] { DestroySteps(); });
  }

 public:
  std::string SeenDuringConstruction;

 private:
  void DestroySteps() { ++Destroyed; }
};

TEST(Component, ClassIdentityHoldsFromTheFirstConstructionStep) {
  TComponent owner(nullptr);
  TRecorder* watcher = new TRecorder(&owner);
  TDerived* d = new TDerived(&owner);
  EXPECT_EQ(d->SeenDuringConstruction, "TDerived");
  EXPECT_TRUE(d->InheritsFrom(__classid(TRecorder)));
  EXPECT_FALSE(watcher->InheritsFrom(__classid(TDerived)));
  // The watcher saw the new component inserted as a TDerived.
  ASSERT_FALSE(watcher->Log.empty());
  EXPECT_EQ(watcher->Log.back(), "insert TDerived");
  delete d;
  EXPECT_EQ(watcher->Log.back(), "remove TDerived");
}

TEST(Component, FailedConstructorRunsDestructorStepsAndLeavesOwner) {
  TComponent owner(nullptr);
  TDerived::Destroyed = 0;
  TDerived::FailNext = true;
  EXPECT_THROW(new TDerived(&owner), EComponentError);
  TDerived::FailNext = false;
  EXPECT_EQ(TDerived::Destroyed, 1);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Component, OwnerFreesOwnedComponentsAndFreeNotificationsReachOthers) {
  auto* owner = new TComponent(nullptr);
  auto* other = new TRecorder(nullptr);
  auto* child = new TComponent(owner);
  child->FreeNotification(other);
  delete owner;
  ASSERT_EQ(other->Log.size(), 1u);
  EXPECT_EQ(other->Log[0], "remove TComponent");
  delete other;
}

TEST(Component, NameValidation) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("File1");
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"1File", "'1File' is not a valid component name"},
      {"Fi le", "'Fi le' is not a valid component name"},
      {"file1", "A component named file1 already exists"},
  };
  for (const Case& c : cases) {
    try {
      b->SetName(c.name);
      ADD_FAILURE() << c.name;
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  b->SetName("Edit1");
  a->SetName("FILE1");  // renaming itself by case is allowed
  EXPECT_EQ(owner.FindComponent("edit1"), b);
  b->SetName("");
  EXPECT_EQ(b->Name(), "");
}

TEST(Component, AssignErrorNamesBothClasses) {
  TComponent a(nullptr);
  TComponent b(nullptr);
  try {
    a.Assign(&b);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TComponent");
  }
  try {
    a.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TComponent");
  }
}

TEST(Component, DesigningSpreadsToInsertedComponents) {
  TComponent owner(nullptr);
  owner.SetDesigning(true);
  auto* c = new TComponent(&owner);
  EXPECT_TRUE(c->ComponentState().Contains(csDesigning));
}

}  // namespace
