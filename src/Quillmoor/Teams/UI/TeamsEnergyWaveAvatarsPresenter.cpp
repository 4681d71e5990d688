/*
 * Plays one prebuilt tween sequence over a row of portrait slots, so a swap moves the slots
 * themselves and the next one starts again from their original places. Setup and TweenAvatarSwap
 * follow the same order: make sure the sequence exists, hand the profiles to the slots, then move
 * the sequence. A swap ends with slot j standing on the place of slot j + 1, so the next swap
 * looks continuous when its list is the previous one shifted by a new first element.
 */
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarsPresenter.h"

#include <cstddef>

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Tween/UiTweens.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Teams/UI/TeamsEnergyWaveAvatarPresenter.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsEnergyWaveAvatarsPresenter::TeamsEnergyWaveAvatarsPresenter() = default;
TeamsEnergyWaveAvatarsPresenter::TeamsEnergyWaveAvatarsPresenter(
    const TeamsEnergyWaveAvatarsPresenter& other) = default;
TeamsEnergyWaveAvatarsPresenter::~TeamsEnergyWaveAvatarsPresenter() = default;

namespace {

Platform::Ui::RectTransform* RectOf(const TeamsEnergyWaveAvatarPresenter* slot) {
    return slot != nullptr ? slot->GetGameObject().GetComponent<Platform::Ui::RectTransform>() : nullptr;
}

}  // namespace

void TeamsEnergyWaveAvatarsPresenter::Awake() {
    EnsureTween();
}

TeamsEnergyWaveAvatarPresenter* TeamsEnergyWaveAvatarsPresenter::Avatar(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= AvatarPresenters.size()) {
        return nullptr;
    }
    return AvatarPresenters[static_cast<std::size_t>(index)].Get();
}

void TeamsEnergyWaveAvatarsPresenter::EnsureTween() {
    // The sequence takes its targets from the slots' places and sizes at this moment, so building
    // it again after a swap would capture moved slots.
    if (swapTween_->HasValue()) {
        return;
    }
    // One second long; the time scale stretches it to a step's duration.
    constexpr float Length = 1;
    Platform::Tween::Sequence sequence = Platform::Tween::Tweens::CreateSequence();
    const int count = static_cast<int>(AvatarPresenters.size());
    for (int j = 0; j < count; ++j) {
        auto* slot = Avatar(j);
        auto* rect = RectOf(slot);
        if (rect == nullptr) {
            continue;
        }
        // Avatar returns null past the end, so the last slot has no next and fades out; a slot
        // before an empty reference does the same.
        auto* next = RectOf(Avatar(j + 1));
        const bool first = j == 0;
        if (next != nullptr) {
            const Platform::Engine::Vector2 nextSize = next->SizeDelta();
            if (first) {
                // The target is the slot's own position, so it only hops by half its height, 16
                // for a height of 32, and lands where it began.
                sequence.Join(Platform::Tween::JumpAnchorPos(*rect, rect->AnchoredPosition(),
                                                             rect->SizeDelta().y / 2, 1, Length));
                sequence.Join(slot->TweenFade(1, Length));
            } else {
                sequence.Join(Platform::Tween::AnchorPos(*rect, next->AnchoredPosition(), Length));
            }
            sequence.Join(Platform::Tween::SizeDelta(*rect, nextSize, Length));
        } else {
            sequence.Join(slot->TweenFade(0, Length));
        }
    }
    // Completing must not destroy the sequence, as the same one is replayed for later swaps.
    sequence.SetAutoKill(false).SetLink(GetGameObject());
    sequence.Pause();
    *swapTween_ = sequence;
}

void TeamsEnergyWaveAvatarsPresenter::SetupPlayersAvatars(const Profiles& profiles) {
    for (int j = 0; j < static_cast<int>(AvatarPresenters.size()); ++j) {
        if (auto* slot = Avatar(j)) {
            slot->Setup(static_cast<std::size_t>(j) < profiles.size() ? profiles[static_cast<std::size_t>(j)]
                                                                      : PlayerProfile::PublicProfileOption());
        }
    }
}

void TeamsEnergyWaveAvatarsPresenter::Setup(const Profiles& avatars) {
    EnsureTween();
    SetupPlayersAvatars(avatars);
    swapTween_->MatchSome([](Platform::Tween::Sequence tween) { tween.Rewind(); });
}

void TeamsEnergyWaveAvatarsPresenter::TweenAvatarSwap(const Profiles& profiles, float duration) {
    EnsureTween();
    SetupPlayersAvatars(profiles);
    swapTween_->MatchSome([duration](Platform::Tween::Sequence tween) {
        // Avoids dividing by zero below and puts the slots straight into their end state.
        if (duration <= 0) {
            tween.Restart();
            tween.Complete();
            return;
        }
        // The sequence lasts one second, so a swap of 0.5 seconds needs a scale of 2.
        tween.SetTimeScale(1 / duration);
        tween.Rewind();
        tween.Play();
    });
}

void TeamsEnergyWaveAvatarsPresenter::Inject(Platform::Di::Container& container) {
    for (const auto& slot : AvatarPresenters) {
        if (auto* avatar = slot.Get()) {
            avatar->Inject(container);
        }
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
