/*
 * Drives the look and sound of a single figure through the components on its object. Cheering and
 * availability are independent: one switches the toggle group, the other tints the inactive icon,
 * and both are remembered for the getters. TweenCheerAnimation adds the hop and the sound to the
 * cheering state, whereas SetCheering changes the state silently. Alpha and preferred width serve
 * the row that scrolls the figures.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplePresenter.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/UI/Common/BooleanSceneObjectGroup.h"
#include "Quillmoor/UI/Common/Tweens/JumpOnDemandUITween.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWavePeoplePresenter::TeamsEnergyWavePeoplePresenter() = default;
TeamsEnergyWavePeoplePresenter::TeamsEnergyWavePeoplePresenter(const TeamsEnergyWavePeoplePresenter& other) =
    default;
TeamsEnergyWavePeoplePresenter::~TeamsEnergyWavePeoplePresenter() = default;

void TeamsEnergyWavePeoplePresenter::Awake() {
    ResolveDefaults();
}

void TeamsEnergyWavePeoplePresenter::ResolveDefaults() {
    // Only empty references are filled, so one assigned beforehand, perhaps to a component on
    // another object, survives Awake.
    if (!RectTransform) {
        RectTransform = GetComponent<Platform::Ui::RectTransform>();
    }
    if (!CanvasGroup) {
        CanvasGroup = GetComponent<Platform::Ui::CanvasGroup>();
    }
    if (!StateToggle) {
        StateToggle = GetComponent<Tarnwick::UI::Common::BooleanSceneObjectGroup>();
    }
    if (!JumpAnimation) {
        JumpAnimation = GetComponent<UI::UITween::JumpOnDemandUITween>();
    }
    if (!InactiveIcon) {
        InactiveIcon = GetComponent<Platform::Ui::Image>();
    }
    if (!CheerSound) {
        CheerSound = GetComponent<Platform::Audio::AudioSource>();
    }
}

void TeamsEnergyWavePeoplePresenter::SetCheering(bool cheering) {
    // The flag is stored before the toggle is looked up, so IsCheering is right even without a
    // toggle.
    cheering_ = cheering;
    if (auto* toggle = StateToggle.Get()) {
        toggle->SetActive(cheering);
    }
}

void TeamsEnergyWavePeoplePresenter::SetAvailability(bool available) {
    available_ = available;
    if (auto* icon = InactiveIcon.Get()) {
        icon->SetColor(available ? AvailableColor : UnavailableColor);
    }
}

void TeamsEnergyWavePeoplePresenter::SetAlpha(float alpha) {
    if (auto* group = CanvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

float TeamsEnergyWavePeoplePresenter::GetPreferredWidth() const {
    const auto* rect = RectTransform.Get();
    // Without a rect the width counts as 0, and the row then shifts by its spacing alone.
    return rect != nullptr ? Platform::Ui::LayoutUtility::GetPreferredWidth(*rect) : 0.0F;
}

void TeamsEnergyWavePeoplePresenter::TweenCheerAnimation(float duration) {
    // The state flips before the hop starts and is not reset afterwards: the figure goes on
    // cheering until SetCheering(false).
    SetCheering(true);
    if (auto* jump = JumpAnimation.Get()) {
        jump->Play(duration);
    }
    if (auto* sound = CheerSound.Get()) {
        sound->Play();
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
