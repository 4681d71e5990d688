/*
 * Writes a "+n" count and controls whether it can be seen. Setup puts text and alpha in their
 * final state at once, while TweenSetExtraValue changes the text, plays the jump and fades the
 * label in. Parts that are not found are skipped, so the rest still works.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveExtraAvatarsPresenter.h"

#include <string>

#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/Common/Tweens/JumpOnDemandUITween.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveExtraAvatarsPresenter::TeamsEnergyWaveExtraAvatarsPresenter() = default;
TeamsEnergyWaveExtraAvatarsPresenter::TeamsEnergyWaveExtraAvatarsPresenter(
    const TeamsEnergyWaveExtraAvatarsPresenter& other) = default;
TeamsEnergyWaveExtraAvatarsPresenter::~TeamsEnergyWaveExtraAvatarsPresenter() = default;

void TeamsEnergyWaveExtraAvatarsPresenter::Awake() {
    if (!ExtraCountText) {
        ExtraCountText = GetComponent<Platform::Ui::Text>();
    }
    if (!CanvasGroup) {
        CanvasGroup = GetComponent<Platform::Ui::CanvasGroup>();
    }
    if (!JumpAnimation) {
        JumpAnimation = GetComponent<UI::UITween::JumpOnDemandUITween>();
    }
}

void TeamsEnergyWaveExtraAvatarsPresenter::SetText(int count) {
    if (auto* text = ExtraCountText.Get()) {
        text->SetText("+" + std::to_string(count));
    }
}

void TeamsEnergyWaveExtraAvatarsPresenter::Setup(int count) {
    SetText(count);
    if (auto* group = CanvasGroup.Get()) {
        // A count of 0 still writes "+0", but at alpha 0; from 1 upwards the label is opaque.
        group->SetAlpha(count < 1 ? 0.0F : 1.0F);
    }
}

void TeamsEnergyWaveExtraAvatarsPresenter::TweenSetExtraValue(int count, float duration) {
    SetText(count);
    if (auto* jump = JumpAnimation.Get()) {
        jump->Play(duration);
    }
    // Only the step to 1 needs the fade. Higher counts leave the alpha as it is, relying on the
    // label having been shown at 1 or by Setup.
    if (auto* group = CanvasGroup.Get(); group != nullptr && count == 1) {
        Platform::Tween::Fade(*group, 1, duration);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
