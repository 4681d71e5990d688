/*
 * Checks that the mediator puts event elements into the daily-tasks view's events container, and
 * that it waits for the popups to be installed before doing so. SetUp builds a small scene by
 * hand, binds its components into a fresh container and resolves the mediator from there. Each
 * test then drives the flow through MarkPopupsInstalled and RunFrames, and reads the returned task
 * and the container's transform to see what happened.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/DailyTasks/DailyTaskPresenter.h"
#include "Quillmoor/DailyTasks/DailyTaskView.h"
#include "Quillmoor/Events/EventsPopupMediator.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/ResourceHeaderPresenter.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

// The events popup's way in: the daily-tasks view with its two containers, reached once the popups are in.
class EventsPopupMediatorTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* scene = Platform::Engine::GameObject::Create("Popups");
        // The scene object stays inactive for the whole test. The activity checks therefore read
        // ActiveSelf, the container's own flag, which can be true under an inactive parent.
        scene->SetActive(false);
        popups = &scene->AddComponent<UIController>();
        view = &scene->AddComponent<DailyTasks::DailyTaskView>();
        view->DailyTaskContainer =
            &Platform::Engine::GameObject::Create("Daily", &scene->GetTransform())->GetTransform();
        view->EventsContainer =
            &Platform::Engine::GameObject::Create("Events", &scene->GetTransform())->GetTransform();
        elementTemplate = Platform::Engine::GameObject::Create("FairElement");
        // The scene object owns both components, so the container gets non-owning handles. These
        // bindings have to be in place before the mediator is resolved below.
        container->Bind<UIController>().FromInstance(Platform::Di::NonOwning(popups));
        container->Bind<DailyTasks::DailyTaskView>().FromInstance(Platform::Di::NonOwning(view));
        container->Bind<EventsPopupMediator>().AsSingle();
        mediator = container->Resolve<EventsPopupMediator>();
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    UIController* popups = nullptr;
    DailyTasks::DailyTaskView* view = nullptr;
    Platform::Engine::GameObject* elementTemplate = nullptr;
    std::shared_ptr<EventsPopupMediator> mediator;
};

TEST_F(EventsPopupMediatorTest, AnElementIsAddedToTheEventsContainerOnceThePopupsAreInstalled) {
    // The request is made before the popups are installed, so the task has to be pending here.
    const auto added = mediator->AddElementFromTemplate(elementTemplate, {});
    EXPECT_FALSE(added.IsCompleted());

    popups->MarkPopupsInstalled();
    RunFrames(2);
    ASSERT_TRUE(added.IsCompletedSuccessfully());
    auto* element = added.Result();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Name(), "FairElement");
    EXPECT_EQ(element->GetTransform().Parent(), view->EventsContainer.Get());

    // By now the events container holds the one added element and the daily container holds
    // nothing, which is why the first is expected active and the second inactive.
    const auto updated = mediator->UpdateContainersActivity();
    EXPECT_TRUE(updated.IsCompletedSuccessfully());
    EXPECT_TRUE(view->EventsContainer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->DailyTaskContainer->GetGameObject().ActiveSelf());
}

TEST_F(EventsPopupMediatorTest, ATokenCancelledWhenTheViewIsReachedCancelsTheAddition) {
    // With the popups installed first, the cancelled token is the one thing left that can stop the
    // addition. The child count then shows that no half-added element stays behind.
    popups->MarkPopupsInstalled();
    Platform::Async::CancellationTokenSource cancelled;
    cancelled.Cancel();
    const auto added = mediator->AddElementFromTemplate(elementTemplate, cancelled.Token());
    RunFrames(2);
    EXPECT_TRUE(added.IsCanceled());
    EXPECT_EQ(view->EventsContainer->ChildCount(), 0);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
