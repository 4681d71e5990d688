/*
 * Hand-written fakes and a shared fixture let tests drive the navigation bar without the real
 * teams, scripted-flow and daily-task services. SetUp() builds the gift holder, the bar, a
 * container with a signal bus, and a UIController component. A test then fills in the fake
 * pointers it wants and calls Inject(), which binds the non-null ones, injects the bar and lays
 * the screen out. The test keeps the same shared pointers, so after injection it can still change
 * a fake's fields or read what it recorded.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/DailyTasks/IDailyTaskController.h"
#include "Quillmoor/Gameplay/Signals/DailyTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/EventTaskNotificationUpdateSignal.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTaskCompleteButtonPressSignal.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskConfig.h"
#include "Quillmoor/Gameplay/Tasks/DailyTasks/IDailyTaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/OnDailyTasksUnlockedSignal.h"
#include "Quillmoor/Gifts/GiftHolderPresenter.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Teams/ITeamsController.h"
#include "Quillmoor/Teams/ITeamsFlowController.h"
#include "Quillmoor/Teams/ITeamsNotificationController.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/UI/NavigationBarPresenter.h"
#include "Quillmoor/UI/NavigationBarTemplate.h"
#include "Support/FakeTeamsConfig.h"
#include "Support/FakeTeamsServices.h"
#include "Support/NullDailyTaskAggregate.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::UI::Testing {

// Records the arguments of each ShowTeamsUI() call at the same index in highlights and tokens. The
// returned task stays open until the test completes closed, so the test decides when the flow
// ends.
class FakeTeamsFlow final : public Teams::ITeamsFlowController {
public:
    Platform::Async::Task<> ShowTeamsUI(bool highlightHelpRequest,
                                        Platform::Async::CancellationToken ct) override {
        highlights.push_back(highlightHelpRequest);
        tokens.push_back(ct);
        // One source serves all calls: completing closed ends the task of each earlier call, and a
        // later call gets a task that is already finished. The stored token is not watched here,
        // so cancelling it leaves the task pending.
        return closed.GetTask();
    }
    std::vector<bool> highlights;
    std::vector<Platform::Async::CancellationToken> tokens;
    Platform::Async::TaskCompletionSource<> closed;
};

// The four flags are independent: setting gifting to true leaves any false, so a test that needs
// both has to set both. The getters hand out references to the fields, so the fake has to outlive
// whoever keeps them.
class FakeTeamsNotifications final : public Teams::ITeamsNotificationController {
public:
    using Flag = Platform::Reactive::IReadOnlyReactiveProperty<bool>;
    [[nodiscard]] const Flag& HasPendingNotifications() const override { return any; }
    [[nodiscard]] const Flag& HasPendingGiftingNotifications() const override { return gifting; }
    [[nodiscard]] const Flag& HasPendingEnergyWaveNotifications() const override { return energyWave; }
    [[nodiscard]] const Flag& HasPendingGeneralNotifications() const override { return general; }
    Platform::Reactive::ReactiveProperty<bool> any{false};
    Platform::Reactive::ReactiveProperty<bool> gifting{false};
    Platform::Reactive::ReactiveProperty<bool> energyWave{false};
    Platform::Reactive::ReactiveProperty<bool> general{false};
};

using Quillmoor::Testing::FakeTeams;
using Quillmoor::Testing::FakeTeamsConfig;

class FakeScriptedFlows final : public ScriptedFlow::IScriptedFlowController {
public:
    [[nodiscard]] Platform::Async::Task<> StartFlow(
        std::shared_ptr<const ScriptedFlow::IScriptedFlowIdentifier> /*identifier*/,
        Platform::Async::CancellationToken /*ct*/) override {
        // Finishes at once and leaves running untouched; a test that needs a flow in progress sets
        // running itself.
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsRunningFlow() const override { return running; }
    void RegisterVariablesProvider(
        std::shared_ptr<ScriptedFlow::IScriptedFlowVariablesProvider> /*provider*/) override {}
    bool running = false;
};

// The unlock state follows from the two numbers alone. With unlockLevel 13, level 12 is locked,
// level 13 is unlocked and also at the unlock level, and level 14 is unlocked but no longer at it.
class FakeDailyTaskAggregate final : public Platform::Testing::NullDailyTaskAggregate {
public:
    [[nodiscard]] bool IsDailyTasksUnlocked() const override { return level >= unlockLevel; }
    [[nodiscard]] bool IsAtDailyTaskUnlockLevel() const override { return level == unlockLevel; }
    int32_t level = 1;
    int32_t unlockLevel = 13;
};

// Only UpdateModels() leaves a trace, in updates; the other calls do nothing, and no task is ever
// reported as active.
class FakeDailyTaskController final : public DailyTasks::IDailyTaskController {
public:
    void UpdateModels() override { ++updates; }
    [[nodiscard]] bool IsAnyDailyTaskActive() const override { return false; }
    void DailyTaskCompleteButtonPressSignalHandler(
        const Gameplay::Tasks::DailyTaskCompleteButtonPressSignal& /*signal*/) override {}
    void CompleteCurrentDailyTaskPart() override {}
    int updates = 0;
};

// The scene's bar with the gift holder, injected from a container of fakes that each test fills in.
class NavigationBarFixture : public Platform::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The holder comes first because the bar's Build() takes its address.
        giftHolder = &Gifts::GiftHolderPresenter::Build(Root().GetTransform());
        bar = &NavigationBarTemplate::Build(Root().GetTransform(), giftHolder);
        container = Platform::Di::Container::Create();
        // The bus and the signal declarations belong to this container only. A test that puts a
        // fresh container in its place starts without them, so Bus() needs the one made here.
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<PlayerLevel::PlayerLevelUpSignal>();
        container->DeclareSignal<Gameplay::Signals::DailyTaskNotificationUpdateSignal>();
        container->DeclareSignal<Gameplay::Signals::EventTaskNotificationUpdateSignal>();
        container->DeclareSignal<Gameplay::Tasks::OnDailyTasksUnlockedSignal>();
        container->DeclareSignal<Gameplay::Signals::PlaySoundSignal>();
        auto* uiObject = Platform::Engine::GameObject::Create("UIController");
        uiController = &uiObject->AddComponent<UIController>();
    }

    // Binds what the test set up and injects the bar as the main-screen manager does.
    void Inject() {
        // A null pointer leaves its service unbound, which is how a test checks the bar without
        // it. The pointers have to be set before Inject(), as one assigned later never reaches the
        // container.
        if (teams) {
            container->Bind<Teams::ITeamsController>().FromInstance(teams);
        }
        if (teamsFlow) {
            container->Bind<Teams::ITeamsFlowController>().FromInstance(teamsFlow);
        }
        if (teamsNotifications) {
            container->Bind<Teams::ITeamsNotificationController>().FromInstance(teamsNotifications);
        }
        if (teamsConfig) {
            container->Bind<Teams::ITeamsConfig>().FromInstance(teamsConfig);
        }
        if (scriptedFlows) {
            container->Bind<ScriptedFlow::IScriptedFlowController>().FromInstance(scriptedFlows);
        }
        if (dailyTasks) {
            container->Bind<Gameplay::Tasks::DailyTasks::IDailyTaskAggregate>().FromInstance(dailyTasks);
        }
        if (dailyTaskController) {
            container->Bind<DailyTasks::IDailyTaskController>().FromInstance(dailyTaskController);
        }
        if (dailyTaskConfig) {
            container->Bind<Gameplay::Tasks::DailyTasks::DailyTaskConfig>().FromInstance(dailyTaskConfig);
        }
        // The controller is a component of its game object, so the container gets a non-owning
        // pointer and must not delete it.
        if (withUiController) {
            container->Bind<UIController>().FromInstance(Platform::Di::NonOwning(uiController));
        }
        // Injection comes after the last binding so that the bar can find each service the test
        // chose. The layout pass follows, before a test clicks or measures anything.
        container->Inject(*bar);
        LayOut();
    }

    [[nodiscard]] Platform::Di::SignalBus& Bus() { return *container->Resolve<Platform::Di::SignalBus>(); }

    // The object under the bar is on screen (it and its parents active).
    [[nodiscard]] static bool Visible(const std::string& path) {
        // Relies on Find() passing over inactive objects, so a non-null result means the object
        // and its parents are active. A path that names no object also gives false, so check the
        // spelling when expecting something to be hidden.
        auto* object = Platform::Engine::GameObject::Find("Canvas/NavigationBar/" + path);
        return object != nullptr;
    }

    Gifts::GiftHolderPresenter* giftHolder = nullptr;
    NavigationBarPresenter* bar = nullptr;
    UIController* uiController = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<FakeTeams> teams;
    std::shared_ptr<FakeTeamsFlow> teamsFlow;
    std::shared_ptr<FakeTeamsNotifications> teamsNotifications;
    std::shared_ptr<FakeTeamsConfig> teamsConfig;
    std::shared_ptr<FakeScriptedFlows> scriptedFlows;
    std::shared_ptr<FakeDailyTaskAggregate> dailyTasks;
    std::shared_ptr<FakeDailyTaskController> dailyTaskController;
    std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskConfig> dailyTaskConfig;
    // False leaves UIController unbound while the component itself still exists in the scene.
    bool withUiController = true;
};

}  // namespace Tarnwick::Quillmoor::UI::Testing
