/*
 * Drives the level badge: its number, its experience bar and the click that opens the level-info
 * screen. Update copies the level controller's state into three reactive properties, and the
 * handlers subscribed in Awake bring the values to the widgets. OnEnable writes the current values
 * directly as well. Setup supplies the services, and those wrapped in options may be absent:
 * without a level controller the properties are set to 0, and without a flow a click opens
 * nothing.
 */
#include "Quillmoor/PlayerLevel/StoreLevel/StoreLevelPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Platform/Async/Forget.h"
#include "Platform/Di/Container.h"
#include "Platform/Reactive/AddTo.h"
#include "Platform/Tween/Tweens.h"
#include "Quillmoor/Haptics/HapticType.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/StoreLevel/IStoreLevelFlowController.h"
#include "Quillmoor/PlayerResources/IPendingResourceVisualizationsController.h"
#include "Quillmoor/PlayerResources/IResourceManager.h"

namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel {

namespace {

// Turns a null pointer into an empty option, so a MatchSome body can use a service set by Setup
// without a null check.
template <class T>
Tarnwick::Common::Option<std::shared_ptr<T>> OptionOf(std::shared_ptr<T> service) {
    if (service) {
        return Tarnwick::Common::Option<std::shared_ptr<T>>(std::move(service));
    }
    return {};
}

}  // namespace

void StoreLevelPresenter::Setup(
    std::shared_ptr<IStoreLevelFlowController> flow, std::shared_ptr<Haptics::IHapticsController> haptics,
    std::shared_ptr<IPlayerLevelController> levels,
    std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController> pendingVisualizations,
    Platform::Di::Container& container, std::shared_ptr<PlayerResources::IResourceManager> resources) {
    storeLevelFlowController = OptionOf(std::move(flow));
    storeHapticsController = OptionOf(std::move(haptics));
    playerLevelController = OptionOf(std::move(levels));
    pendingResourceVisualizationsController = OptionOf(std::move(pendingVisualizations));
    // Kept as a plain pointer, so Update tests it for null itself.
    resources_ = std::move(resources);
    // The nested presenter gets its services from the same container, in a separate injection.
    if (VIPStatusPresenter) {
        container.Inject(*VIPStatusPresenter);
    }
}

void StoreLevelPresenter::InjectFrom(Platform::Di::Container& container) {
    container.Inject(*this);
}

void StoreLevelPresenter::Awake() {
    ResourcePresenter::Awake();
    // The handlers capture this, so each subscription is tied to the object's lifetime and cannot
    // call into it after it is gone.
    Platform::Reactive::AddTo(playerLevel->Subscribe([this](const int32_t& level) { OnLevelChanged(level); }),
                              *this);
    Platform::Reactive::AddTo(
        playerXP->Subscribe([this](const int32_t& experience) { OnExperienceChanged(experience); }), *this);
    Platform::Reactive::AddTo(
        playerNextLevelXP->Subscribe([this](const int32_t& required) { OnRequiredChanged(required); }),
        *this);
}

// Writes to the widgets directly, so a badge that is switched on again is right even if no
// property has changed since. The bar gets its range here; its value is the work of
// OnExperienceChanged.
void StoreLevelPresenter::OnEnable() {
    ResourcePresenter::OnEnable();
    if (PlayerLevelText) {
        PlayerLevelText->SetText(std::to_string(playerLevel->Value()));
    }
    if (ExperienceSlider) {
        ExperienceSlider->SetMaxValue(static_cast<float>(playerNextLevelXP->Value()));
    }
    SetExperienceParameter(playerXP->Value());
}

// Polls on each update instead of listening for events. Without the pending visualizations
// controller the level and the requirement are still real, but the experience stays 0, because it
// is computed inside that inner match.
void StoreLevelPresenter::Update() {
    int32_t level = 0;
    int32_t experience = 0;
    int32_t required = 0;
    playerLevelController.MatchSome([&](const std::shared_ptr<IPlayerLevelController>& levels) {
        level = levels->PlayerLevel();
        required = levels->GetRequiredExperienceForNextLevel();
        pendingResourceVisualizationsController.MatchSome(
            [&](const std::shared_ptr<PlayerResources::IPendingResourceVisualizationsController>& pending) {
                // Experience still flying to the header, or held for a reward presentation, is not shown yet.
                int32_t flying = 0;
                if (resources_) {
                    flying = resources_->FlyingResources()[PlayerResources::IResourceManager::ExperienceId];
                }
                // Never below 0: experience that flies while its level-up is saved belonged to the old level.
                experience = std::max(
                    0, levels->PlayerExperience() - flying - pending->GetPendingResourceAmount("experience"));
            });
    });
    // The locals start at 0 and are written in any case, so a missing service resets the badge
    // rather than leaving old values.
    playerLevel->SetValue(level);
    playerXP->SetValue(experience);
    playerNextLevelXP->SetValue(required);
}

void StoreLevelPresenter::OnLevelChanged(int32_t level) {
    if (PlayerLevelText) {
        PlayerLevelText->SetText(std::to_string(level));
    }
}

// Brings the bar to the new experience. If it stands at 80 and a level-up leaves 10, it is set to
// 10 directly; from 10 to 40 it is filled over BarTweenSeconds.
void StoreLevelPresenter::OnExperienceChanged(int32_t experience) {
    SetExperienceParameter(experience);
    // Stops the previous fill first, or two tweens would write to the same slider. The copy gives
    // a non-const handle to call Kill on.
    xpTween->MatchSome([](const Platform::Tween::Tween& tween) { Platform::Tween::Tween(tween).Kill(); });
    *xpTween = {};
    auto* slider = ExperienceSlider.Get();
    if (slider == nullptr) {
        return;
    }
    const auto target = static_cast<float>(experience);
    // Down (after a level-up) at once; up with a short fill.
    if (slider->Value() > target) {
        slider->SetValue(target);
        return;
    }
    // The tween can outlast the slider, so its lambdas hold an ObjectRef and test it at each step
    // instead of keeping the raw pointer.
    const Platform::Engine::ObjectRef<Platform::Ui::Slider> bar(slider);
    auto tween = Platform::Tween::Tweens::To([bar] { return bar ? bar->Value() : 0.0F; },
                                             [bar](float value) {
                                                 if (bar) {
                                                     bar->SetValue(value);
                                                 }
                                             },
                                             target, BarTweenSeconds);
    // Ties the tween to the slider's object as well, so it does not run on without it.
    tween.SetLink(slider->GetGameObject());
    *xpTween = tween;
}

void StoreLevelPresenter::OnRequiredChanged(int32_t required) {
    if (ExperienceSlider) {
        ExperienceSlider->SetMaxValue(static_cast<float>(required));
    }
}

void StoreLevelPresenter::SetExperienceParameter(int32_t experience) {
    if (ExperienceParamsManager) {
        // Gets the final number at once, even while the bar is still filling towards it.
        ExperienceParamsManager->SetParameterValue(PLAYER_XP_PARAM_KEY, std::to_string(experience), false);
    }
}

// The screen is started without waiting for it, and its token is the one for this object's
// destruction. The haptic does not depend on the flow: it plays even if there is no screen to
// open.
void StoreLevelPresenter::HandleButtonClick() {
    storeLevelFlowController.MatchSome([this](const std::shared_ptr<IStoreLevelFlowController>& flow) {
        Platform::Async::Forget(flow->ShowStoreLevelUI(GetCancellationTokenOnDestroy()));
    });
    storeHapticsController.MatchSome([](const std::shared_ptr<Haptics::IHapticsController>& haptics) {
        haptics->Play(Haptics::HapticType::Selection);
    });
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel::StoreLevel
