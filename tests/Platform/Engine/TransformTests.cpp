/*
 * Checks the placement arithmetic of nested transforms and the rules for changing their tree.
 * Tests build small trees of game objects, move or reparent them, and compare local with world
 * values worked out by hand. The later ones swap a transform for a derived one and count the
 * callbacks that components get when the tree changes.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// Compares with a tolerance, because rotation goes through floating-point sine and cosine and 90
// degrees does not come out exact. A z left out of the braces is 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public Platform::Testing::EngineFixture {};

TEST_F(TransformTest, WorldPlacementAppliesTheParentChain) {
    Transform& parent = GameObject::Create("parent")->GetTransform();
    parent.SetLocalPosition({100, 50});
    parent.SetLocalRotationZ(90);
    parent.SetLocalScale({2, 2, 1});
    Transform& child = GameObject::Create("child", &parent)->GetTransform();
    child.SetLocalPosition({10, 0});

    ExpectNear(child.Position(), {100, 70});  // (10, 0) scaled to (20, 0), turned to (0, 20)
    EXPECT_FLOAT_EQ(child.RotationZ(), 90);
    ExpectNear(child.LossyScale(), {2, 2, 1});
    // The inverse undoes the steps backwards: (100, 70) less the parent's (100, 50) is (0, 20),
    // turned back (20, 0), halved (10, 0).
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());

    // The parent's own world position is local zero, whatever its rotation and scale.
    child.SetPosition({100, 50});
    ExpectNear(child.LocalPosition(), {0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo) {
    Transform& a = GameObject::Create("a")->GetTransform();
    a.SetLocalPosition({10, 10});
    Transform& b = GameObject::Create("b")->GetTransform();
    b.SetLocalPosition({100, 0});
    b.SetLocalScale({0.5f, 0.5f, 1});
    Transform& item = GameObject::Create("item", &a)->GetTransform();
    item.SetLocalPosition({5, 5});

    // To stay at (15, 15) under b, the local position becomes ((15 - 100) / 0.5, 15 / 0.5) =
    // (-170, 30) and the local scale 1 / 0.5 = 2.
    item.SetParent(&b);
    ExpectNear(item.Position(), {15, 15});
    ExpectNear(item.LocalScale(), {2, 2, 1});

    item.SetParent(&a, false);
    ExpectNear(item.LocalPosition(), {-170, 30});  // the local placement stays as it was under b
    EXPECT_EQ(item.Parent(), &a);
}

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
    Transform& root = GameObject::Create("root")->GetTransform();
    Transform& child = GameObject::Create("child", &root)->GetTransform();
    // Accepting this would make the two each other's parent, and a walk up the chain would never
    // end. The refusal leaves both links as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(Logs().Count(LogType::Error, "descendants"), 1);
}

TEST_F(TransformTest, FindTakesTheFirstDirectChildOfThatExactNameIncludingInactiveOnes) {
    Transform& popups = GameObject::Create("Popups")->GetTransform();
    GameObject* first = GameObject::Create("Shop", &popups);
    // The inactive one comes first among two of the same name, so finding it shows that activity
    // plays no part in the choice.
    first->SetActive(false);
    GameObject::Create("Shop", &popups);
    GameObject* nested = GameObject::Create("Deep", &GameObject::Create("Other", &popups)->GetTransform());

    EXPECT_EQ(popups.Find("Shop"), &first->GetTransform());
    EXPECT_EQ(popups.Find("shop"), nullptr);
    EXPECT_EQ(popups.Find("Deep"), nullptr);  // not a direct child
    // Each slash goes one level down, which is how a deeper object can be reached.
    EXPECT_EQ(popups.Find("Other/Deep"), &nested->GetTransform());
    EXPECT_EQ(GameObject::Find("Popups"), &popups.GetGameObject());
    EXPECT_EQ(GameObject::Find("Popups/Other/Deep"), nested);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Transform& parent = GameObject::Create("parent")->GetTransform();
    Transform& a = GameObject::Create("a", &parent)->GetTransform();
    Transform& b = GameObject::Create("b", &parent)->GetTransform();
    Transform& c = GameObject::Create("c", &parent)->GetTransform();
    // The order goes from a, b, c to b, c, a.
    a.SetAsLastSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(parent.GetChild(2), &a);
    // A negative index is taken as 0, while reading a child past the end gives null.
    c.SetSiblingIndex(-5);
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    EXPECT_EQ(parent.GetChild(3), nullptr);
}

// Stands in for the UI rectangle: a placement that derives from Transform and watches its changes.
class Rectangle : public Transform {
public:
    int placementChanges = 0;
    void SetLocalPosition(Vector3 position) override {
        // Counts the call, then passes it on; without the base call the position would not be
        // stored.
        ++placementChanges;
        Transform::SetLocalPosition(position);
    }
};

class WatchesChildren : public Component {
public:
    int childrenChanged = 0;
    int parentChanged = 0;

protected:
    void OnTransformChildrenChanged() override { ++childrenChanged; }
    void OnTransformParentChanged() override { ++parentChanged; }
};

TEST_F(TransformTest, ADerivedPlacementReplacesTheTransformKeepingTheTree) {
    Transform& root = GameObject::Create("root")->GetTransform();
    GameObject* panel = GameObject::Create("panel", &root);
    panel->GetTransform().SetLocalPosition({3, 4});
    GameObject* label = GameObject::Create("label", &panel->GetTransform());

    // Adding a component derived from Transform replaces the present one instead of joining it, so
    // the count stays 1. A reference to the old transform must not be used after this, hence the
    // fresh GetTransform() calls below. The links of the parent and the child now lead to the new
    // object.
    auto& rect = panel->AddComponent<Rectangle>();
    EXPECT_EQ(&panel->GetTransform(), &rect);
    EXPECT_EQ(panel->GetComponent<Transform>(), &rect);
    EXPECT_EQ(panel->ComponentCount(), 1);
    EXPECT_EQ(rect.Parent(), &root);
    EXPECT_EQ(root.GetChild(0), &rect);
    EXPECT_EQ(label->GetTransform().Parent(), &rect);
    EXPECT_EQ(rect.LocalPosition(), (Vector3{3, 4}));

    rect.SetPosition({10, 10});  // world setters go through the virtual local one
    // Just one change: carrying over (3, 4) during the replacement did not go through the
    // override.
    EXPECT_EQ(rect.placementChanges, 1);
}

TEST_F(TransformTest, TreeChangesAreAnnouncedToTheComponents) {
    GameObject* parent = GameObject::Create("parent");
    auto& parentWatch = parent->AddComponent<WatchesChildren>();
    GameObject* child = GameObject::Create("child");
    auto& childWatch = child->AddComponent<WatchesChildren>();

    child->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_EQ(parentWatch.childrenChanged, 1);
    EXPECT_EQ(childWatch.parentChanged, 1);
    // Destroying a child counts as a change for its parent. childWatch is gone with its object and
    // must not be read after this.
    Object::DestroyImmediate(child);
    EXPECT_EQ(parentWatch.childrenChanged, 2);
}

}  // namespace
