/*
 * Plays a staggered row of coin animations as one sequence. Play copies the template coin, places
 * each coin's own tween on a shared timeline and waits for the whole to end or be cancelled.
 */
#include "Quillmoor/VisualEffects/GainCoinsVisualEffectPresenter.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/VisualEffects/GainCoinsVisualEffectSingleItemPresenter.h"

namespace Tarnwick::Quillmoor::VisualEffects {

GainCoinsVisualEffectPresenter::GainCoinsVisualEffectPresenter() = default;
GainCoinsVisualEffectPresenter::GainCoinsVisualEffectPresenter(const GainCoinsVisualEffectPresenter& other) =
    default;
GainCoinsVisualEffectPresenter::~GainCoinsVisualEffectPresenter() = default;

void GainCoinsVisualEffectPresenter::Setup(std::shared_ptr<Audio::IAudioController> audioController) {
    audioController_ = std::move(audioController);
}

Platform::Async::Task<> GainCoinsVisualEffectPresenter::Play(int32_t amount,
                                                             Platform::Async::CancellationToken ct) {
    // Without a template coin the task completes at once, with no sound.
    auto* coin = Presenter.Get();
    if (coin == nullptr) {
        co_return;
    }
    auto sequence = Platform::Tween::Tweens::CreateSequence();
    std::vector<Platform::Engine::ObjectRef<GainCoinsVisualEffectSingleItemPresenter>> coins{coin};
    // Starts at 1 because the template itself is the first coin, so an amount of 0 or less still
    // shows one. All copies are made before TweenAnimate shifts the template, so they start from
    // its unshifted position.
    for (int32_t i = 1; i < std::min(amount, MAX_EFFECT_PRESENTERS_COUNT); ++i) {
        auto* copy = Platform::Engine::Object::Instantiate(*coin, &GetTransform());
        copy->GetGameObject().SetActive(false);
        coins.emplace_back(copy);
    }
    // The callbacks hold their own share of the controller, independent of this component.
    const auto audio = audioController_;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // With the default interval of 0.15, coin 3 starts at 0.45 and the last of ten at 1.35.
        const float at = Interval * static_cast<float>(i);
        auto* presenter = coins[i].Get();
        // Each coin shows, with its bling, as its own animation starts.
        sequence.InsertCallback(at, [ref = coins[i], audio] {
            if (auto* shown = ref.Get()) {
                shown->GetGameObject().SetActive(true);
            }
            if (audio) {
                audio->PlaySound(Gameplay::SoundDefinitions::SoundType::ResourceBling, 1);
            }
        });
        sequence.Insert(at, presenter->TweenAnimate());
    }
    sequence.SetLink(GetGameObject());
    co_await Platform::Tween::ToTask(sequence, ct);
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
