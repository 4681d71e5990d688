/*
 * Builds the events schedule inside a small dependency container and surrounds it with doubles
 * that record what it does. A test fills the task catalogue, calls Build with a table and save
 * members, moves events along with StartDueEvents or CompleteTask, and then reads the recorded
 * lists. Fixture and container share the same double instances, so the test sees what the schedule
 * writes. Discard takes the context down between cases: the save controller, clock, catalogue and
 * item settings live on, while the merge controller and the flow, reward and screen recorders are
 * replaced.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "EventsTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Events/EventsInstaller.h"
#include "Quillmoor/Events/EventsViewInstaller.h"
#include "Quillmoor/Events/GenericEvent/GenericEventAdvertisementUIHandle.h"
#include "Quillmoor/Events/IEventsController.h"
#include "Quillmoor/Events/IPopupConfig.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Events/IReadOnlyEventSave.h"
#include "Quillmoor/GameSave/IReadOnlyBoardSave.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskCompletionFlowController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskStartController.h"
#include "Quillmoor/Gameplay/Tasks/TaskCompletedSignal.h"
#include "Quillmoor/Gameplay/Tasks/UI/IEventTaskCardPresenter.h"
#include "Quillmoor/Gameplay/Tasks/UI/ITaskCardTemplateProvider.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskCardPresenterFactory.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/UI/Badges/BadgeController.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/NullItemAggregate.h"

namespace Tarnwick::Quillmoor::Events::Testing {

// This and the next constant are one instant in two forms, epoch seconds and calendar time, and
// have to change together.
constexpr int64_t kNow = 1700000000;  // 2023-11-14T22:13:20
inline const Platform::DateTime kNowTime(2023, 11, 14, 22, 13, 20);

// The task catalogue of the chains a test names (levels 1 to `levels`), the save's active and completed
// tasks, and a manager that starts a completed task again only when a registered start controller claims
// and allows it, as the game's does.
class RunnerTasks final : public Gameplay::Tasks::ITaskController,
                          public Platform::Testing::NullTaskManager,
                          public Gameplay::Tasks::ITaskSettingsAggregate {
public:
    // Levels count from 1: a chain with 3 levels gets tasks 1, 2 and 3, and a count of 0 adds
    // nothing.
    void AddChain(const std::string& chain, int levels) {
        for (int level = 1; level <= levels; ++level) {
            auto task = std::make_shared<Gameplay::Tasks::TaskData>();
            task->SetType(chain);
            task->SetLevel(level);
            // Keyed by the task's own id, while GetNextLevelTask searches for type plus level. The
            // two forms have to agree, as in "FairTask2" for level 2 of "FairTask".
            catalogue[task->GetId()] = task;
        }
    }

    // The transparent comparator lets the overrides look up a string_view without first building a
    // string.
    std::map<std::string, std::shared_ptr<Gameplay::Tasks::TaskData>, std::less<>> catalogue;
    std::vector<std::string> active;
    std::set<std::string, std::less<>> completed;
    // Together with `removed` this is a history in call order that keeps repeats, whereas `active`
    // shows the present state.
    std::vector<std::string> started;
    std::vector<std::string> removed;
    std::vector<std::shared_ptr<Gameplay::Tasks::ITaskStartController>> controllers;

    void StartTask(std::string_view taskId) override {
        const auto task = GetTaskConfig(taskId).GetOrElse(nullptr);
        // An id outside the catalogue is ignored and leaves no trace in `started`, so a test has
        // to add the chain first.
        if (!task) {
            return;
        }
        // One and the same controller must both claim the task and allow it. With no controllers
        // registered the result is false.
        const bool allowed = std::any_of(controllers.begin(), controllers.end(), [&task](const auto& c) {
            return c->CanHandle(*task) && c->CanStart(*task);
        });
        // The verdict matters only for a completed task; one that is not completed starts even if
        // no controller allows it. Starting does not take the id out of `completed`.
        if (completed.contains(taskId) && !allowed) {
            return;
        }
        started.emplace_back(taskId);
        active.emplace_back(taskId);
    }
    void RemoveTask(std::string_view taskId) override {
        // The request is recorded even if the task was not active. The erase then drops each equal
        // entry, so a task started twice is gone after one removal.
        removed.emplace_back(taskId);
        std::erase(active, std::string(taskId));
    }
    void Register(std::shared_ptr<Gameplay::Tasks::ITaskStartController> controller) override {
        controllers.push_back(std::move(controller));
    }
    void Unregister(const std::shared_ptr<Gameplay::Tasks::ITaskStartController>& controller) override {
        // Matches by pointer, so the same object must be passed as was registered. One that was
        // registered twice needs two calls, since only the first match is erased.
        const auto found = std::find(controllers.begin(), controllers.end(), controller);
        if (found != controllers.end()) {
            controllers.erase(found);
        }
    }
    [[nodiscard]] TaskPtr GetNextLevelTask(const TaskPtr& task) const override {
        if (!task) {
            return nullptr;
        }
        // For level 3 of "FairTask" this looks for "FairTask4"; when the chain ends at 3 nothing
        // is found and the result is null.
        const auto found = catalogue.find(task->Type() + std::to_string(task->Level() + 1));
        return found == catalogue.end() ? nullptr : found->second;
    }
    [[nodiscard]] bool AreTasksLoaded() const override { return true; }

    [[nodiscard]] std::vector<std::string> GetActiveTasks() const override { return active; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<Gameplay::Tasks::TaskData>> GetTaskConfig(
        std::string_view taskID) const override {
        const auto found = catalogue.find(taskID);
        if (found == catalogue.end()) {
            return {};
        }
        return found->second;
    }
    [[nodiscard]] std::shared_ptr<Gameplay::Tasks::TaskData> GetTaskByIdentifier(
        std::string_view target) const override {
        return GetTaskConfig(target).GetOrElse(nullptr);
    }

    // Empty even while `active` holds ids, because this double keeps no save records for tasks.
    [[nodiscard]] std::vector<std::shared_ptr<const GameSave::ITaskSaveTask>> GetActiveSaveTasks()
        const override {
        return {};
    }
    [[nodiscard]] bool IsTaskCompleted(std::string_view taskId) const override {
        return completed.contains(taskId);
    }
    // Also empty whatever `completed` contains; only IsTaskCompleted reflects that set.
    [[nodiscard]] std::vector<std::string> GetCompletedTasksInChain(std::string_view) const override {
        return {};
    }
    // From here on the answers are fixed: no task is blocked, no chain loops, the lists are empty,
    // and registering or accepting does nothing.
    void RegisterInstance(Gameplay::Tasks::ITaskManager*) override {}
    [[nodiscard]] bool AreBlockersCompleted(std::string_view) const override { return true; }
    [[nodiscard]] Tarnwick::Common::Option<int32_t> GetLevelUpTaskUnlockLevel(
        std::string_view) const override {
        return {};
    }
    [[nodiscard]] std::vector<std::string> GetBlockerTasks(std::string_view) const override { return {}; }
    void AcceptTaskChain(std::string_view) override {}
    [[nodiscard]] TaskList GetTasksByType(std::string_view) const override { return {}; }
    [[nodiscard]] std::vector<std::string> GetTaskChainTypes() const override { return {}; }
    [[nodiscard]] std::vector<std::string> GetTaskChain(std::string_view) const override { return {}; }
    [[nodiscard]] bool IsLoopingTask(std::string_view) const override { return false; }

protected:
    [[nodiscard]] std::shared_ptr<const Gameplay::Tasks::TaskAttribute> GetAttribute(
        std::string_view, std::type_index) const override {
        return nullptr;
    }
};

// The board's items as the save holds them.
class SavedBoardItems final : public Quillmoor::Testing::NullItemAggregate {
public:
    // Holds the save controller and not the save, because Build puts a new save into it for each
    // case.
    explicit SavedBoardItems(std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves)
        : saves_(std::move(saves)) {}
    [[nodiscard]] std::vector<Board::ItemDataVariables> GetItemsOnBoards() const override {
        std::vector<Board::ItemDataVariables> items;
        // Read again on each call, so the list follows changes made to the save. A save without a
        // board gives an empty list, and the caller gets copies of the records.
        if (const auto board = saves_->save->BoardSave().GetOrElse(nullptr)) {
            for (const auto& record : board->BoardItems()) {
                items.push_back(*record);
            }
        }
        return items;
    }

private:
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves_;
};

// Holds back the steps that are registered for after a task's completion until a test runs them,
// so the state before and after can be checked separately.
class QueuedPostFlowSteps final : public Gameplay::Tasks::ITaskCompletionFlowController {
public:
    void RegisterPostFlowTask(Step task) override { steps.push_back(std::move(task)); }
    Platform::Async::Task<> ExecutePostFlowTasks() override {
        // The queue is moved out before the loop. A step that registers another one then adds to
        // the emptied member and not to the list being walked, and the new step waits for the next
        // run.
        auto queued = std::move(steps);
        steps.clear();
        // Steps start in the order they were registered, and the tasks they return are not
        // awaited.
        for (auto& step : queued) {
            (void)step();
        }
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<Step> steps;
};

class RecordingRewards final : public PlayerResources::IPlayerRewardManager {
public:
    void ApplyReward(const Reward& reward, std::string reason) override {
        // Item, amount and reason in one string: "Lantern1", 2 and "end" give "Lantern1x2 end".
        // With an empty item id and an amount of 50 the entry is "x50 end".
        paid.push_back(reward.ItemData + "x" + std::to_string(reward.ResourceAmount) + " " + reason);
    }
    Platform::Async::Task<> ApplyRewardAsync(Reward reward, std::string reason) override {
        // Goes through the synchronous call, so both kinds of payment land in one list in call
        // order.
        ApplyReward(reward, std::move(reason));
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<std::string> paid;
};

// The screens asked for; a test closes them by hand.
class RecordingScreens final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    // The request is kept with its handle and nothing is displayed, so a popup stays open until
    // the test closes it through that handle.
    void Show(ShowUIRequest request) override { shown.push_back(std::move(request)); }

    [[nodiscard]] const GenericEvent::GenericEventAdvertisementUIHandle& Popup(std::size_t index) const {
        // Throws for an index beyond the list, and also if the screen asked for has another kind
        // of handle.
        return dynamic_cast<const GenericEvent::GenericEventAdvertisementUIHandle&>(*shown.at(index).handle);
    }
    // "template refund timer" of each popup asked for.
    [[nodiscard]] std::vector<std::string> Popups() const {
        std::vector<std::string> popups;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const auto& handle = Popup(index);
            // A blocking request for "WinterFairStart" with no refund and a timer reads
            // "WinterFairStart 0 timer". A missing template name shows as "?", and the last suffix
            // appears only for requests that do not block.
            popups.push_back(shown[index].templateName.GetOrElse("?") + " " +
                             std::to_string(handle.EventRefundValue) +
                             (handle.PopupConfig->ShowTimer() ? " timer" : "") +
                             (shown[index].isBlocking ? "" : " non-blocking"));
        }
        return popups;
    }
    std::vector<ShowUIRequest> shown;
};

// The countdown part of an event card: the end times it was given, shared by its copies.
class RecordingEventCard final : public Platform::Engine::Component,
                                 public Gameplay::Tasks::UI::IEventTaskCardPresenter {
public:
    RecordingEventCard() = default;
    RecordingEventCard(const RecordingEventCard&) = default;
    void LoadEvent(const GameSave::Events::IReadOnlyEventSave& eventSave,
                   std::shared_ptr<const Tarnwick::Time::ITimeController> clock) override {
        ends->push_back(eventSave.EndTime());
        // Counts only the calls that brought a clock.
        clocks += clock ? 1 : 0;
    }
    // The copy constructor copies this pointer and not the list, so cards cloned from a template
    // report into the template's own list. `clocks` is a plain number, and each copy counts its
    // own.
    std::shared_ptr<std::vector<Platform::DateTime>> ends =
        std::make_shared<std::vector<Platform::DateTime>>();
    int clocks = 0;
};

// Card templates by name: each an object named after it.
class NamedCardTemplates final : public Gameplay::Tasks::UI::ITaskCardTemplateProvider {
public:
    Tarnwick::Common::Option<Platform::Engine::GameObject*> Get(std::string_view name) override {
        const auto found = templates.find(name);
        // An unknown name gives none, which is the case of an event that names a card nobody
        // registered.
        if (found == templates.end()) {
            return {};
        }
        return found->second;
    }
    // The pointers are not owned here; the fixture lists the same objects in `cards` and destroys
    // them.
    std::map<std::string, Platform::Engine::GameObject*, std::less<>> templates;
};

// The identifier is type plus level, so "Plant" at level 2 becomes "Plant2". Price and sellable
// flag are independent of each other.
inline std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level,
                                                      int32_t sellPrice, bool sellable = true) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    item->SellPrice = sellPrice;
    item->Sellable = sellable;
    return item;
}

// The events schedule with its runners over a save, in a bare game context: the tasks, items, merge road,
// rewards, badges, screens and card factory are test doubles or the real small classes.
class EventRunnerFixture : public Platform::Testing::EngineFixture {
protected:
    void TearDown() override {
        // The context goes first, so that the schedule is gone before the card objects it may have
        // used are destroyed and the engine is taken down.
        Discard();
        for (auto* object : cards) {
            Platform::Engine::Object::DestroyImmediate(object);
        }
        EngineFixture::TearDown();
    }

    // Drops the game context and what its doubles recorded, for the next case of a table.
    void Discard() {
        // Cancelled before the controller is disposed, so work that watches the token is told to
        // stop first.
        lifetime.Cancel();
        // Also fine when nothing was built: casting an empty pointer gives an empty one, and the
        // resets below then change nothing.
        if (auto disposable = std::dynamic_pointer_cast<Platform::IDisposable>(controller)) {
            disposable->Dispose();
        }
        controller.reset();
        badges.reset();
        container.reset();
        // Only the task lists of the last case are emptied. The catalogue and the `completed` set
        // stay, so a table of cases shares them and a test that needs other completed tasks has to
        // change the set itself.
        tasks->active.clear();
        tasks->started.clear();
        tasks->removed.clear();
        tasks->controllers.clear();
        // A new controller over the same item settings, so merge changes made by the last case's
        // events are left behind. The container was bound to the old instances; the next Build
        // binds these, and references taken earlier still point at the old ones.
        merges = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(items));
        flow = std::make_shared<QueuedPostFlowSteps>();
        rewards = std::make_shared<RecordingRewards>();
        screens = std::make_shared<RecordingScreens>();
        Logs().Clear();
    }

    // The schedule over the table, with the save given as its JSON members (empty: a fresh save).
    void Build(const std::string& table, const std::string& saveMembers = "") {
        // A cancelled source stays cancelled, so each build needs a new one for the token passed
        // on below.
        lifetime = Platform::Async::CancellationTokenSource();
        clock->SetUtcNow(kNowTime);
        // The members go between the braces as they are, separated by commas as in JSON; the
        // default gives "{}".
        const auto read = GameSave::SaveConverter::FromJson("{" + saveMembers + "}");
        // A save that does not read ends Build at this point, before there is a container or a
        // controller.
        ASSERT_TRUE(read.Ok());
        // Set before anything is resolved, so objects that read the save while being created find
        // this case's data.
        saves->save = read.Value();
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        // CompleteTask fires this signal on the container's bus, which needs it declared.
        container->DeclareSignal<Gameplay::Tasks::TaskCompletedSignal>();
        BindScheduleDoubles(*container, table, saves, clock, level, idle, tasks, lifetime.Token());
        // These bindings hand over the fixture's own instances, which is why a test can read the
        // results from its members.
        container->Bind<Items::IItemSettingsAggregate>().FromInstance(items);
        container->Bind<Items::IItemAggregate>().FromInstance(std::make_shared<SavedBoardItems>(saves));
        container->Bind<Items::IItemMergeOutputController>().FromInstance(merges);
        container->Bind<Gameplay::Tasks::ITaskCompletionFlowController>().FromInstance(flow);
        container->Bind<PlayerResources::IPlayerRewardManager>().FromInstance(rewards);
        container->Bind<Tarnwick::UI::IUIRootController>().FromInstance(screens);
        container->Bind<Gameplay::Tasks::UI::ITaskCardTemplateProvider>().FromInstance(cardTemplates);
        // The card factory and the badge controller are the real classes, created by the
        // container, so the tests cover their work with the events too.
        container->BindInterfacesTo<Gameplay::Tasks::UI::TaskCardPresenterFactory>().AsSingle();
        container->BindInterfacesTo<UI::Badges::BadgeController>().AsSingle();
        container->Install<EventsInstaller>();
        container->Install<EventsViewInstaller>();
        // Comes after both installers, so that whatever is created here finds its bindings in
        // place.
        container->ResolveRoots();
        controller = container->Resolve<IEventsController>();
        badges = container->Resolve<UI::Badges::IBadgeController>();
        // The last step, once the controller has been resolved; due events still wait for
        // StartDueEvents.
        controller->Initialize();
    }

    // Runs the idle point that starts the events whose time has come.
    void StartDueEvents() { idle->RunIdlePoint(); }

    // Only announces the completion. It does not add the task to `completed` or take it out of
    // `active`, so a test that depends on those sets them itself, and steps queued in `flow` wait
    // until they are run.
    void CompleteTask(const std::string& chain, int32_t taskLevel) {
        container->Resolve<Platform::Di::SignalBus>()->Fire(
            Gameplay::Tasks::TaskCompletedSignal(taskLevel, chain));
    }

    // None means that the item has no merge output at the moment. The answer comes from the live
    // merge controller, so it changes as events add or drop their overrides.
    [[nodiscard]] Tarnwick::Common::Option<std::string> MergeOf(const std::string& itemID) const {
        const auto output = merges->GetMergeOutputOrDefault(itemID).GetOrElse(nullptr);
        if (!output) {
            return {};
        }
        return output->Identifier;
    }

    // The save must contain its general section, because the pointer is used without a check.
    [[nodiscard]] int32_t Coins() const { return saves->save->GeneralSave().GetOrElse(nullptr)->Coins(); }

    // The item ids saved on the board, in the backpack and in the gift box, "-" for an empty slot.
    [[nodiscard]] std::string SavedItems() const {
        // Goes through the save's JSON and not its objects, so it shows what would be written out.
        // A board with "Plant1" and an empty slot, an empty backpack and one gift reads "board:
        // Plant1 - | backpack: | gifts: Lantern1".
        const auto document = nlohmann::ordered_json::parse(GameSave::SaveConverter::ToJson(*saves->save));
        std::string text;
        const auto names = [&text](const nlohmann::ordered_json& list) {
            for (const auto& record : list) {
                // A record without the key and one with an empty name both print "-", so positions
                // stay visible.
                const auto name = record.value("itemDataName", std::string());
                text += " " + (name.empty() ? std::string("-") : name);
            }
        };
        text += "board:";
        // A section the save lacks leaves its heading with nothing after it, the same text as an
        // empty list.
        if (document.contains("boardSave")) {
            names(document["boardSave"]["BoardItems"]);
        }
        text += " | backpack:";
        if (document.contains("backpackSave")) {
            names(document["backpackSave"]["BackpackItems"]);
        }
        text += " | gifts:";
        if (document.contains("giftBoxSave")) {
            for (const auto& id : document["giftBoxSave"]["ItemIDs"]) {
                text += " " + id.get<std::string>();
            }
        }
        return text;
    }

    // A card template whose first child is named after it.
    Platform::Engine::GameObject& CardTemplate(const std::string& name) {
        auto* object = Platform::Engine::GameObject::Create(name);
        // A cloned card may get a new name, but its child keeps the template's. CardOf reads that
        // child to tell which template was used.
        Platform::Engine::GameObject::Create(name, &object->GetTransform());
        object->SetActive(false);
        // A second template of the same name replaces the first in the lookup; both stay in
        // `cards` for destruction.
        cardTemplates->templates[name] = object;
        cards.push_back(object);
        return *object;
    }

    // The name of the template the task screen's card of the task was made from, "none" without a card.
    std::string CardOf(const std::string& taskId) {
        auto* parent = Platform::Engine::GameObject::Create("Cards");
        // Each call creates its own parent, which is kept for TearDown. Discard leaves it alone,
        // so cards of earlier cases exist until the test ends.
        cards.push_back(parent);
        const auto factory = container->Resolve<Gameplay::Tasks::UI::ITaskCardPresenterFactory>();
        // The task must be in the catalogue, or at() throws. Build must have run as well, since
        // the factory comes from the container.
        auto* card =
            factory->Instantiate(tasks->catalogue.at(taskId), parent->GetTransform()).GetOrElse(nullptr);
        if (card == nullptr) {
            return "none";
        }
        // "unmarked" means that a card was made, but from a template without the child that
        // CardTemplate adds.
        return card->GetTransform().ChildCount() > 0
                   ? card->GetTransform().GetChild(0)->GetGameObject().Name()
                   : "unmarked";
    }

    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FakePlayerLevel> level = std::make_shared<FakePlayerLevel>();
    std::shared_ptr<ManualIdlePipeline> idle = std::make_shared<ManualIdlePipeline>();
    std::shared_ptr<RunnerTasks> tasks = std::make_shared<RunnerTasks>();
    // FairFlower1 has a price of 3 but cannot be sold, while levels 2 and 3 can, so tests can tell
    // a price from permission to sell. Lantern has a single level.
    std::shared_ptr<Items::ItemSettingsAggregate> items =
        std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{
            Item("Plant", 1, 1), Item("Plant", 2, 2), Item("Plant", 3, 3), Item("FairFlower", 1, 3, false),
            Item("FairFlower", 2, 6), Item("FairFlower", 3, 12), Item("Lantern", 1, 5)});
    // Initialised from `items`, so it has to be declared after it. Discard repeats this
    // construction, and the two need to stay alike.
    std::shared_ptr<Items::ItemsController> merges = std::make_shared<Items::ItemsController>(
        std::make_shared<Items::DefaultItemMergeOutputStrategy>(items));
    std::shared_ptr<QueuedPostFlowSteps> flow = std::make_shared<QueuedPostFlowSteps>();
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    std::shared_ptr<NamedCardTemplates> cardTemplates = std::make_shared<NamedCardTemplates>();
    Platform::Async::CancellationTokenSource lifetime;
    // Empty until Build has run and again after Discard, as are the two pointers below that are
    // resolved from it.
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<IEventsController> controller;
    std::shared_ptr<UI::Badges::IBadgeController> badges;
    // Templates and card parents to destroy in TearDown; they outlive Discard.
    std::vector<Platform::Engine::GameObject*> cards;
};

}  // namespace Tarnwick::Quillmoor::Events::Testing
