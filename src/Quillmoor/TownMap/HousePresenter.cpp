/*
 * Draws a house on the town map from the progress of its task chains: the house itself once its
 * unlock chain is complete, a character icon while that chain is under way, and a pin for each
 * house-warming chain in progress. Awake creates the pins that are not there yet, and Present
 * later switches them on or off without making new ones. Inject supplies the services that Present
 * reads, so it has to come first for the real progress to show.
 */
#include "Quillmoor/TownMap/HousePresenter.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Characters/CharacterAggregate.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Gameplay/Tasks/TaskAggregate.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/TownMap/HouseWarmingPinPresenter.h"
#include "Quillmoor/VisualEffects/Silhouette.h"

namespace Tarnwick::Quillmoor::TownMap {

namespace {

// New pins stand in a column at the house's upper right.
constexpr float kPinColumnX = 110;
// Slots run downwards from here: the first pin sits at y 90, the second at 10 and the third at
// -70.
constexpr float kPinTopY = 90;
constexpr float kPinSpacing = 80;

// The character of the chain's first active normal task; empty when none runs.
std::string CharacterOfRunningTask(const Gameplay::Tasks::ITaskManager* tasks, std::string_view type) {
    if (tasks == nullptr) {
        return {};
    }
    // Entries may be null and are skipped. With several active tasks of the same type, the order
    // of the manager's list decides.
    for (const auto& task : tasks->GetActiveNormalTasks()) {
        if (task && task->Type() == type) {
            return task->characterName;
        }
    }
    return {};
}

// One question mark at most however often the silhouette is switched on.
void SetSilhouette(Platform::Ui::Image& image, bool on, const VisualProgression::ITaskPopup* taskPopup) {
    VisualEffects::Silhouette::ToggleSilhuette(image, false);
    if (on) {
        VisualEffects::Silhouette::ToggleSilhuette(
            image, true, taskPopup != nullptr ? taskPopup->QuestionMarkTemplate() : nullptr);
    }
}

}  // namespace

void HousePresenter::Inject(
    std::shared_ptr<const Gameplay::Characters::CharacterAggregate> characterAggregate_,
    std::shared_ptr<const Gameplay::Tasks::TaskAggregate> taskAggregate_,
    std::shared_ptr<const VisualProgression::ITaskPopup> taskPopup_,
    std::shared_ptr<const Gameplay::Tasks::ITaskManager> taskManager_) {
    // Any of the four may be null, as the presenting code tests each before use. Storing them
    // redraws nothing; that takes a call to Present.
    characterAggregate = std::move(characterAggregate_);
    taskAggregate = std::move(taskAggregate_);
    taskPopup = std::move(taskPopup_);
    taskManager = std::move(taskManager_);
}

void HousePresenter::Awake() {
    EnsureCorrectWarmingPins();
}

void HousePresenter::Present() {
    HouseImage = GetComponent<Platform::Ui::Image>();
    const auto [completed, total] = taskAggregate
                                        ? taskAggregate->GetChainCompletionStatus(UnlockTaskChainType)
                                        : std::pair<int32_t, int32_t>(0, 0);
    // Without an aggregate both counts are zero, so the house counts as complete and is shown.
    const bool complete = completed == total;
    const bool accepted = taskAggregate && taskAggregate->IsTaskAccepted(UnlockTaskChainType);
    auto* house = HouseImage.Get();
    // Read before the image is switched below; afterwards the old state would be lost and the
    // pop-in could not tell a newly finished house from one already on show.
    const bool wasShown = house != nullptr && house->Enabled();
    // Back to full size on each call; only the pop-in below shrinks it again.
    GetTransform().SetLocalScale(Platform::Engine::Vector3::One());
    if (house != nullptr) {
        house->SetEnabled(complete);
    }
    const bool pending = accepted && !complete;
    if (auto* icon = CharacterIcon.Get()) {
        icon->SetEnabled(pending);
        const auto name = CharacterOfRunningTask(taskManager.get(), UnlockTaskChainType);
        // A missing portrait or aggregate clears the sprite, so the icon does not keep an earlier
        // character.
        icon->SetSprite(characterAggregate ? characterAggregate->GetPortraitOrDefault(name).GetOrElse(nullptr)
                                           : nullptr);
        SetSilhouette(*icon, pending, taskPopup.get());
    }
    // Runs only when the house goes from hidden to shown, so presenting a finished house again
    // does not replay the animation. The scale starts at zero, and the OutBack ease overshoots
    // full size slightly before settling.
    if (complete && !wasShown && house != nullptr) {
        house->GetTransform().SetLocalScale(Platform::Engine::Vector3(0, 0, 0));
        if (auto* icon = CharacterIcon.Get()) {
            icon->SetEnabled(false);
        }
        Platform::Tween::Scale(house->GetTransform(), 1.0F, PopInDuration)
            .SetEase(Platform::Tween::Ease::OutBack);
    }
    PresentWarmingPins();
}

void HousePresenter::PresentWarmingPins() {
    const auto pins = WarmingPins();
    // All pins are hidden first, then those still wanted are switched on. This also removes pins
    // whose chain has finished or is no longer in HouseWarmingTasks.
    for (auto* pin : pins) {
        pin->GetGameObject().SetActive(false);
    }
    if (!taskAggregate) {
        return;
    }
    for (const auto& type : HouseWarmingTasks) {
        if (!taskAggregate->IsTaskAccepted(type)) {
            continue;
        }
        const auto [completed, total] = taskAggregate->GetChainCompletionStatus(type);
        // Accepted but finished chains get no pin; with 3 of 3 tasks done the pin stays hidden,
        // with 2 of 3 it is shown.
        if (completed == total) {
            continue;
        }
        const auto found = std::find_if(pins.begin(), pins.end(),
                                        [&type](const auto* pin) { return pin->TaskChainType == type; });
        // A chain without a pin is passed over, which happens when no pin template was set in
        // Awake and the house carries none for it.
        if (found == pins.end()) {
            continue;
        }
        (*found)->GetGameObject().SetActive(true);
        if (auto* image = (*found)->CharacterImage.Get()) {
            const auto name = CharacterOfRunningTask(taskManager.get(), type);
            image->SetSprite(characterAggregate
                                 ? characterAggregate->GetPortraitOrDefault(name).GetOrElse(nullptr)
                                 : nullptr);
            SetSilhouette(*image, true, taskPopup.get());
        }
    }
}

bool HousePresenter::ContainsTaskType(std::string_view type) const {
    return type == UnlockTaskChainType ||
           std::find(HouseWarmingTasks.begin(), HouseWarmingTasks.end(), type) != HouseWarmingTasks.end();
}

void HousePresenter::EnsureCorrectWarmingPins() {
    const auto* templateObject = pinTemplate.Get();
    if (templateObject == nullptr) {
        return;
    }
    // Pins already placed under the house are kept and count as used slots, so with two of them
    // the first new pin goes to the third position.
    auto pins = WarmingPins();
    for (const auto& type : HouseWarmingTasks) {
        const bool carried = std::any_of(pins.begin(), pins.end(),
                                         [&type](const auto* pin) { return pin->TaskChainType == type; });
        if (carried) {
            continue;
        }
        auto* made = Platform::Engine::Object::Instantiate(*templateObject, &GetTransform());
        made->SetName(type);
        auto* pin = made->GetComponent<HouseWarmingPinPresenter>();
        // The template may come without the presenter component, in which case it is added here.
        if (pin == nullptr) {
            pin = &made->AddComponent<HouseWarmingPinPresenter>();
        }
        pin->TaskChainType = type;
        // Hidden until a presentation finds its chain under way.
        made->SetActive(false);
        if (auto* rect = made->GetComponent<Platform::Ui::RectTransform>()) {
            rect->SetAnchoredPosition(Platform::Engine::Vector2(
                kPinColumnX, kPinTopY - kPinSpacing * static_cast<float>(pins.size())));
        }
        // Added to the local list at once, so the next pin takes the next slot and a type listed
        // twice in HouseWarmingTasks gets a single pin.
        pins.push_back(pin);
    }
}

std::vector<HouseWarmingPinPresenter*> HousePresenter::WarmingPins() const {
    // The argument includes inactive children. Pins are created inactive and hidden at the start
    // of each presentation, so without it they would not be found again and duplicates could be
    // made.
    return GetComponentsInChildren<HouseWarmingPinPresenter>(true);
}

}  // namespace Tarnwick::Quillmoor::TownMap
