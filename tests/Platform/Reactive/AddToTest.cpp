/*
 * Checks that AddTo ties a subscription to an owner: a GameObject, a component or a
 * CompositeDisposable. Each test subscribes to a ReactiveProperty, ends the owner and uses
 * HasObservers() to see that the subscription went with it.
 */
#include <gtest/gtest.h>

#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Support/EngineFixture.h"

using namespace Platform::Reactive;
using Platform::Engine::Component;
using Platform::Engine::GameObject;
using Platform::Engine::Object;

namespace {

class Badge : public Component {};

class AddToTest : public Platform::Testing::EngineFixture {};

}  // namespace

TEST_F(AddToTest, ASubscriptionLastsAsLongAsItsGameObject) {
    ReactiveProperty<int> level(1);
    int heard = 0;
    GameObject* badge = GameObject::Create("badge");
    AddTo(level.Subscribe([&](int) { ++heard; }), *badge);
    level.SetValue(2);
    // Subscribing delivers the current value 1 at once, and SetValue(2) makes the second call.
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(level.HasObservers());

    Object::Destroy(badge);
    // Destroy is deferred to the frame, so the subscription is only gone after this.
    RunFrame();
    level.SetValue(3);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(level.HasObservers());
}

TEST_F(AddToTest, AComponentsSubscriptionEndsWithTheComponent) {
    ReactiveProperty<int> level(1);
    GameObject* holder = GameObject::Create("holder");
    Badge& badge = holder->AddComponent<Badge>();
    AddTo(level.Subscribe([](int) {}), badge);
    // Only the component is destroyed, and at once, so no frame is needed. Its GameObject lives
    // on, which shows that the component is the owner.
    Object::DestroyImmediate(&badge);
    EXPECT_FALSE(level.HasObservers());
}

TEST_F(AddToTest, AGroupHoldsItsSubscriptionsUntilDisposed) {
    ReactiveProperty<int> level(1);
    Platform::CompositeDisposable group;
    AddTo(level.Subscribe([](int) {}), group);
    EXPECT_TRUE(level.HasObservers());
    group.Dispose();
    EXPECT_FALSE(level.HasObservers());
}
