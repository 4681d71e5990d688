#pragma once

#include <functional>
#include <memory>

#include "Platform/Tween/Tween.h"

namespace Platform::Tween {

namespace detail {
class SequenceCore;
}

// Tweens placed on one time line. Parts are added before the sequence first plays; each part counts with
// its delay and loops (infinite parts play once). Append puts a part at the current end, Join at the
// start of the part added last, Insert at a given time. The sequence lasts until its latest part ends.
// It maps its time linearly unless an ease is set. Callbacks run when the sequence passes them playing
// forward. Made by Tweens::CreateSequence().
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    Sequence& SetEase(const AnimationCurve& curve) { return Chain(Tween::SetEase(curve)); }
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) {
        return Chain(Tween::SetLoops(loops, loopType));
    }
    Sequence& SetAutoKill(bool autoKill = true) { return Chain(Tween::SetAutoKill(autoKill)); }
    Sequence& SetTarget(const void* target) { return Chain(Tween::SetTarget(target)); }
    Sequence& SetTimeScale(float scale) { return Chain(Tween::SetTimeScale(scale)); }
    Sequence& SetUnscaledTime(bool unscaled = true) { return Chain(Tween::SetUnscaledTime(unscaled)); }
    Sequence& SetLink(const Engine::GameObject& gameObject) { return Chain(Tween::SetLink(gameObject)); }
    Sequence& OnStart(std::function<void()> callback) { return Chain(Tween::OnStart(std::move(callback))); }
    Sequence& OnUpdate(std::function<void()> callback) { return Chain(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnStepComplete(std::function<void()> callback) {
        return Chain(Tween::OnStepComplete(std::move(callback)));
    }
    Sequence& OnComplete(std::function<void()> callback) {
        return Chain(Tween::OnComplete(std::move(callback)));
    }
    Sequence& OnKill(std::function<void()> callback) { return Chain(Tween::OnKill(std::move(callback))); }

private:
    Sequence& Chain(Tween& /*self*/) { return *this; }
    [[nodiscard]] detail::SequenceCore& Seq() const;
    void Place(double at, const Tween& tween);
};

}  // namespace Platform::Tween
