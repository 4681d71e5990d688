#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarPresenter.h"

#include "Platform/Di/Container.h"
#include "Platform/Di/IInjectable.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Quillmoor/PlayerProfile/UI/IPlayerAvatarPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveAvatarPresenter::TeamsEnergyWaveAvatarPresenter() = default;
TeamsEnergyWaveAvatarPresenter::TeamsEnergyWaveAvatarPresenter(const TeamsEnergyWaveAvatarPresenter& other) =
    default;
TeamsEnergyWaveAvatarPresenter::~TeamsEnergyWaveAvatarPresenter() = default;

void TeamsEnergyWaveAvatarPresenter::Awake() {
    if (!CanvasGroup) {
        CanvasGroup = GetComponent<Platform::Ui::CanvasGroup>();
    }
}

void TeamsEnergyWaveAvatarPresenter::Setup(const PlayerProfile::PublicProfileOption& profile) {
    profile_ = profile;
    const auto* shown = profile.GetOrElse(nullptr).get();
    GetGameObject().SetActive(shown != nullptr);
    auto* avatar = dynamic_cast<PlayerProfile::IPlayerAvatarPresenter*>(PlayerAvatarPresenter.Get());
    if (avatar != nullptr && shown != nullptr) {
        avatar->UpdateAvatarVisuals(*shown);
    }
}

Platform::Tween::Tween TeamsEnergyWaveAvatarPresenter::TweenFade(float endValue, float duration) {
    auto* group = CanvasGroup.Get();
    return group != nullptr ? Platform::Tween::Fade(*group, endValue, duration) : Platform::Tween::Tween();
}

void TeamsEnergyWaveAvatarPresenter::Inject(Platform::Di::Container& container) {
    if (auto* avatar = dynamic_cast<Platform::Di::IInjectable*>(PlayerAvatarPresenter.Get())) {
        avatar->InjectDependencies(container);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
