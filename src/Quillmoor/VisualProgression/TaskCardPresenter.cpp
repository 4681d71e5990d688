/*
 * Draws one task onto its card and runs the card's clicks and completion animations. LoadTask
 * stores the task, passes it to the claim button and starts a redraw, which reads the injected
 * services and pushes the results into child presenters, texts and images. Some redraw steps touch
 * the same objects, so their order matters: the named look is applied before the level and chain
 * steps switch single objects. Accepting a task runs as a coroutine through the popups and ends in
 * another redraw if the card still exists.
 */
#include "Quillmoor/VisualProgression/TaskCardPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Conversation/ConversationPresenter.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Tasks/ITaskController.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainSetting.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Quillmoor/Utilities/LocalizeExtensions.h"
#include "Quillmoor/VisualEffects/Silhouette.h"
#include "Quillmoor/VisualProgression/TaskPopup.h"

namespace Tarnwick::Quillmoor::VisualProgression {

namespace {

constexpr const char* ConversationPopup = "ConversationPopup";
constexpr const char* RequestHouseBuild = "TaskRequests/HouseBuild";
constexpr const char* RequestHouseWarming = "TaskRequests/HouseWarming";
constexpr const char* RequestNormal = "TaskRequests/Normal";
constexpr const char* RequestCutscene = "TaskRequests/Cutscene";

// An empty reference is simply passed over, so callers can switch optional parts without a check
// of their own.
void SetActive(const Platform::Engine::ObjectRef<Platform::Engine::GameObject>& object, bool active) {
    if (auto* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

// Only stores the services and does not redraw, so a task loaded before injection stays drawn
// without them until the next UpdateVisualisation. Optional services may be null, and the drawing
// code tests for that before using them.
void TaskCardPresenter::Setup(std::shared_ptr<Gameplay::Tasks::TaskAggregate> taskAggregate,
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
                              std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager) {
    taskAggregate_ = std::move(taskAggregate);
    taskController_ = std::move(taskController);
    signalBus_ = std::move(signalBus);
    taskChainAggregate_ = std::move(taskChainAggregate);
    characterAggregate_ = std::move(characterAggregate);
    taskSettingsAggregate_ = std::move(taskSettingsAggregate);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    popupController_ = std::move(popupController);
    visualProgressionSpriteCatalog_ = std::move(visualProgressionSpriteCatalog);
    deliveryChainBackgroundSpriteCatalog_ = std::move(deliveryChainBackgroundSpriteCatalog);
    // The container injects only this object; the claim button gets its haptics and tasks from here.
    if (auto* claim = TaskCompleteButtonPresenter.Get()) {
        claim->Setup(std::move(hapticsController), std::move(taskManager));
    }
}

// Subscribes anew at each enable, and OnDisable ends both subscriptions. The portrait is clickable
// only when its own object carries a button.
void TaskCardPresenter::OnEnable() {
    if (auto* accept = AcceptTaskButton.Get()) {
        *acceptClick_ = accept->OnClick().Subscribe([this] { HandleAcceptTaskClick(); });
    }
    if (auto* portrait = CharacterImage.Get()) {
        if (auto* button = portrait->GetComponent<Platform::Ui::Button>()) {
            *characterClick_ = button->OnClick().Subscribe([this] { HandleCharacterClicked(); });
        }
    }
}

void TaskCardPresenter::OnDisable() {
    acceptClick_->Dispose();
    characterClick_->Dispose();
}

// The button receives the task before the redraw, even a null one. For null the redraw returns at
// once, so the card keeps its last drawing while GetCharacterName and the click handlers already
// act as if it were empty.
void TaskCardPresenter::LoadTask(const std::shared_ptr<Gameplay::Tasks::TaskData>& task) {
    model = task;
    if (auto* claim = TaskCompleteButtonPresenter.Get()) {
        claim->LoadTask(task);
    }
    UpdateVisualisation();
}

// A cost of 50 gives {{2, 50}}. Zero or less gives an empty list, which the redraw still passes
// on, so that it takes the place of an earlier task's costs.
std::vector<TaskCardPresenter::ResourceRequirement> TaskCardPresenter::GetResourceRequirements(
    const Gameplay::Tasks::TaskData& task) {
    constexpr int32_t Coins = 2;
    if (task.CompleteCost > 0) {
        return {{Coins, task.CompleteCost}};
    }
    return {};
}

void TaskCardPresenter::UpdateVisualisation() {
    if (!model) {
        return;
    }
    const auto& task = *model;
    Gameplay::Tasks::UI::IItemRequirementCollectionPresenter::RequiredItems required;
    // One entry per wanted id, in order and with duplicates kept. An id without settings adds
    // nullptr instead of being skipped, because the index TaskCard uses for its marks counts
    // positions in WantedItems.
    for (const std::string& id : task.WantedItems()) {
        required.push_back(itemSettingsAggregate_
                               ? itemSettingsAggregate_->GetItemSettings(id).GetOrElse(nullptr)
                               : nullptr);
    }
    if (auto* costs = ResourceRequirementsPresenter.Get()) {
        costs->HandleCollectionChanged(GetResourceRequirements(task));
    }
    if (auto* requirements = RequirementPresenter.Get()) {
        requirements->HandleCollectionChanged(required);
        requirements->UpdateRequirementsProgression(required);
    }
    if (auto* resources = ResourceRewardsPresenter.Get()) {
        using Definition = PlayerResources::Rewards::PlayerRewardDefinition;
        std::vector<ResourceCollectionPresenter::CodeEntry> paid;
        const auto rewards = Definition::GetRewardsFromTaskData(task);
        // These pairs go out by resource code, unlike the cost above, which goes by numeric id.
        for (const auto& [code, amount] : Definition::FlattenResourceIdsAndAmount(rewards)) {
            paid.emplace_back(code, amount);
        }
        resources->HandleCollectionChanged(paid);
    }
    if (auto* rewards = ItemRewardsPresenter.Get()) {
        Items::UI::IItemCollectionPresenter::ItemList items;
        for (const std::string& id : task.Rewards()) {
            items.push_back(itemSettingsAggregate_
                                ? itemSettingsAggregate_->GetItemSettings(id).GetOrElse(nullptr)
                                : nullptr);
        }
        rewards->HandleCollectionChanged(items);
    }
    // Must come after HandleCollectionChanged, as it resizes the children the row holds at this
    // moment. The size depends on the number of reward ids, not on the number of children.
    ModifyRewardIconSizes(task.Rewards().size());

    const bool accepted = taskAggregate_ && taskAggregate_->IsTaskAccepted(task.Type());
    // Only an accepted task can get the visual look; any other gets NotAccepted, whatever
    // IsShowingVisualTask says. This runs before the steps below because they switch single
    // objects, such as the level badge and the chain holder, and must have the last word over the
    // look's lists.
    SetCardState(accepted ? (IsShowingVisualTask ? "ActiveVisual" : "Active") : "NotAccepted");
    if (auto* title = Title.Get()) {
        title->SetTerm(Localization::LocalizationAggregate::GetTaskDataId(&task, "Title"));
    }
    ShowLevel(accepted);
    SetBackground(&task);
    if (auto* portrait = CharacterImage.Get(); portrait != nullptr && characterAggregate_) {
        auto sprite = characterAggregate_->GetPortraitOrDefault(task.characterName).GetOrElse(nullptr);
        // No portrait is no picture, not a blank square.
        portrait->SetEnabled(sprite != nullptr);
        // The move comes last, since sprite can't be relied on afterwards and the null test above
        // still needs it.
        portrait->SetSprite(std::move(sprite));
    }
    if (IsShowingVisualTask && visualProgressionSpriteCatalog_) {
        if (auto* picture = VisualProgressionImage.Get()) {
            // Looked up by the task's own id, whereas the background and the chain data go by its
            // Type.
            picture->SetSprite(visualProgressionSpriteCatalog_->Resolve(task.GetId()));
        }
    }
    ShowRequest(task);
    HandleChainProgressionSlider();
    HandleChainReward(task);
    HandleCharacterMoveChain(task);
}

void TaskCardPresenter::ModifyRewardIconSizes(std::size_t rewardCount) {
    auto* rewards = ItemRewardsPresenter.Get();
    if (rewards == nullptr) {
        return;
    }
    // Strictly fewer than four rewards take the big size: with the default values, 3 rewards give
    // icons of 100 by 100 and 4 give 70 by 70.
    const auto size = static_cast<float>(rewardCount < 4 ? BigWidthOfRewards : SmallWidthOfRewards);
    auto& row = rewards->GetTransform();
    for (int i = 0; i < row.ChildCount(); ++i) {
        // Children without a LayoutElement keep their size.
        if (auto* element = row.GetChild(i)->GetGameObject().GetComponent<Platform::Ui::LayoutElement>()) {
            element->SetPreferredWidth(size);
            element->SetPreferredHeight(size);
        }
    }
}

// Needs a model, which UpdateVisualisation has checked before calling. The badge ends in one of
// three forms: "!" for a task not accepted, the looping object in place of the text, or the level
// number.
void TaskCardPresenter::ShowLevel(bool accepted) {
    auto* level = Level.Get();
    if (level != nullptr) {
        // Back to the plain form first, since a looping task drawn earlier would have left the
        // text hidden and the looping object on.
        level->GetGameObject().SetActive(true);
    }
    SetActive(LevelLooping, false);
    if (!accepted) {
        if (level != nullptr) {
            level->SetText("!");
        }
        return;
    }
    if (taskSettingsAggregate_ && taskSettingsAggregate_->IsLoopingTask(model->GetId())) {
        if (level != nullptr) {
            level->GetGameObject().SetActive(false);
        }
        SetActive(LevelLooping, true);
    } else if (level != nullptr) {
        level->SetText(std::to_string(model->Level()));
    }
}

void TaskCardPresenter::ShowRequest(const Gameplay::Tasks::TaskData& task) {
    auto* request = RequestText.Get();
    if (request == nullptr) {
        return;
    }
    const auto* chain = taskChainAggregate_ ? taskChainAggregate_->GetChainSetting(task.Type()) : nullptr;
    // House building is tested first, so a chain flagged as both gets the building text. Neither
    // house text is given the CHARACTER parameter.
    if (chain != nullptr && chain->HouseBuildChain) {
        request->SetTerm(RequestHouseBuild);
        return;
    }
    if (chain != nullptr && chain->HouseWarmingChain) {
        request->SetTerm(RequestHouseWarming);
        return;
    }
    // AcceptTask makes the same test on StartingConversation to decide whether to open a
    // conversation, so the text shown here agrees with what accepting does.
    request->SetTerm(task.StartingConversation.empty() ? RequestNormal : RequestCutscene);
    Utilities::LocalizeExtensions::SetParameterValue(
        *request, CHARACTER,
        Gameplay::Characters::CharacterAggregate::GetCharacterNameLocalizationTerm(task.characterName), true);
}

void TaskCardPresenter::HandleChainProgressionSlider() {
    // Shows the chain's count as it stands, so a redraw also resets a bar that ProgressBarMove has
    // moved one task ahead.
    SetProgressBarTo(GetProgressBarAmount(false));
    if (auto* slider = ChainCompletionSlider.Get()) {
        const auto* popup = TaskPopup::instance;
        // The bar is hidden only when a task popup exists and is not on its map view; without a
        // popup it stays visible.
        slider->GetGameObject().SetActive(popup == nullptr || popup->IsOnMapView());
    }
}

void TaskCardPresenter::HandleChainReward(const Gameplay::Tasks::TaskData& task) {
    const auto sprite =
        taskChainAggregate_ ? taskChainAggregate_->GetCompletionRewardSprite(task.Type()) : nullptr;
    auto* image = TaskChainRewardImage.Get();
    if (image != nullptr) {
        // Without a reward sprite the image is hidden and keeps its old sprite, which is replaced
        // before it matters again.
        image->GetGameObject().SetActive(sprite != nullptr);
        if (sprite) {
            image->SetSprite(sprite);
        }
    }
    SetActive(TaskChainHolder, sprite != nullptr);
}

void TaskCardPresenter::HandleCharacterMoveChain(const Gameplay::Tasks::TaskData& task) {
    const auto* chain = taskChainAggregate_ ? taskChainAggregate_->GetChainSetting(task.Type()) : nullptr;
    const bool houseChain = chain != nullptr && (chain->HouseBuildChain || chain->HouseWarmingChain);
    SetActive(CharacterContainer, true);
    // DoLevelFlight hides this same object, so for ordinary chains this line brings the badge back
    // at the next redraw. House chains show no badge at all.
    SetActive(LevelRootObject, !houseChain);
    if (auto* slider = ChainCompletionSlider.Get()) {
        if (auto* fill = slider->FillRect()) {
            if (auto* image = fill->GetGameObject().GetComponent<Platform::Ui::Image>()) {
                // Set for both kinds of chain, as a card reused for an ordinary task would
                // otherwise keep the house colour.
                image->SetColor(houseChain ? houseBuildFillColor : NormalFillColor);
            }
        }
    }
    if (auto* portrait = CharacterImage.Get()) {
        // Off first: switching on twice would put a second question mark on the shadow.
        VisualEffects::Silhouette::ToggleSilhuette(*portrait, false);
        if (houseChain) {
            VisualEffects::Silhouette::ToggleSilhuette(
                *portrait, true,
                TaskPopup::instance != nullptr ? TaskPopup::instance->QuestionMarkTemplate() : nullptr);
        }
    }
}

// Looks are matched by exact name and the first match wins. An unknown name is logged and changes
// nothing, so CardState goes on naming the last look that was applied.
void TaskCardPresenter::SetCardState(const std::string& stateName) {
    const auto found = std::find_if(
        States.begin(), States.end(),
        [&stateName](const ActivityStateManager& state) { return state.StateName == stateName; });
    if (found == States.end()) {
        TWDebug::LogError(std::string(UnknownStateError) + stateName + ")");
        return;
    }
    cardState_ = stateName;
    for (const auto& object : found->Active) {
        SetActive(object, true);
    }
    // Switching off comes second, so an object in both lists ends up off. An object in neither
    // list keeps its state.
    for (const auto& object : found->Inactive) {
        SetActive(object, false);
    }
}

void TaskCardPresenter::SetBackground(const Gameplay::Tasks::TaskData* task) {
    if (task == nullptr || !UseSpriteCatalogForBackground || !deliveryChainBackgroundSpriteCatalog_) {
        return;
    }
    // Tries the task's type, then the "Default" entry, then the catalog's Fallback. An entry that
    // exists but holds no sprite counts as missing. If none of them gives a sprite, the current
    // background stays.
    auto& catalog = *deliveryChainBackgroundSpriteCatalog_;
    Platform::Ui::SpritePtr sprite;
    if (!catalog.TryGetValue(task->Type(), sprite) || !sprite) {
        if (!catalog.TryGetValue("Default", sprite) || !sprite) {
            sprite = catalog.Fallback;
        }
    }
    if (auto* background = Background.Get(); background != nullptr && sprite) {
        background->SetSprite(sprite);
    }
}

std::string TaskCardPresenter::GetCharacterName() const {
    return model ? model->characterName : std::string();
}

float TaskCardPresenter::GetProgressBarAmount(bool countOneMore) const {
    if (!model || !taskAggregate_) {
        return 0.0F;
    }
    const auto [completed, total] = taskAggregate_->GetChainCompletionStatus(model->Type());
    // An empty chain counts as no progress, which also keeps the division below from dividing by
    // zero.
    if (total <= 0) {
        return 0.0F;
    }
    // With 2 of 5 tasks done this gives 0.4, or 0.6 with countOneMore. A chain already at 5 of 5
    // goes over 1 when one more is counted: 6 / 5 = 1.2.
    return static_cast<float>(completed + (countOneMore ? 1 : 0)) / static_cast<float>(total);
}

void TaskCardPresenter::SetProgressBarTo(float amount) {
    if (auto* slider = ChainCompletionSlider.Get()) {
        slider->SetValue(amount);
    }
    if (auto* text = TaskChainCompletionPercentageText.Get()) {
        // Rounded to the nearest whole number: 2 of 3 reads 67%. An amount of 1.2 reads 100%,
        // although the slider is handed the uncapped value.
        text->SetText(std::to_string(static_cast<int>(std::lround(std::min(1.0F, amount) * 100.0F))) + "%");
    }
}

// The fade to white takes 1.44 seconds and is not waited for; the portrait's first child is
// destroyed without waiting for it. Whatever sits at index 0 is taken, so a child that must stay
// can't be placed there.
void TaskCardPresenter::ResetCharacterIconDims() {
    auto* portrait = CharacterImage.Get();
    if (portrait == nullptr) {
        return;
    }
    Platform::Tween::ColorTo(*portrait, Platform::Ui::Color::White(), 1.44F)
        .SetLink(portrait->GetGameObject());
    auto& transform = portrait->GetGameObject().GetTransform();
    if (transform.ChildCount() > 0) {
        Platform::Engine::Object::Destroy(&transform.GetChild(0)->GetGameObject());
    }
}

// AcceptTask reads the model without a check, so this guard has to stay in front of it.
void TaskCardPresenter::HandleAcceptTaskClick() {
    if (!model) {
        return;
    }
    Platform::Async::Forget(AcceptTask());
}

Platform::Async::Task<> TaskCardPresenter::AcceptTask() {
    // A local copy, because LoadTask may replace the model while the conversation is open and the
    // steps after it must go on with the task that was accepted.
    const auto task = model;
    const Platform::Engine::ObjectRef<TaskCardPresenter> self(this);
    // The chain is accepted before the conversation opens, so acceptance doesn't depend on how or
    // when that popup closes.
    taskController_->AcceptTaskChain(task->Type());
    if (!task->StartingConversation.empty() && popupController_) {
        Conversation::ConversationPresenter::Payload conversation{task->StartingConversation};
        // The only point where this flow waits. The map update, the delivery popup and the sound
        // all come after the conversation; without one they follow directly.
        co_await popupController_->ShowPopupTask(ConversationPopup, conversation);
    }
    if (auto* popup = TaskPopup::instance) {
        popup->HandleTaskChainAccepted(task->Type());
    }
    if (popupController_) {
        popupController_->ShowPopup(Gameplay::Tasks::UI::DeliveryRequestPopup::PopupName,
                                    Gameplay::Tasks::UI::DeliveryRequestPopup::Payload{task});
    }
    if (signalBus_) {
        signalBus_->TryFire(Gameplay::Signals::PlaySoundSignal(
            Gameplay::SoundDefinitions::SoundType::DeliveryCompletion, 1.0F));
    }
    // The task screen may have rebuilt its list, and destroyed this card, meanwhile.
    if (auto* card = self.Get()) {
        card->UpdateVisualisation();
    }
}

void TaskCardPresenter::HandleCharacterClicked() {
    if (!model) {
        return;
    }
    if (auto* popup = TaskPopup::instance) {
        popup->FocusMap(model, false, nullptr);
    }
}

// Play does not wait for the timeline, so the delay covers its length. Seconds become whole
// milliseconds with the fraction cut off: 1.2345 gives 1234. Without a director or a timeline the
// task ends at once and a waiting caller goes on.
Platform::Async::Task<> TaskCardPresenter::HandleTaskEnding() {
    auto* director = CompletionDirector.Get();
    if (director == nullptr || !CompletionTimeline) {
        co_return;
    }
    director->Play(CompletionTimeline);
    const auto milliseconds = static_cast<int>(CompletionTimeline->duration * 1000.0);
    co_await Platform::Async::Delay(milliseconds);
}

// Flies a copy of the level badge to targetPosition and fades it out, 0.63 seconds in all. The
// real badge is still hidden at the end; the next redraw decides whether it comes back.
Platform::Async::Task<> TaskCardPresenter::DoLevelFlight(Platform::Engine::Vector3 targetPosition,
                                                         Platform::Engine::Transform& flierParent) {
    auto* level = LevelRootObject.Get();
    if (level == nullptr) {
        co_return;
    }
    auto* flier = Platform::Engine::Object::Instantiate(*level, &flierParent);
    auto& transform = flier->GetTransform();
    // The copy hangs under another parent, so it takes over the badge's position explicitly and
    // starts at scale 1.
    transform.SetPosition(level->GetTransform().Position());
    transform.SetLocalScale(Platform::Engine::Vector3(1, 1, 1));
    auto& element = flier->AddComponent<Platform::Ui::LayoutElement>();
    element.SetLayoutPriority(100);
    // Keeps a layout group on the new parent from placing the copy and working against the move
    // tween.
    element.SetIgnoreLayout(true);
    transform.SetAsLastSibling();
    // Hidden only now that the copy and its position have been taken.
    level->SetActive(false);

    auto sequence = Platform::Tween::Tweens::CreateSequence();
    if (auto* text = flier->GetComponentInChildren<Platform::Ui::Text>()) {
        sequence.Insert(0.0F, Platform::Tween::Fade(*text, 0.0F, 0.315F));
    }
    sequence.Insert(
        0.0F,
        Platform::Tween::Move(transform, targetPosition, 0.63F).SetEase(Platform::Tween::Ease::OutQuad));
    sequence.Insert(0.0F,
                    Platform::Tween::Scale(transform, 0.2F, 0.63F).SetEase(Platform::Tween::Ease::InBack));
    if (auto* group = flier->GetComponent<Platform::Ui::CanvasGroup>()) {
        // 0.4725 + 0.1575 = 0.63, so this fade ends together with the move and the shrinking. The
        // text is already gone at 0.315, halfway through.
        sequence.Insert(0.4725F, Platform::Tween::Fade(*group, 0.0F, 0.1575F));
    }
    sequence.SetLink(*flier);
    // Looked up again after the wait instead of trusting the raw pointer, because the copy may be
    // destroyed along with its parent while it flies.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> flying(flier);
    co_await Platform::Tween::ToTask(sequence);
    Platform::Engine::Object::Destroy(flying.Get());
}

Platform::Async::Task<> TaskCardPresenter::ProgressBarMove(bool countOneMore) {
    auto* slider = ChainCompletionSlider.Get();
    if (slider == nullptr) {
        co_return;
    }
    // Worked out once, so a change in the chain's count during the tween is not followed. With 2
    // of 5 done and countOneMore set, the bar goes from 0.4 to 0.6.
    const float target = GetProgressBarAmount(countOneMore);
    // Each step goes through SetProgressBarTo rather than straight to the slider, so the
    // percentage text moves along with the bar.
    auto tween = Platform::Tween::Tweens::To([slider] { return slider->Value(); },
                                             [this](float value) { SetProgressBarTo(value); }, target, 0.4F)
                     .SetEase(Platform::Tween::Ease::InBack)
                     .SetLink(slider->GetGameObject());
    co_await Platform::Tween::ToTask(tween);
}

Platform::Async::Task<> TaskCardPresenter::BumbChainReward() {
    auto* image = TaskChainRewardImage.Get();
    if (image == nullptr) {
        co_return;
    }
    // The opposite signs squash the image in width while stretching it in height, for 0.3 seconds.
    auto tween = Platform::Tween::PunchScale(image->GetGameObject().GetTransform(),
                                             Platform::Engine::Vector3(-0.2F, 0.2F, 0.0F), 0.3F, 1, 0.0F)
                     .SetLink(image->GetGameObject());
    co_await Platform::Tween::ToTask(tween);
}

// The mark is only passed on; this class keeps no record of it.
void TaskCardPresenter::SetRequiredItemReady(int32_t index, bool on) {
    if (auto* requirements = RequirementPresenter.Get()) {
        requirements->SetRequiredItemReady(index, on);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
