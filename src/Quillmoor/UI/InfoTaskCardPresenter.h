/*
 * Keeps one task as the model of a card, along with the widgets it is drawn on and the services
 * that supply the rest. Setup brings in the services and HandleSelectedTaskChanged the task; the
 * private drawing methods read both and write to the widgets. Widgets and services may each be
 * missing, and the part that needs them is then skipped or falls back. The subscriptions that
 * trigger redraws and clicks are held only while the card is active.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
class ResourceCollectionPresenter;
namespace Tarnwick::Quillmoor::Gameplay::Characters {
class CharacterAggregate;
}
namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class ITaskController;
class TaskAggregate;
class TaskChainAggregate;
class TaskData;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {
class ItemRequirementCollectionPresenter;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
}
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}

namespace Tarnwick::Quillmoor::UI {

class UIController;

// The info bar's task card: the task's character, title, request, wanted items and coin cost, a button
// that accepts the task's chain and one that steps through the tasks the bar shows.
class InfoTaskCardPresenter : public Platform::Engine::Component {
public:
    // Localization terms for RequestText, one of which ShowRequest picks for each task.
    static constexpr const char* RequestHouseBuild = "TaskRequests/HouseBuild";
    static constexpr const char* RequestHouseWarming = "TaskRequests/HouseWarming";
    static constexpr const char* RequestNormal = "TaskRequests/Normal";
    static constexpr const char* RequestCutscene = "TaskRequests/Cutscene";
    // Parameter filled in for the normal and cutscene texts only.
    static constexpr const char* CharacterParameter = "CHARACTER";
    // The legacy id of coins in the cost row.
    static constexpr int32_t CoinsLegacyId = 2;

    InfoTaskCardPresenter();
    // Copies member by member, so both cards share the same task and services through their shared
    // pointers.
    InfoTaskCardPresenter(const InfoTaskCardPresenter& other);
    ~InfoTaskCardPresenter() override;

    // The member has the same name as its class, so the type needs the leading :: here and
    // wherever methods of this card use it.
    Platform::Engine::ObjectRef<::ResourceCollectionPresenter> ResourceCollectionPresenter;
    Platform::Engine::ObjectRef<Gameplay::Tasks::UI::ItemRequirementCollectionPresenter> requirementPresenter;
    // Disabled while no portrait sprite is found, and drawn as a silhouette for a house build or
    // warming chain.
    Platform::Engine::ObjectRef<Platform::Ui::Image> CharacterImage;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Title;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> RequestText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> AcceptTaskButton;
    // Hidden unless the task manager lists at least two visible tasks.
    Platform::Engine::ObjectRef<Platform::Ui::Button> LoadNextTaskButton;
    // Shown when the task is accepted, while the list below is shown when it is not; null entries
    // are skipped.
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> TaskAcceptedContent;
    std::vector<Platform::Engine::ObjectRef<Platform::Engine::GameObject>> TaskNotAcceptedContent;

    // Each service may be null. The types in InjectMethod follow the order of these parameters, so
    // a new one has to be added at the same place in both.
    void Setup(std::shared_ptr<Gameplay::Tasks::TaskAggregate> taskAggregate,
               std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
               std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
               std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate,
               std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<UIController> uiController,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<VisualProgression::ITaskPopup> taskPopup = nullptr,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &InfoTaskCardPresenter::Setup, Platform::Di::Optional<Gameplay::Tasks::TaskAggregate>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskController>,
        Platform::Di::Optional<Gameplay::Characters::CharacterAggregate>,
        Platform::Di::Optional<Gameplay::Tasks::TaskChainAggregate>,
        Platform::Di::Optional<Localization::LocalizationAggregate>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>, Platform::Di::Optional<UIController>,
        Platform::Di::Optional<Board::IItemManager>, Platform::Di::Optional<VisualProgression::ITaskPopup>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskManager>>;

    // The card's TaskCard loaded a task (or none).
    virtual void HandleSelectedTaskChanged(const std::shared_ptr<Gameplay::Tasks::TaskData>& task);
    // Passed straight to the requirement row and not stored here; without a row it does nothing.
    virtual void SetRequiredItemReady(int32_t index, bool active);
    [[nodiscard]] const std::shared_ptr<Gameplay::Tasks::TaskData>& Model() const { return model; }

    // The button handlers, also for scripts and tests.
    void HandleAcceptClicked();
    // Goes from the last visible task back to the first, and changes only this card's model.
    void HandleNextClicked();
    // Redraws from `model`; nothing without one.
    void UpdateVisuals();

protected:
    // Attaches the subscriptions but draws nothing itself.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Replaces the board subscription with one on the current item manager; safe to repeat because
    // the old one is dropped first.
    void FollowBoard();
    // Needs a model when it starts, and may still be waiting on a popup after the card is gone.
    [[nodiscard]] Platform::Async::Task<> AcceptTask();
    void UpdateTitle();
    void ShowRequest(const Gameplay::Tasks::TaskData& task);

    // Null until a task is selected; shared with whoever handed it over, not a copy.
    std::shared_ptr<Gameplay::Tasks::TaskData> model;
    std::shared_ptr<Gameplay::Tasks::TaskAggregate> taskAggregate_;
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController_;
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate_;
    // Decides both the silhouette and the house request texts; without it a task gets the normal
    // or cutscene text.
    std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate_;
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    // AcceptTask holds its own reference to this while popups are open.
    std::shared_ptr<UIController> uiController_;
    // Redrawn on every board change while the card is active.
    std::shared_ptr<Board::IItemManager> itemManager_;
    // Lends the question mark of a silhouetted portrait.
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup_;
    // The tasks the next button steps through.
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
    // Kept apart from listeners_ because Setup may have to renew it alone, leaving the click
    // handlers attached.
    Platform::Engine::RuntimeOnly<Platform::Subscription> boardChanged_;
    // Click and language subscriptions, filled in OnEnable and emptied in OnDisable.
    Platform::Engine::RuntimeOnly<std::vector<Platform::Subscription>> listeners_;
};

}  // namespace Tarnwick::Quillmoor::UI
