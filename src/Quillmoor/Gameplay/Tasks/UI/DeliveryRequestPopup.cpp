/*
 * Shows one task as a character's request: rewards, wanted items, request text and portrait.
 * Present fills the widgets from the payload's task and then hands over to the base class; once
 * the base's OnPresent has finished, OnPresent starts listening for taps on the background. A tap
 * first cuts short a running text fade and otherwise completes the popup, and OnComplete ends the
 * listening. Scene references are tested before use, so a layout may leave out a tray, the text or
 * the portrait.
 */
#include "Quillmoor/Gameplay/Tasks/UI/DeliveryRequestPopup.h"

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Conversation/TextFader.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskSettingsAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskChainAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/UI/TaskItemBox.h"
#include "Quillmoor/Items/IItemSettingsAggregate.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/Utilities/PointerClickTriggerProxy.h"
#include "Quillmoor/Utilities/SceneScriptMessageTriggersExtensions.h"
#include "Quillmoor/VisualEffects/Silhouette.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

void DeliveryRequestPopup::Setup(std::shared_ptr<Characters::CharacterAggregate> characterAggregate,
                                 std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate,
                                 std::shared_ptr<TaskChainAggregate> taskChainAggregate,
                                 std::shared_ptr<ITaskSettingsAggregate> taskSettingsAggregate,
                                 std::shared_ptr<VisualProgression::ITaskPopup> taskPopup,
                                 std::shared_ptr<PlayerResources::IResourceManager> resources,
                                 std::shared_ptr<Quillmoor::UI::IInfoManager> infoManager) {
    characterAggregate_ = std::move(characterAggregate);
    itemSettingsAggregate_ = std::move(itemSettingsAggregate);
    taskChainAggregate_ = std::move(taskChainAggregate);
    taskSettingsAggregate_ = std::move(taskSettingsAggregate);
    taskPopup_ = std::move(taskPopup);
    resources_ = std::move(resources);
    infoManager_ = std::move(infoManager);
}

void DeliveryRequestPopup::InjectDependencies(Platform::Di::Container& container) {
    PromisePresentableBase::InjectDependencies(container);
    container.Inject(*this);
}

Platform::Async::Task<> DeliveryRequestPopup::Present(const Payload& payload) {
    // Filling comes before the base class presents, so the popup does not appear with the previous
    // task's contents. A payload without a task skips this step and leaves the widgets as they
    // are.
    if (payload.Task) {
        UpdateVisualization(*payload.Task);
    }
    return PromisePresentableBase::Present(payload);
}

void DeliveryRequestPopup::UpdateVisualization(const TaskData& task) {
    auto* rewards = RewardTray.Get();
    auto* requirements = RequirementTray.Get();
    // Both trays are emptied first because spawning only adds boxes: without this, a second
    // presentation would show the earlier task's items beside the new ones.
    for (Platform::Engine::Transform* tray : {static_cast<Platform::Engine::Transform*>(rewards),
                                              static_cast<Platform::Engine::Transform*>(requirements)}) {
        if (tray != nullptr) {
            TaskItemBox::Clear(*tray);
        }
    }
    if (rewards != nullptr) {
        TaskItemBox::SpawnRewards(*rewards, task, itemSettingsAggregate_.get(), resources_.get(),
                                  infoManager_.get());
    }
    if (requirements != nullptr) {
        TaskItemBox::SpawnAll(*requirements, itemSettingsAggregate_.get(), task.WantedItems(),
                              resources_.get(), infoManager_.get());
        auto& tray = requirements->GetGameObject();
        const auto* element = tray.GetComponent<Platform::Ui::LayoutElement>();
        const auto* group = tray.GetComponent<Platform::Ui::HorizontalLayoutGroup>();
        if (element != nullptr) {
            // Boxes are made square to fit the tray's inner height. A preferred height of 120 with
            // a vertical padding of 20 gives a side of 100; without a layout group nothing is
            // subtracted. If the tray has no LayoutElement there is no height to go by, and the
            // boxes keep their own size.
            const float side = element->PreferredHeight() -
                               static_cast<float>(group != nullptr ? group->Padding().Vertical() : 0);
            // Runs after SpawnAll, since it sizes the children the tray has at this moment. The
            // reward tray gets no such sizing.
            for (int index = 0; index < requirements->ChildCount(); ++index) {
                auto& box = requirements->GetChild(index)->GetGameObject();
                auto& size = box.AddComponent<Platform::Ui::LayoutElement>();
                size.SetPreferredWidth(side);
                size.SetPreferredHeight(side);
            }
        }
    }
    if (auto* text = RequestText.Get()) {
        text->SetTerm(Localization::LocalizationAggregate::GetTaskDataId(&task, "Request"));
    }
    // Without a character aggregate or a portrait the sprite is set to null, which also removes
    // the previous character's picture.
    if (auto* portrait = CharacterImage.Get()) {
        portrait->SetSprite(
            characterAggregate_
                ? characterAggregate_->GetPortraitOrDefault(task.characterName).GetOrElse(nullptr)
                : nullptr);
        // Off first: switching on twice would put a second question mark on the shadow.
        VisualEffects::Silhouette::ToggleSilhuette(*portrait, false);
        // Hides the character as a silhouette while the task belongs to a house building or
        // warming chain. For other tasks the call above has already brought back the plain
        // portrait, which matters when the popup is used again after a hidden character.
        if (taskChainAggregate_ && taskChainAggregate_->IsCharacterHouseBuildOrWarmingChain(task.Type())) {
            VisualEffects::Silhouette::ToggleSilhuette(
                *portrait, true, taskPopup_ ? taskPopup_->QuestionMarkTemplate() : nullptr);
        }
    }
}

Platform::Engine::GameObject& DeliveryRequestPopup::SpawnItemObject(
    Platform::Engine::Transform& tray, const std::shared_ptr<const Data::ItemData>& item) {
    return TaskItemBox::Spawn(tray, item, resources_.get(), infoManager_.get());
}

Platform::Async::Task<> DeliveryRequestPopup::OnPresent(const Payload& payload) {
    // The popup can be destroyed while the coroutine is suspended, and `this` would then dangle.
    // The reference is taken before the wait so that it can tell afterwards whether the object
    // still exists.
    const Platform::Engine::ObjectRef<DeliveryRequestPopup> self(this);
    co_await PromisePresentableBase::OnPresent(payload);
    // The test of `self` must stay first, because reading Background already touches the object.
    // Subscribing this late means that taps during the base's OnPresent do not reach ScreenTapped.
    // The handler captures a plain `this`, so the subscription must not outlive the popup.
    if (!self || !Background) {
        co_return;
    }
    *tapListener_ = Utilities::SceneScriptMessageTriggersExtensions::GetPointerClickTrigger(*Background)
                        .OnClick()
                        .Subscribe([this](Platform::Ui::PointerEventData* data) { ScreenTapped(data); });
}

Platform::Async::Task<> DeliveryRequestPopup::OnComplete() {
    // Disposed before the base completes, so that further taps while the popup closes cannot call
    // Complete again.
    tapListener_->Dispose();
    return PromisePresentableBase::OnComplete();
}

void DeliveryRequestPopup::ScreenTapped(Platform::Ui::PointerEventData* /*eventData*/) {
    // The first tap during a fade only cancels it, and the next one closes the popup. Without a
    // fader, or once the fade is over, a single tap is enough.
    if (auto* fader = TextFader.Get(); fader != nullptr && fader->IsRunning()) {
        fader->Cancel();
        return;
    }
    // A click handler returns nothing and cannot await, so the completion task is started and left
    // to run by itself.
    Platform::Async::Forget(Complete());
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
