/*
 * Drives the click proxy through simulated taps on an image and looks at both ends: the pointer
 * data that subscribers receive and the entries that the proxy keeps in the object's EventTrigger.
 * Background() builds the image, attaches the proxy and records its clicks in clicks_, and the
 * other helpers work on the object it leaves in background_. Enabling and disabling the proxy adds
 * and removes its entry, so most checks pair an entry count with a tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventTrigger.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneObjectExtensions.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"
#include "Support/UiFixture.h"

namespace {

using Platform::Engine::Vector2;
using Platform::Ui::EventTrigger;
using Platform::Ui::EventTriggerType;
using Platform::Ui::PointerEventData;
using Tarnwick::Quillmoor::Utilities::PointerClickTriggerProxy;
using Tarnwick::Quillmoor::Utilities::SceneObjectExtensions;
using Tarnwick::Quillmoor::Utilities::SceneScriptMessageTriggersExtensions;

// Holds the state the helpers share. background_ stays null until Background() or the test itself
// sets it, and ClickEntries() and TapBackground() dereference it, so neither may be called
// earlier.
class TriggerProxyTests : public Platform::Testing::UiFixture {
protected:
    // A tappable background in the middle of the screen and the clicks its proxy relayed.
    PointerClickTriggerProxy& Background() {
        auto& image = Platform::Ui::UiFactory::CreateImage(Root(), "Background", Vector2(600, 600));
        background_ = &image.GetGameObject();
        auto& proxy = SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*background_);
        // The subscription is kept in a member so that it outlives this call; the callback writes
        // into clicks_ of the same fixture.
        subscription_ =
            proxy.OnClick().Subscribe([this](PointerEventData* data) { clicks_.push_back(data); });
        // The tap position is computed from the RectTransform, so the layout has to be up to date
        // before a test taps.
        LayOut();
        return proxy;
    }

    // Counts every PointerClick entry whoever added it, so a foreign entry of that kind is
    // included. The object must already carry an EventTrigger.
    int ClickEntries() const {
        int count = 0;
        for (const auto& entry : background_->GetComponent<EventTrigger>()->Triggers()) {
            count += entry.eventID == EventTriggerType::PointerClick ? 1 : 0;
        }
        return count;
    }

    void TapBackground() { Tap(ScreenCenter(*background_->GetComponent<Platform::Ui::RectTransform>())); }

    Platform::Engine::GameObject* background_ = nullptr;
    std::vector<PointerEventData*> clicks_;
    Platform::Subscription subscription_;
};

TEST_F(TriggerProxyTests, AskingTwiceGivesTheSameProxyWithOneEntry) {
    auto& first = Background();
    auto& second = SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*background_);
    // The second way in takes a component instead of the object and must lead to the proxy on that
    // component's object.
    auto& fromComponent = SceneScriptMessageTriggersExtensions::GetAsyncPointerClickTrigger(
        *background_->GetComponent<Platform::Ui::Image>());

    // Addresses are compared because an equal but separate proxy would relay each tap a second
    // time.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &fromComponent);
    EXPECT_EQ(background_->GetComponents<PointerClickTriggerProxy>().size(), 1U);
    EXPECT_EQ(background_->GetComponents<EventTrigger>().size(), 1U);
    EXPECT_EQ(ClickEntries(), 1);
}

TEST_F(TriggerProxyTests, ATapReachesOnClickWithItsPointerData) {
    Background();
    TapBackground();
    ASSERT_EQ(clicks_.size(), 1U);
    EXPECT_NE(clicks_.front(), nullptr);
}

TEST_F(TriggerProxyTests, DisabledProxyRelaysNothingAndLeavesTheTriggerList) {
    auto& proxy = Background();
    proxy.SetEnabled(false);
    // The entry goes away at once on disabling; no frame is run before this count.
    EXPECT_EQ(ClickEntries(), 0);
    TapBackground();
    EXPECT_TRUE(clicks_.empty());

    proxy.SetEnabled(true);
    EXPECT_EQ(ClickEntries(), 1);
    TapBackground();
    // One click in total: the tap made while the proxy was disabled is not delivered later.
    EXPECT_EQ(clicks_.size(), 1U);
}

TEST_F(TriggerProxyTests, DisablingRemovesOnlyItsOwnEntry) {
    auto& proxy = Background();
    auto* trigger = background_->GetComponent<EventTrigger>();
    int otherCalls = 0;
    // An entry of the same kind added by someone else, before ours in the list.
    trigger->Triggers().insert(trigger->Triggers().begin(),
                               EventTrigger::Entry{EventTriggerType::PointerClick, {}});
    // The listener is attached to the entry already in the list, at the front, where the insert
    // above put it.
    trigger->Triggers().front().callback.AddListener([&otherCalls](PointerEventData&) { ++otherCalls; });

    proxy.SetEnabled(false);
    TapBackground();
    EXPECT_EQ(otherCalls, 1);
    EXPECT_TRUE(clicks_.empty());
    // Of the two click entries one is left, and the call counted in otherCalls shows that it is
    // the foreign one. Removing by event type or by position would have taken the wrong entry or
    // both.
    EXPECT_EQ(ClickEntries(), 1);
}

TEST_F(TriggerProxyTests, AProxyAddedWhileItsObjectIsInactiveRelaysOnceActive) {
    auto& image = Platform::Ui::UiFactory::CreateImage(Root(), "Background", Vector2(600, 600));
    background_ = &image.GetGameObject();
    // The object is switched off before the proxy is added, so the proxy starts its life on an
    // inactive object and has to register when the object is activated.
    background_->SetActive(false);
    auto& proxy = SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*background_);
    subscription_ = proxy.OnClick().Subscribe([this](PointerEventData* data) { clicks_.push_back(data); });

    background_->SetActive(true);
    LayOut();
    // Exactly one entry: adding the proxy and activating the object together must not register it
    // twice.
    EXPECT_EQ(ClickEntries(), 1);
    TapBackground();
    EXPECT_EQ(clicks_.size(), 1U);
}

TEST_F(TriggerProxyTests, NullDataIsPassedOnAsNull) {
    auto& proxy = Background();
    // The handler is called directly because a tap brings pointer data with it, as the tap test
    // shows. The click still counts, with null as its value.
    proxy.HandleOnTrigger(nullptr);
    ASSERT_EQ(clicks_.size(), 1U);
    EXPECT_EQ(clicks_.front(), nullptr);
}

TEST_F(TriggerProxyTests, GetOrAddComponentKeepsAnExistingComponent) {
    auto* object = Platform::Engine::GameObject::Create("Holder");
    auto& existing = object->AddComponent<EventTrigger>();
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<EventTrigger>(*object), &existing);
    // Given a component, the lookup works on the object that owns it, so it finds the same trigger
    // again.
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<EventTrigger>(existing), &existing);
    EXPECT_EQ(object->GetComponents<EventTrigger>().size(), 1U);
}

}  // namespace
