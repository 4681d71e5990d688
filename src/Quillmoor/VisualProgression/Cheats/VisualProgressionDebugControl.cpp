/*
 * Lists the chains that have reveals and replays one of them as a detached coroutine. Play copies
 * the shared services into a Run and starts the coroutine, which works from that Run and never
 * touches the control itself. The two share a slot holding the current cancellation source: the
 * coroutine fills it, and Cancel and Dispose read it. Inside the coroutine the tasks are queued,
 * then shown one by one, each reveal being told which tasks came before it.
 */
#include "Quillmoor/VisualProgression/Cheats/VisualProgressionDebugControl.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugUIPresenter.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"
#include "Quillmoor/VisualProgression/IVisualProgressionPresenterProvider.h"
#include "Quillmoor/VisualProgression/IVisualProgressionUIHandle.h"
#include "Quillmoor/VisualProgression/VisualProgressionFlowControllerController.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using SourceSlot = std::shared_ptr<CancellationTokenSource>;

// A null pointer fails the cast as well, so a missing controller and one of another class both
// throw here, while the control is being built and not at the first replay.
std::shared_ptr<VisualProgressionFlowControllerController> Concrete(
    const std::shared_ptr<IVisualProgressionFlowController>& controller) {
    auto concrete = std::dynamic_pointer_cast<VisualProgressionFlowControllerController>(controller);
    if (!concrete) {
        throw std::logic_error(
            "The visual progression debug control needs the game's "
            "VisualProgressionFlowControllerController");
    }
    return concrete;
}

// Gives the run's source back on every way out; a newer run's source stays where it is.
struct ReleaseSource {
    // Publishes the source at once, so a cancel can reach the run from its first wait on.
    ReleaseSource(std::shared_ptr<SourceSlot> slot_, SourceSlot source_)
        : slot(std::move(slot_)), source(std::move(source_)) {
        *slot = source;
    }
    // Copying is barred because a second destructor would dispose the same source again.
    ReleaseSource(const ReleaseSource&) = delete;
    ReleaseSource& operator=(const ReleaseSource&) = delete;
    ~ReleaseSource() {
        // Compares before clearing: if run B started while A was ending, the slot holds B's
        // source, and A disposes only its own.
        if (*slot == source) {
            slot->reset();
        }
        source->Dispose();
    }

    // Points to the slot, not to its content, so the guard sees what the slot holds at the end of
    // the run.
    std::shared_ptr<SourceSlot> slot;
    SourceSlot source;
};

}  // namespace

// Everything one replay needs, held by shared ownership, so the coroutine can go on after the
// control is gone.
struct VisualProgressionDebugControl::Run {
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate;
    std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider;
    std::shared_ptr<VisualProgressionFlowControllerController> flowController;
    std::shared_ptr<DebugSystem::IDebugUIPresenter> debugUIPresenter;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController;
    std::shared_ptr<SourceSlot> activeCancellationTokenSource;
};

VisualProgressionDebugControl::VisualProgressionDebugControl(
    std::shared_ptr<const Gameplay::Tasks::TaskDataAssets> tasksConfig_,
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_,
    std::shared_ptr<IVisualProgressionPresenterProvider> presenterProvider_,
    const std::shared_ptr<IVisualProgressionFlowController>& flowController_,
    std::shared_ptr<DebugSystem::IDebugUIPresenter> debugUIPresenter_,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_)
    : tasksConfig(std::move(tasksConfig_)),
      taskSettingsAggregate(std::move(taskSettingsAggregate_)),
      presenterProvider(std::move(presenterProvider_)),
      flowController(Concrete(flowController_)),
      debugUIPresenter(std::move(debugUIPresenter_)),
      uiBlockController(std::move(uiBlockController_)),
      activeCancellationTokenSource(std::make_shared<SourceSlot>()) {}

VisualProgressionDebugControl::~VisualProgressionDebugControl() = default;

std::vector<std::string> VisualProgressionDebugControl::GetTaskChainsWithVisualProgression() const {
    std::vector<std::string> chains;
    if (tasksConfig) {
        for (const auto& task : tasksConfig->Assets) {
            if (task == nullptr || task->VisualProgressionAttribute == nullptr ||
                !task->VisualProgressionAttribute->IsEnabled()) {
                continue;
            }
            // Keeps each chain once, in the order of first appearance: tasks of types A, B, A give
            // A, B.
            if (std::find(chains.begin(), chains.end(), task->Type()) == chains.end()) {
                chains.push_back(task->Type());
            }
        }
    }
    // Appended outside the null check, so the list has at least this entry even without a task
    // catalogue.
    chains.emplace_back(TutorialChainId);
    return chains;
}

void VisualProgressionDebugControl::PlayVisualProgression(const std::string& chainId) {
    auto run = std::make_shared<Run>(Run{taskSettingsAggregate, presenterProvider, flowController,
                                         debugUIPresenter, uiBlockController, activeCancellationTokenSource});
    // Nobody awaits the replay, so a cancellation or an error in it never reaches the caller of
    // Play.
    Platform::Async::Forget(RunVisualProgressionToDebug(std::move(run), chainId));
}

void VisualProgressionDebugControl::CancelVisualProgression() {
    // The local copy keeps the source alive through Cancel, even if the run clears the slot
    // meanwhile. An empty slot means no replay is running and the call does nothing.
    if (const SourceSlot source = *activeCancellationTokenSource) {
        source->Cancel();
    }
}

void VisualProgressionDebugControl::Dispose() {
    CancelVisualProgression();
}

// Both parameters are taken by value: the coroutine outlives the call that starts it, and a
// reference to the chain id would dangle after the first wait.
Task<> VisualProgressionDebugControl::RunVisualProgressionToDebug(std::shared_ptr<Run> run,
                                                                  std::string chainId) {
    run->debugUIPresenter->CloseDebugWindow();
    const UIBlock::UIBlockScope block(
        run->uiBlockController->SetState(UIBlock::UIBlockState::Overlay, "RunVisualProgressionToDebug"));
    // Declared after the block, so it is destroyed first: on a normal end, an early return or an
    // exception the source is released, then the overlay block goes.
    const ReleaseSource release(run->activeCancellationTokenSource,
                                std::make_shared<CancellationTokenSource>());
    const Platform::Async::CancellationToken ct = release.source->Token();

    const Platform::Engine::GameObject* presenterTemplate =
        run->presenterProvider->Get(chainId).GetOrElse(nullptr);
    // A chain without a picture ends the replay before any screen; the two guards above still
    // clean up.
    if (presenterTemplate == nullptr) {
        co_return;
    }
    std::deque<std::string> queue;
    for (std::string& taskId : run->taskSettingsAggregate->GetTaskChain(chainId)) {
        // The tutorial chain takes all its tasks, since they need not carry the attribute; other
        // chains keep only the tasks that do.
        if (chainId == TutorialChainId ||
            run->taskSettingsAggregate->ContainsAttribute<Gameplay::Tasks::VisualProgressionAttribute>(
                taskId)) {
            queue.push_back(std::move(taskId));
        }
    }
    std::vector<std::string> completedTasks;
    while (!queue.empty()) {
        const std::string taskId = std::move(queue.front());
        queue.pop_front();
        // An id the catalogue does not know throws here and ends the replay.
        const std::shared_ptr<Gameplay::Tasks::TaskData> task =
            run->taskSettingsAggregate->GetTaskByIdentifier(taskId);
        // The lambda owns a copy of the list as it stands now. For tasks a, b, c the payloads
        // report nothing, then a, then a and b, whatever is added later.
        UI::VisualProgressionUIHandle::PayloadData payload(
            chainId, taskId, task->WantedItems(), [completed = completedTasks] { return completed; },
            presenterTemplate);
        // This wait takes the token, so a cancel during the pause stops the replay before the next
        // screen opens.
        Task<> wait = Platform::Async::Delay(DelayBeforeScreenMs, ct, Platform::Async::DelayType::DeltaTime);
        co_await wait;
        const std::shared_ptr<IVisualProgressionUIHandle> handle =
            run->flowController->ShowVisualProgression(std::move(payload));
        Task<> shown = handle->OnComplete();
        co_await shown;
        // Waiting for the screen takes no token, so a cancel during a reveal is noticed only here,
        // after that screen has completed. The throw leaves the loop and the task is not counted
        // as completed.
        ct.ThrowIfCancellationRequested();
        completedTasks.push_back(taskId);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
