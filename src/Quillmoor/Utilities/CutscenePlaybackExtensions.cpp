#include "Quillmoor/Utilities/CutscenePlaybackExtensions.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/FrameTime.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/PlayableDirector.h"
#include "Platform/Ui/TimelineAsset.h"

namespace Tarnwick::Quillmoor::Utilities {

Platform::Async::Task<> CutscenePlaybackExtensions::PlayAsync(
    Platform::Ui::PlayableDirector& director, std::shared_ptr<const Platform::Ui::TimelineAsset> timeline,
    Platform::Async::CancellationToken ct) {
    // The reference is only used before the first suspension; afterwards the director may be gone.
    Platform::Engine::ObjectRef<Platform::Ui::PlayableDirector> target(director);
    auto pause = [target] {
        if (auto* playing = target.Get()) {
            playing->Pause();
        }
    };
    const Platform::Subscription registration = ct.Register(pause);
    director.Play(std::move(timeline));
    if (ct.IsCancellationRequested()) {
        // An already-cancelled token paused before playback began: pause the playback just started.
        director.Pause();
    }
    auto ended = [target] {
        const auto* playing = target.Get();
        return playing == nullptr || !playing->IsPlaying();
    };
    co_await Platform::Async::WaitUntil(ended, ct, Platform::Async::FramePhase::Update);
}

}  // namespace Tarnwick::Quillmoor::Utilities
