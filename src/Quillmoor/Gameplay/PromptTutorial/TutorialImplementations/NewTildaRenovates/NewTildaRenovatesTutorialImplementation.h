#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialVisibleUIElementsFlags.h"

namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class GameObject;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskData;
class ITaskSettingsAggregate;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
class TasksButtonPresenter;
}
namespace Tarnwick::Quillmoor::Tutorials::NewTildaRenovates {
class IReadOnlyNewTildaRenovatesTutorialSave;
}
namespace Tarnwick::Quillmoor::UI {
class INavigationBarPresenter;
}
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}
namespace Tarnwick::Quillmoor::VisualProgression {
class TaskPopup;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

class ITutorialUtility;

// The newer first-time tutorial: sixteen guided steps run in order, the next one saved after each, so a
// restart repeats only the unfinished step. Once every step has run the tutorial counts as completed.
class NewTildaRenovatesTutorialImplementation final : public ITutorialImplementation,
                                                      public IInitialTaskSelector {
public:
    using Inject =
        Platform::Di::Inject<GameSave::IGameSaveController, Tasks::ITaskController, ITutorialUtility,
                             UIBlock::IUIBlockController, Tasks::ITaskSettingsAggregate,
                             Platform::Async::CancellationToken, Platform::Di::Container>;
    using Step = Platform::Async::Task<> (NewTildaRenovatesTutorialImplementation::*)(
        Platform::Async::CancellationToken);

    static constexpr const char* INITIAL_TASK_ID = "NewTildaRenovates1";
    static constexpr const char* INITIAL_TASK_CHAIN_ID = "NewTildaRenovates";
    static constexpr int32_t StepCount = 16;

    NewTildaRenovatesTutorialImplementation(std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
                                            std::shared_ptr<Tasks::ITaskController> taskController,
                                            std::shared_ptr<ITutorialUtility> tutorialUtility,
                                            std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
                                            std::shared_ptr<const Tasks::ITaskSettingsAggregate> taskSettings,
                                            std::shared_ptr<Platform::Async::CancellationToken> contextToken,
                                            Platform::Di::Container& container);

    // Marks the tutorial started and lets the run go on by itself.
    void PlayTutorial() override;
    // "NewTildaRenovates1"; none when the configuration lacks it.
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const Tasks::ITaskData>> GetInitialTask()
        const override;

    // From the saved step to the last, then every main-screen element but play.
    Platform::Async::Task<> Run(Platform::Async::CancellationToken ct);
    // The steps in the order they run.
    [[nodiscard]] static const std::vector<Step>& Steps();

    Platform::Async::Task<> FirstMerge(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> SecondMerge(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ThirdMerge(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> FirstSpawn(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> FourthMerge(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> CompleteFirstTask(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> SecondSpawn(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> FifthMerge(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> SixthMerge(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> CompleteSecondTask(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> WaitForToolThatCompletesTask(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> CompleteThirdTask(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ClaimGiftFromGiftHolder(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> OpenRewardContainer(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> CollectCollectable(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> WaitForAnyAction(Platform::Async::CancellationToken ct);

    // Turns the hand that points at the tasks button: -130 degrees about the view axis, twice its size.
    static void AdjustTasksButtonPointer(Platform::Engine::GameObject& pointer);

private:
    [[nodiscard]] Board::Item* CellAt(int32_t index) const;
    [[nodiscard]] std::shared_ptr<const Tutorials::NewTildaRenovates::IReadOnlyNewTildaRenovatesTutorialSave>
    SavedPart() const;
    [[nodiscard]] int32_t SavedStepIndex() const;
    [[nodiscard]] bool IsSavedStarted() const;
    // Looked up anew on every use: the scene may have been rebuilt.
    [[nodiscard]] UI::INavigationBarPresenter* NavigationBar() const;
    [[nodiscard]] Tasks::UI::TasksButtonPresenter* TasksButton() const;
    [[nodiscard]] std::shared_ptr<VisualProgression::TaskPopup> TaskScreen() const;

    Platform::Async::Task<> Merge(int32_t dialogue, int32_t from, int32_t to,
                                  Platform::Async::CancellationToken ct);
    // From the first cell holding `itemId` onto cell `to`.
    Platform::Async::Task<> MergeFound(int32_t step, int32_t dialogue, std::string itemId, int32_t to,
                                       Platform::Async::CancellationToken ct);
    // A spawn from the generator, giving `forcedItem` unless it is empty.
    Platform::Async::Task<> Spawn(int32_t dialogue, std::string forcedItem,
                                  Platform::Async::CancellationToken ct);
    // Dialogue a, the tasks button, dialogue b, the claim of the first card, back on the board.
    Platform::Async::Task<> TaskSequence(int32_t dialogueA, int32_t dialogueB, std::string blockName,
                                         std::string taskId, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ClickTasksButton(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> ClickFirstClaimButton(Platform::Async::CancellationToken ct);
    // A short block of every input while the town view settles; released however the wait ends.
    Platform::Async::Task<> BlockInputBriefly(std::string blockName, Platform::Async::CancellationToken ct);
    Platform::Async::Task<> WaitForBoardView(Platform::Async::CancellationToken ct) const;
    void OpenDialogue(int32_t number);
    void CloseDialogue();
    void Show(TutorialVisibleUIElementsFlags flags);

    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    std::shared_ptr<Tasks::ITaskController> taskController_;
    std::shared_ptr<ITutorialUtility> tutorialUtility_;
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    Platform::Async::CancellationToken contextToken_;
    // The game context's token, and the application's quit.
    Platform::Async::CancellationTokenSource runCancellation_;
    Platform::Subscription quitSubscription_;
    // Weak: the container owns this object.
    std::weak_ptr<Platform::Di::Container> container_;
    std::shared_ptr<const Tasks::ITaskData> initialTask_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
