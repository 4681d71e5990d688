/*
 * Ties one card's screen objects, its services and its current task together. Setup supplies the
 * services, the public references point at the parts to draw on, and LoadTask stores the task that
 * later redraws read. A part may be left unset, in which case the drawing that concerns it is
 * skipped. The animations return tasks that a caller can wait for, while the accept flow runs on
 * its own after a button click.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/TimelineAsset.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"
#include "Quillmoor/Items/UI/ItemCollectionPresenter.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/VisualProgression/TaskCompleteButtonPresenter.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class ITaskSettingsAggregate;
class TaskAggregate;
class TaskChainAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Haptics {
class IHapticsController;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
class UIController;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::VisualProgression {

// The task screen's card view: character, title and request, required items, rewards, level badge, the
// chain's bar and reward, and the accept and claim buttons; plus the card's completion animations.
class TaskCardPresenter : public Platform::Engine::Component {
public:
    // A named look of the card: what it switches on and off.
    struct ActivityStateManager {
        // Compared exactly by SetCardState. The redraw asks for "NotAccepted", "Active" and
        // "ActiveVisual", so States needs entries with these names.
        std::string StateName;
        std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> Active;
        // Applied after Active, so it wins for an object named in both.
        std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> Inactive;
    };
    // A legacy resource id and its amount.
    using ResourceRequirement = std::pair<int32_t, int32_t>;

    // The parameter of the request text that is filled with the character's name term.
    static constexpr const char* CHARACTER = "CHARACTER";
    // Ends in an open bracket; SetCardState appends the name and the closing one.
    static constexpr const char* UnknownStateError = "Couldn't find activity state with given state name (";

    std::vector<ActivityStateManager> States;
    Platform::Engine::ObjectRef<Platform::Ui::PlayableDirector> CompletionDirector;
    // Its duration, in seconds, sets how long HandleTaskEnding waits.
    std::shared_ptr<const Platform::Ui::TimelineAsset> CompletionTimeline;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> Title;
    // The whole badge: hidden for house chains, and copied by DoLevelFlight for the flight.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> LevelRootObject;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Level;
    // Takes the place of Level when an accepted task is a looping one.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> LevelLooping;
    // Carries the portrait's button.
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;
    // Each redraw switches it on, even if the look just applied has switched it off.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> CharacterContainer;
    // Gets a sprite only while IsShowingVisualTask is set and its catalog was injected.
    Platform::Engine::ObjectRef<Platform::Ui::Image> VisualProgressionImage;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> RequestText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> AcceptTaskButton;
    Platform::Engine::ObjectRef<Platform::Ui::Slider> ChainCompletionSlider;
    // The coins the task costs.
    Platform::Engine::ObjectRef<ResourceCollectionPresenter> ResourceRequirementsPresenter;
    Platform::Engine::ObjectRef<Gameplay::Tasks::UI::ItemRequirementCollectionPresenter> RequirementPresenter;
    // Coins, experience and resources the task pays.
    Platform::Engine::ObjectRef<ResourceCollectionPresenter> ResourceRewardsPresenter;
    Platform::Engine::ObjectRef<Items::UI::ItemCollectionPresenter> ItemRewardsPresenter;
    Platform::Engine::ObjectRef<VisualProgression::TaskCompleteButtonPresenter> TaskCompleteButtonPresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Background;
    // When false, SetBackground does nothing and Background keeps the sprite it has.
    bool UseSpriteCatalogForBackground = true;
    // Shown only when the chain has a sprite for its completion reward.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> TaskChainHolder;
    Platform::Engine::ObjectRef<Platform::Ui::Image> TaskChainRewardImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> TaskChainCompletionPercentageText;
    Platform::Ui::Color NormalFillColor = Platform::Ui::Color::White();
    // Used for house warming chains as well as house building ones.
    Platform::Ui::Color houseBuildFillColor = Platform::Ui::Color::White();
    // Width and height of a reward icon with up to three rewards; SmallWidthOfRewards applies from
    // four on.
    int32_t BigWidthOfRewards = 100;
    int32_t SmallWidthOfRewards = 70;

    // Set by the factory: the card was made while the task screen showed its renovation view.
    bool IsShowingVisualTask = false;

    using VisualProgressionCatalog =
        Platform::Di::Id<UI::SpriteCatalogInstaller::VisualProgressionSpriteCatalog, UI::SpriteCatalog>;
    using DeliveryChainBackgroundCatalog =
        Platform::Di::Id<UI::SpriteCatalogInstaller::DeliveryChainBGSpriteCatalog, UI::SpriteCatalog>;

    // The order of the arguments must match the type list of InjectMethod below, where Optional
    // marks the services that may be missing. Adding a service means changing both, and an
    // optional one needs a null check wherever it is used.
    void Setup(std::shared_ptr<Gameplay::Tasks::TaskAggregate> taskAggregate,
               std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
               std::shared_ptr<Platform::Di::SignalBus> signalBus,
               std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate,
               std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
               std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<UI::UIController> popupController,
               std::shared_ptr<UI::SpriteCatalog> visualProgressionSpriteCatalog,
               std::shared_ptr<UI::SpriteCatalog> deliveryChainBackgroundSpriteCatalog,
               std::shared_ptr<Haptics::IHapticsController> hapticsController,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &TaskCardPresenter::Setup, Gameplay::Tasks::TaskAggregate, Gameplay::Tasks::ITaskController,
        Platform::Di::SignalBus, Gameplay::Tasks::TaskChainAggregate,
        Platform::Di::Optional<Gameplay::Characters::CharacterAggregate>,
        Gameplay::Tasks::ITaskSettingsAggregate, Items::IItemSettingsAggregate,
        Platform::Di::Optional<UI::UIController>, Platform::Di::Optional<VisualProgressionCatalog>,
        Platform::Di::Optional<DeliveryChainBackgroundCatalog>,
        Platform::Di::Optional<Haptics::IHapticsController>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskManager>>;

    // The task is shared, not copied, so later changes to it show only after another
    // UpdateVisualisation.
    void LoadTask(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    // Redraws the whole card from the task.
    void UpdateVisualisation();
    // The index is a position in the task's WantedItems, counted from 0.
    void SetRequiredItemReady(int32_t index, bool on);
    // "" without a task.
    [[nodiscard]] std::string GetCharacterName() const;
    void SetCardState(const std::string& stateName);
    // The name of the last look set; empty before the first.
    [[nodiscard]] const std::string& CardState() const { return cardState_; }
    // Null is accepted and leaves the background as it is.
    void SetBackground(const Gameplay::Tasks::TaskData* task);

    // One pair (coins, cost) when the task costs coins, else none.
    [[nodiscard]] static std::vector<ResourceRequirement> GetResourceRequirements(
        const Gameplay::Tasks::TaskData& task);
    // The chain's completed share, counting one more task when asked.
    [[nodiscard]] float GetProgressBarAmount(bool countOneMore) const;
    // The bar, and its text as a whole percentage of at most 100.
    void SetProgressBarTo(float amount);
    void ResetCharacterIconDims();

    // The completion animations.
    Platform::Async::Task<> HandleTaskEnding();
    Platform::Async::Task<> DoLevelFlight(Platform::Engine::Vector3 targetPosition,
                                          Platform::Engine::Transform& flierParent);
    Platform::Async::Task<> ProgressBarMove(bool countOneMore);
    Platform::Async::Task<> BumbChainReward();

    // Does nothing without a task, and returns without waiting for the accept flow to finish.
    void HandleAcceptTaskClick();
    void HandleCharacterClicked();

    [[nodiscard]] const std::shared_ptr<Gameplay::Tasks::TaskData>& Model() const { return model; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The accept flow; nobody waits for it.
    Platform::Async::Task<> AcceptTask();
    void ModifyRewardIconSizes(std::size_t rewardCount);
    void ShowLevel(bool accepted);
    void ShowRequest(const Gameplay::Tasks::TaskData& task);
    void HandleChainProgressionSlider();
    void HandleChainReward(const Gameplay::Tasks::TaskData& task);
    void HandleCharacterMoveChain(const Gameplay::Tasks::TaskData& task);

    // Null until a task is loaded; the same object is handed to the claim button.
    std::shared_ptr<Gameplay::Tasks::TaskData> model;
    std::string cardState_;
    // While null, the task counts as not accepted and the chain's bar as empty.
    std::shared_ptr<Gameplay::Tasks::TaskAggregate> taskAggregate_;
    // AcceptTask uses it without a null check, so it must stay a required service in InjectMethod.
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    // While null, no chain counts as a house chain and no chain reward is shown.
    std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate_;
    // While null, the portrait's picture is left untouched.
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate_;
    std::shared_ptr<Gameplay::Tasks::ITaskSettingsAggregate> taskSettingsAggregate_;
    // While null, each wanted item and item reward is drawn from a null entry, but their number
    // stays right.
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    // Without it, AcceptTask skips both the conversation and the delivery popup but still accepts
    // the chain.
    std::shared_ptr<UI::UIController> popupController_;
    std::shared_ptr<UI::SpriteCatalog> visualProgressionSpriteCatalog_;
    std::shared_ptr<UI::SpriteCatalog> deliveryChainBackgroundSpriteCatalog_;
    // Both subscriptions are made in OnEnable and disposed in OnDisable.
    Platform::Engine::RuntimeOnly<Platform::Subscription> acceptClick_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> characterClick_;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
