/*
 * Fades a full-screen image in or out over several frames. Fade is a coroutine that keeps its
 * progress in the field animTime, so two fades must not overlap. A fade-in leaves the object
 * active until a later fade-out switches it off.
 */
#include "Quillmoor/VisualProgression/TransitionFader.h"

#include <algorithm>

#include "Platform/Async/Delay.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ui/Image.h"

namespace Tarnwick::Quillmoor::VisualProgression {

TransitionFader* TransitionFader::instance = nullptr;

void TransitionFader::Awake() {
    instance = this;
    GetGameObject().SetActive(false);
}

void TransitionFader::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

Platform::Async::Task<> TransitionFader::Fade(bool fadeIn) {
    const Platform::Engine::ObjectRef<TransitionFader> self(this);
    if (fadeIn && !GetGameObject().ActiveSelf()) {
        if (auto* shown = image.Get()) {
            // Cleared before the object is activated, so an old opaque colour does not flash up.
            shown->SetColor(Platform::Ui::Color(1, 1, 1, 0));
        }
        GetGameObject().SetActive(true);
    }
    // At speed 2, frames of 0.02 s add 0.04 each, so a fade takes about 0.5 s.
    animTime = 0;
    do {
        // Without a speed the fade would never end: it jumps to its end instead.
        animTime =
            speed > 0 ? std::min(animTime + Platform::Engine::Time::UnscaledDeltaTime() * speed, 1.0F) : 1.0F;
        if (auto* shown = image.Get()) {
            auto color = shown->GetColor();
            color.a = fadeIn ? animTime : 1.0F - animTime;
            shown->SetColor(color);
        }
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::EndOfFrame);
        // The object may be destroyed during the wait, and its fields must not be touched after
        // that.
        if (!self) {
            co_return;
        }
    } while (animTime < 0.999F);
    if (fadeIn) {
        co_await Platform::Async::Delay(static_cast<int>(wait * 1000.0F));
    } else if (self) {
        GetGameObject().SetActive(false);
    }
}

}  // namespace Tarnwick::Quillmoor::VisualProgression
