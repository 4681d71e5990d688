/*
 * Shows an energy amount and can make it jump. Awake looks on the same object for whichever
 * reference was left unset; one that is still missing afterwards just drops its part of the work.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveSliderRewardPresenter.h"

#include <string>

#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Common/Tweens/JumpOnDemandUITween.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveSliderRewardPresenter::TeamsEnergyWaveSliderRewardPresenter() = default;
TeamsEnergyWaveSliderRewardPresenter::TeamsEnergyWaveSliderRewardPresenter(
    const TeamsEnergyWaveSliderRewardPresenter& other) = default;
TeamsEnergyWaveSliderRewardPresenter::~TeamsEnergyWaveSliderRewardPresenter() = default;

void TeamsEnergyWaveSliderRewardPresenter::Awake() {
    if (!ContributedEnergyCount) {
        ContributedEnergyCount = GetComponent<Platform::Ui::Text>();
    }
    if (!JumpAnimation) {
        JumpAnimation = GetComponent<UI::UITween::JumpOnDemandUITween>();
    }
}

void TeamsEnergyWaveSliderRewardPresenter::Setup(int amount) {
    if (auto* text = ContributedEnergyCount.Get()) {
        text->SetText(std::to_string(amount));
    }
}

// The number changes at once and does not count up; the duration applies to the jump alone. Going
// from 5 to 12 shows 12 from the first frame.
void TeamsEnergyWaveSliderRewardPresenter::TweenRewardAmount(int amount, float duration) {
    Setup(amount);
    if (auto* jump = JumpAnimation.Get()) {
        jump->Play(duration);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
