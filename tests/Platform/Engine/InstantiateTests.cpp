/*
 * Checks how Object::Instantiate copies a tree of game objects. BuildPopup makes a popup whose
 * PopupView refers to labels and objects in its own tree, and the tests compare a copy with it.
 * References into the source tree must lead to the copied parts, references outside it must stay,
 * and runtime-only state must start fresh. Awake records the title it sees, which tells whether it
 * ran and whether the references were wired by then. Templates from Resources are copied the same
 * way but stay asleep outside the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Transform.h"
#include "Support/EngineFixture.h"

namespace {

using namespace Platform::Engine;

// PopupView holds references to Label before Label is complete; its Awake reads the label's text
// and so is defined further down.
class Label;

// A popup-like script: a serialised value, references into its own tree and outside it, and runtime
// state that copies must not share.
class PopupView : public Component {
public:
    int price = 0;
    ObjectRef<Label> title;
    ObjectRef<GameObject> closeButton;
    ObjectRef<GameObject> outside;
    std::vector<ObjectRef<Label>> rows;
    // Holds subscribers, which belong to one instance: a copy gets an empty event of its own.
    RuntimeOnly<Platform::Event<>> clicked;
    std::string awakeSawTitle;

protected:
    void Awake() override;
};

class Label : public Component {
public:
    std::string text;
};

void PopupView::Awake() {
    // Writes a text even when there is no title, so an empty string afterwards means that Awake
    // has not run.
    awakeSawTitle = title ? title->text : "<none>";
}

class NotCopyable : public Component {
public:
    // Declaring a copy constructor suppresses the implicit default one, so it is asked for
    // explicitly.
    NotCopyable() = default;
    NotCopyable(const NotCopyable&) = delete;
    std::unique_ptr<int> owned;
};

class InstantiateTest : public Platform::Testing::EngineFixture {
protected:
    // popup { title (Label), body { rowA (Label), rowB (Label) }, close } with a view on the root.
    GameObject* BuildPopup(Transform* parent = nullptr) {
        GameObject* popup = GameObject::Create("Popup", parent);
        GameObject* title = GameObject::Create("Title", &popup->GetTransform());
        title->AddComponent<Label>().text = "Shop";
        GameObject* body = GameObject::Create("Body", &popup->GetTransform());
        auto& rowA = GameObject::Create("RowA", &body->GetTransform())->AddComponent<Label>();
        auto& rowB = GameObject::Create("RowB", &body->GetTransform())->AddComponent<Label>();
        GameObject* close = GameObject::Create("Close", &popup->GetTransform());
        close->SetActive(false);
        // The popup is active, so the view wakes inside this call, before its title is set: the
        // original records a missing title, while a copy records "Shop".
        auto& view = popup->AddComponent<PopupView>();
        view.price = 250;
        view.title = title->GetComponent<Label>();
        view.closeButton = close;
        view.rows = {rowA, rowB};
        return popup;
    }
};

TEST_F(InstantiateTest, CopyIsADeepCopyOfTheTreeWithItsComponentsAndFlags) {
    GameObject* original = BuildPopup();
    GameObject* copy = Object::Instantiate(*original);

    EXPECT_EQ(copy->Name(), "Popup(Clone)");
    Transform& root = copy->GetTransform();
    ASSERT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.GetChild(0)->Name(), "Title");
    EXPECT_EQ(root.GetChild(1)->GetChild(1)->Name(), "RowB");
    EXPECT_FALSE(root.Find("Close")->GetGameObject().ActiveSelf());
    EXPECT_EQ(root.Find("Title")->GetComponent<Label>()->text, "Shop");
    EXPECT_EQ(copy->GetComponent<PopupView>()->price, 250);
    EXPECT_NE(copy->GetComponent<PopupView>(), original->GetComponent<PopupView>());
}

TEST_F(InstantiateTest, ReferencesIntoTheTemplatePointAtTheCopiesAndOthersStay) {
    GameObject* original = BuildPopup();
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    original->GetComponent<PopupView>()->outside = elsewhere;
    auto* copy = Object::Instantiate(*original)->GetComponent<PopupView>();

    EXPECT_EQ(copy->title.Get(), copy->GetTransform().Find("Title")->GetComponent<Label>());
    EXPECT_EQ(copy->closeButton.Get(), &copy->GetTransform().Find("Close")->GetGameObject());
    ASSERT_EQ(copy->rows.size(), 2u);
    EXPECT_EQ(copy->rows[1].Get(), copy->GetTransform().Find("Body/RowB")->GetComponent<Label>());
    EXPECT_EQ(copy->outside.Get(), elsewhere);
    // Awake ran after the whole copy was assembled and wired.
    EXPECT_EQ(copy->awakeSawTitle, "Shop");
}

TEST_F(InstantiateTest, RuntimeOnlyStateIsNotShared) {
    GameObject* original = BuildPopup();
    int clicks = 0;
    auto subscription = original->GetComponent<PopupView>()->clicked->Subscribe([&] { ++clicks; });
    auto* copy = Object::Instantiate(*original)->GetComponent<PopupView>();
    // The only subscriber is on the original, so a shared event would raise clicks to 1.
    copy->clicked->Invoke();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(copy->clicked->Count(), 0u);
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsNamedAndNothingIsCreated) {
    GameObject* original = BuildPopup();
    // The offending component sits in a child, so the refusal must cover the whole tree and not
    // just the root.
    GameObject::Create("Odd", &original->GetTransform())->AddComponent<NotCopyable>();
    // Inactive objects are counted too, so a half-built copy would show up in the second count.
    const auto before = Object::FindObjectsOfType<GameObject>(true).size();
    try {
        Object::Instantiate(*original);
        FAIL() << "expected a refusal";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("NotCopyable"), std::string::npos);
    }
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>(true).size(), before);
}

TEST_F(InstantiateTest, CopyUnderAParentKeepsLocalOrWorldPlacementAsAsked) {
    Transform& holder = GameObject::Create("Holder")->GetTransform();
    holder.SetLocalPosition({100, 0});
    GameObject* original = GameObject::Create("Item");
    original->GetTransform().SetLocalPosition({10, 10});

    GameObject* local = Object::Instantiate(*original, &holder);
    // By default the local position is kept, so the copy is shifted by the holder's x of 100.
    EXPECT_EQ(local->GetTransform().LocalPosition(), (Vector3{10, 10}));
    EXPECT_EQ(local->GetTransform().Parent(), &holder);
    // With true the world position is kept instead, and the local one is worked out against the
    // holder.
    GameObject* world = Object::Instantiate(*original, &holder, true);
    EXPECT_EQ(world->GetTransform().Position(), (Vector3{10, 10}));
}

TEST_F(InstantiateTest, TemplatesFromResourcesNeverWakeAndAreNotSceneObjects) {
    Resources::RegisterTemplate("Prefabs/UI/Popups/Reward", [](GameObject& root) {
        GameObject::Create("Title", &root.GetTransform())->AddComponent<Label>().text = "Reward";
        root.AddComponent<PopupView>();
    });
    GameObject* shipped = Resources::LoadTemplate("Prefabs/UI/Popups/Reward");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(shipped->Name(), "Reward");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/UI/Popups/Reward"), shipped);  // built once
    EXPECT_FALSE(shipped->GetScene().IsValid());
    EXPECT_TRUE(Object::FindObjectsOfType<PopupView>(true).empty());
    // The template's object is active and has a PopupView, yet its Awake did not run.
    EXPECT_TRUE(shipped->GetComponent<PopupView>()->awakeSawTitle.empty());

    // Deactivate the template, copy it under the parent, restore: an inactive copy, awake only later.
    shipped->SetActive(false);
    Transform& popups = GameObject::Create("Popups")->GetTransform();
    GameObject* copy = Object::Instantiate(*shipped, &popups);
    shipped->SetActive(true);
    copy->SetName(shipped->Name());
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(copy->GetComponent<PopupView>()->awakeSawTitle.empty());
    copy->SetActive(true);
    // The builder made a Title child but did not assign it to the view, so Awake finds no
    // reference.
    EXPECT_EQ(copy->GetComponent<PopupView>()->awakeSawTitle, "<none>");
    // One, not two: the template is left out although it is active again.
    EXPECT_EQ(Object::FindObjectsOfType<PopupView>().size(), 1u);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
    Resources::Clear();
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsTheCopysComponent) {
    GameObject* original = BuildPopup();
    const Label& title = *original->GetTransform().Find("Title")->GetComponent<Label>();
    // The label's whole object is copied, as the name below shows, and the pointer returned is the
    // label on that copy.
    Label* copy = Object::Instantiate(title);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &title);
    EXPECT_EQ(copy->text, "Shop");
    EXPECT_EQ(copy->Name(), "Title(Clone)");
}

}  // namespace
