/*
 * Scrolls a row of figures, scales them in a wave and decides which of them cheer.
 * SetNormalizedOffset stores the scroll offset that SetScaleWaveNormalizedValue and
 * SetupCheerStates read, so it has to run before them, and they must be called again once it
 * changes. People is the checked way to a figure by index, and the methods that use it skip empty
 * slots.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplesPresenter.h"

#include <cstddef>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/HorizontalLayoutGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWavePeoplePresenter.h"
#include "Quillmoor/UI/Common/Tweens/TransformScalingWave.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWavePeoplesPresenter::TeamsEnergyWavePeoplesPresenter() = default;
TeamsEnergyWavePeoplesPresenter::TeamsEnergyWavePeoplesPresenter(
    const TeamsEnergyWavePeoplesPresenter& other) = default;
TeamsEnergyWavePeoplesPresenter::~TeamsEnergyWavePeoplesPresenter() = default;

namespace {

// The row hands the slider whole notches; a rounding slip must not keep the person at the handle quiet.
constexpr float NotchTolerance = 1e-4F;

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void TeamsEnergyWavePeoplesPresenter::Awake() {
    if (!LayoutGroup) {
        LayoutGroup = GetComponent<Platform::Ui::HorizontalLayoutGroup>();
    }
}

TeamsEnergyWavePeoplePresenter* TeamsEnergyWavePeoplesPresenter::People(int index) const {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= Peoples.size()) {
        return nullptr;
    }
    return Peoples[static_cast<std::size_t>(index)].Get();
}

void TeamsEnergyWavePeoplesPresenter::SetNormalizedOffset(float offset) {
    NormalizedOffset = offset;
    if (Peoples.empty()) {
        return;
    }
    auto* first = People(0);
    // The first figure's width stands for the whole row, so the figures are expected to be equally
    // wide.
    const float width = first != nullptr ? first->GetPreferredWidth() : 0.0F;
    const auto* layout = LayoutGroup.Get();
    const float spacing = layout != nullptr ? layout->Spacing() : 0.0F;
    if (auto* rect = GetGameObject().GetComponent<Platform::Ui::RectTransform>()) {
        const Platform::Engine::Vector2 at = rect->AnchoredPosition();
        // With width 50 and spacing 10, offset 0 gives x -60, offset 0.5 gives -30 and offset 1
        // gives 0; y is kept.
        rect->SetAnchoredPosition(Platform::Engine::Vector2(Lerp(-(width + spacing), 0, offset), at.y));
    }
    if (first != nullptr) {
        first->SetAlpha(offset);
    }
    if (auto* last = People(static_cast<int>(Peoples.size()) - 1)) {
        last->SetAlpha(1 - offset);
    }
}

void TeamsEnergyWavePeoplesPresenter::SetScaleWaveNormalizedValue(float value) {
    if (auto* wave = PeopleScalingWave.Get(); wave != nullptr && !Peoples.empty()) {
        const float count = static_cast<float>(Peoples.size());
        // Takes off up to one figure's share of the row as it scrolls: with 8 figures, offset 1
        // lowers the value by 0.125 and offset 0 leaves it unchanged.
        wave->SetNormalizedValue(value + Lerp(0, -1 / count, NormalizedOffset));
    }
}

void TeamsEnergyWavePeoplesPresenter::SetupCheerStates(float value) {
    const int count = static_cast<int>(Peoples.size());
    // Positions are divided by count - 1, so a single figure would mean dividing by zero.
    if (count < 2) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (auto* people = People(i)) {
            // With 8 figures and value 3/7, offset 0 puts figure i at i/7, so 0 to 3 cheer; offset
            // 1 puts it at (i + 1)/7, so only 0 to 2 do.
            const float position = (NormalizedOffset + static_cast<float>(i)) / static_cast<float>(count - 1);
            people->SetCheering(position <= value + NotchTolerance);
        }
    }
}

void TeamsEnergyWavePeoplesPresenter::SetupAvailablePeoples(int count) {
    for (int i = 0; i < static_cast<int>(Peoples.size()); ++i) {
        if (auto* people = People(i)) {
            // The comparison includes `count` because figure 0 is hidden at offset 0: a count of 3
            // marks 0 to 3, of which three are in view.
            people->SetAvailability(i <= count);
        }
    }
}

void TeamsEnergyWavePeoplesPresenter::RouteCheerSounds(
    const std::shared_ptr<Platform::Audio::AudioMixerGroup>& group) {
    for (const auto& people : Peoples) {
        if (people.Get() == nullptr) {
            continue;
        }
        // Reads the sound reference as it stands now; a figure whose reference is still empty is
        // passed over and keeps its routing.
        if (auto* sound = people->CheerSound.Get()) {
            sound->SetOutputAudioMixerGroup(group);
        }
    }
}

void TeamsEnergyWavePeoplesPresenter::TweenCheerAnimation(int index, float duration) {
    if (auto* people = People(index)) {
        people->TweenCheerAnimation(duration);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
