/*
 * Draws one task onto the card's widgets and turns its button clicks into actions. A newly
 * selected task, a board change, a step to the next task and an accepted task all lead to
 * UpdateVisuals, which redraws from model; a language change redraws the title alone. Injected
 * services may be null and are tested before use, so the card draws what it can without them.
 * Setup and OnEnable may come in either order, and both attach the board subscription through
 * FollowBoard.
 */
#include "Quillmoor/UI/InfoTaskCardPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Gameplay/Tasks/UI/ItemRequirementCollectionPresenter.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/UI/ResourceCollectionPresenter.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"
#include "Quillmoor/VisualEffects/Silhouette.h"

namespace Tarnwick::Quillmoor::UI {

namespace {

constexpr const char* kConversationPopup = "ConversationPopup";

}  // namespace

// Defined here, where the types that the header only declares are complete.
InfoTaskCardPresenter::InfoTaskCardPresenter() = default;
InfoTaskCardPresenter::InfoTaskCardPresenter(const InfoTaskCardPresenter& other) = default;
InfoTaskCardPresenter::~InfoTaskCardPresenter() = default;

void InfoTaskCardPresenter::Setup(
    std::shared_ptr<Gameplay::Tasks::TaskAggregate> taskAggregate,
    std::shared_ptr<Gameplay::Tasks::ITaskController> taskController,
    std::shared_ptr<Gameplay::Characters::CharacterAggregate> characterAggregate,
    std::shared_ptr<Gameplay::Tasks::TaskChainAggregate> taskChainAggregate,
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
    std::shared_ptr<UIController> uiController, std::shared_ptr<Board::IItemManager> itemManager,
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup,
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager) {
    taskAggregate_ = std::move(taskAggregate);
    taskController_ = std::move(taskController);
    characterAggregate_ = std::move(characterAggregate);
    taskChainAggregate_ = std::move(taskChainAggregate);
    localizationAggregate_ = std::move(localizationAggregate);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    uiController_ = std::move(uiController);
    itemManager_ = std::move(itemManager);
    taskPopup_ = std::move(taskPopup);
    taskManager_ = std::move(taskManager);
    // When the card was enabled before injection, OnEnable had no item manager to follow, so the
    // board is attached now. Otherwise OnEnable does it later.
    if (IsActiveAndEnabled()) {
        FollowBoard();
    }
}

void InfoTaskCardPresenter::FollowBoard() {
    // Dropping the old subscription first keeps it to one, however often Setup and OnEnable run,
    // and leaves none when there is no item manager.
    boardChanged_->Dispose();
    if (itemManager_) {
        *boardChanged_ = itemManager_->BoardStateChangedEvent().Subscribe([this] { UpdateVisuals(); });
    }
}

void InfoTaskCardPresenter::OnEnable() {
    auto& listeners = *listeners_;
    // Emptied before filling, so a click is not handled twice if the card is enabled again.
    listeners.clear();
    FollowBoard();
    if (auto* accept = AcceptTaskButton.Get()) {
        listeners.push_back(accept->OnClick().Subscribe([this] { HandleAcceptClicked(); }));
    }
    if (auto* next = LoadNextTaskButton.Get()) {
        listeners.push_back(next->OnClick().Subscribe([this] { HandleNextClicked(); }));
    }
    // The title is written as finished text and has to be set again in the new language; the
    // request line is given a term instead.
    listeners.push_back(
        Platform::Localization::LocalizationManager::LanguageChanged().Subscribe([this] { UpdateTitle(); }));
}

void InfoTaskCardPresenter::OnDisable() {
    // The handlers capture a bare pointer to this card, so the subscriptions must not outlast its
    // active time.
    boardChanged_->Dispose();
    listeners_->clear();
}

void InfoTaskCardPresenter::HandleSelectedTaskChanged(
    const std::shared_ptr<Gameplay::Tasks::TaskData>& task) {
    // A null task empties model; the redraw then returns at once and the widgets keep what they
    // last showed.
    model = task;
    UpdateVisuals();
}

void InfoTaskCardPresenter::SetRequiredItemReady(int32_t index, bool active) {
    if (auto* requirements = requirementPresenter.Get()) {
        requirements->SetRequiredItemReady(index, active);
    }
}

void InfoTaskCardPresenter::UpdateVisuals() {
    if (!model) {
        return;
    }
    const auto& task = *model;
    // Without a TaskAggregate every task counts as not accepted.
    const bool accepted = taskAggregate_ && taskAggregate_->IsTaskAccepted(task.Type());

    if (auto* costs = ResourceCollectionPresenter.Get()) {
        // Holds one entry or none: a cost of 50 gives a single coin entry of 50, a cost of 0 gives
        // an empty list. The empty list is still handed over, so the row does not keep the
        // previous task's cost.
        std::vector<::ResourceCollectionPresenter::LegacyEntry> entries;
        if (task.CompleteCost > 0) {
            entries.emplace_back(CoinsLegacyId, task.CompleteCost);
        }
        costs->HandleCollectionChanged(entries);
    }
    if (auto* requirements = requirementPresenter.Get()) {
        Gameplay::Tasks::UI::IItemRequirementCollectionPresenter::RequiredItems required;
        // One entry is added per wanted id, in order and with repeats kept. Three ids of which the
        // second is unknown give three entries with a null in the middle.
        for (const std::string& id : task.WantedItems()) {
            // An id without a definition leaves an empty widget.
            required.push_back(itemSettingsAggregate_
                                   ? itemSettingsAggregate_->GetItemSettings(id).GetOrElse(nullptr)
                                   : nullptr);
        }
        requirements->HandleCollectionChanged(required);
        requirements->UpdateRequirementsProgression(required);
    }
    if (auto* portrait = CharacterImage.Get()) {
        auto sprite = characterAggregate_
                          ? characterAggregate_->GetPortraitOrDefault(task.characterName).GetOrElse(nullptr)
                          : nullptr;
        // Tested before the sprite is moved away on the next statement; afterwards it could no
        // longer be relied on.
        portrait->SetEnabled(sprite != nullptr);
        portrait->SetSprite(std::move(sprite));
        const bool houseChain =
            taskChainAggregate_ && taskChainAggregate_->IsCharacterHouseBuildOrWarmingChain(task.Type());
        // Off first: switching on twice would stack a second mark on the shadow.
        VisualEffects::Silhouette::ToggleSilhuette(*portrait, false);
        // The mark is optional: without a task popup the silhouette is switched on with a null
        // template.
        if (houseChain) {
            VisualEffects::Silhouette::ToggleSilhuette(
                *portrait, true, taskPopup_ ? taskPopup_->QuestionMarkTemplate() : nullptr);
        }
    }
    UpdateTitle();
    ShowRequest(task);
    if (auto* next = LoadNextTaskButton.Get()) {
        const auto* tasks = taskManager_.get();
        // With a single visible task there is nothing to step to, so the button appears from two
        // upwards.
        next->GetGameObject().SetActive(tasks != nullptr && tasks->GetInfoBarVisibleTaskData().size() > 1);
    }
    for (const auto& object : TaskAcceptedContent) {
        if (auto* shown = object.Get()) {
            shown->SetActive(accepted);
        }
    }
    // The opposite of the loop above. An object placed in both lists ends up as this loop sets it.
    for (const auto& object : TaskNotAcceptedContent) {
        if (auto* shown = object.Get()) {
            shown->SetActive(!accepted);
        }
    }
}

void InfoTaskCardPresenter::UpdateTitle() {
    auto* title = Title.Get();
    // Checked here as well as in UpdateVisuals, because a language change can arrive before the
    // card has a task.
    if (title == nullptr || !model) {
        return;
    }
    const std::string term = Localization::LocalizationAggregate::GetTaskDataId(model.get(), "Title");
    // Without the localization aggregate the raw term is shown.
    title->SetText(localizationAggregate_ ? localizationAggregate_->GetLocalizedStringById(term) : term);
}

void InfoTaskCardPresenter::ShowRequest(const Gameplay::Tasks::TaskData& task) {
    auto* request = RequestText.Get();
    if (request == nullptr) {
        return;
    }
    // The first match wins: build chain, then move-in chain, then the general texts. Both house
    // texts return early and so get no character parameter.
    if (taskChainAggregate_ && taskChainAggregate_->IsCharacterHouseBuildChain(task.Type())) {
        request->SetTerm(RequestHouseBuild);
        return;
    }
    if (taskChainAggregate_ && taskChainAggregate_->IsCharacterMoveInChain(task.Type())) {
        request->SetTerm(RequestHouseWarming);
        return;
    }
    // A task outside both chains gets the cutscene text when it names a starting conversation,
    // otherwise the normal one. The parameter receives the localization term of the character's
    // name, not the name itself.
    request->SetTerm(task.StartingConversation.empty() ? RequestNormal : RequestCutscene);
    Utilities::LocalizeExtensions::SetParameterValue(
        *request, CharacterParameter,
        Gameplay::Characters::CharacterAggregate::GetCharacterNameLocalizationTerm(task.characterName), true);
}

void InfoTaskCardPresenter::HandleAcceptClicked() {
    // AcceptTask uses the task without checking it, so this test must stay in front of the call.
    if (!model) {
        return;
    }
    Platform::Async::Forget(AcceptTask());
}

Platform::Async::Task<> InfoTaskCardPresenter::AcceptTask() {
    // Local copies live in the coroutine and stay valid across the wait below, during which the
    // card may be destroyed or given another task. After the wait, members may be reached only
    // through self.
    const auto task = model;
    const auto uiController = uiController_;
    const Platform::Engine::ObjectRef<InfoTaskCardPresenter> self(this);
    if (taskController_) {
        taskController_->AcceptTaskChain(task->Type());
    }
    // The wait keeps the order: the delivery popup opens after the conversation's task has
    // finished, or at once when there is no conversation.
    if (!task->StartingConversation.empty() && uiController) {
        Conversation::ConversationPresenter::Payload conversation{task->StartingConversation};
        co_await uiController->ShowPopupTask(kConversationPopup, conversation);
    }
    if (uiController) {
        uiController->ShowPopup(Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName,
                                Gameplay::Tasks::UI::DeliveryRequestPopup::Payload{task});
    }
    if (auto* card = self.Get()) {
        // Redraws whichever task the card holds by now, which need not be the one accepted.
        card->UpdateVisuals();
    }
}

void InfoTaskCardPresenter::HandleNextClicked() {
    const auto* tasks = taskManager_.get();
    if (tasks == nullptr) {
        return;
    }
    const auto visible = tasks->GetInfoBarVisibleTaskData();
    // An empty list must stop here, as its size is the divisor of the remainder below.
    if (visible.empty()) {
        return;
    }
    const auto found = std::find_if(visible.begin(), visible.end(), [this](const auto& task) {
        // Equal also matches a different object that describes the same task, so the place is
        // found even if the list holds new instances.
        return task == model || (task && model && task->Equal(*model));
    });
    // Not in the list: (-1 + 1) leads to the first.
    const auto position = found == visible.end() ? -1 : static_cast<long>(found - visible.begin());
    // The remainder wraps the end: with three tasks, position 2 leads to (2 + 1) % 3 = 0 and
    // position 0 leads to 1. A single task leads back to itself.
    model = visible[static_cast<std::size_t>(position + 1) % visible.size()];
    UpdateVisuals();
}

}  // namespace Tarnwick::Quillmoor::UI
