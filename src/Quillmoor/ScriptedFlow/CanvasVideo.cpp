/*
 * Prepares a video so that it rests on a shown frame, then plays it to its end on request.
 * Initialize reads the clip, fits the aspect ratio, hands the texture to the image and pauses once
 * a frame is out; Play resumes from there and its task completes at the loop point.
 */
#include "Quillmoor/ScriptedFlow/CanvasVideo.h"

#include <memory>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Ui/AspectRatioFitter.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/VideoPlayer.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

bool CanvasVideo::IsPrepared() const {
    const auto* player = VideoPlayer.Get();
    return player != nullptr && player->IsPrepared();
}

Platform::Async::Task<> CanvasVideo::Initialize(Platform::Async::CancellationToken ct) {
    Platform::Ui::VideoPlayer* player = VideoPlayer.Get();
    // A missing player ends Initialize as a cancellation, whereas Play treats it as already
    // finished.
    if (player == nullptr) {
        throw Platform::Async::OperationCanceledException();
    }
    // The waits also end when this object goes, so they never outlive the player beside it.
    auto waits = Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(
        ct, GetCancellationTokenOnDestroy());
    // Reading the clip tells its size.
    player->Prepare();
    if (auto* fitter = AspectRatioFitter.Get(); fitter != nullptr && player->Height() > 0) {
        fitter->SetAspectMode(Platform::Ui::AspectRatioFitter::AspectMode::EnvelopeParent);
        // The casts keep the fraction: a 1080 by 1920 clip gives 0.5625. The height check above
        // rules out dividing by zero.
        fitter->SetAspectRatio(static_cast<float>(player->Width()) / static_cast<float>(player->Height()));
    }
    auto prepared = Platform::Async::WaitUntil([player] { return player->IsPrepared(); }, waits.Token());
    co_await prepared;
    // The texture is taken only after the player reports that it is prepared.
    if (auto* image = Image.Get()) {
        image->SetTexture(player->Texture());
    }
    player->Play();
    // Playing until the frame number reaches 0 or more, then pausing, leaves a picture on screen
    // instead of an empty image.
    auto shown = Platform::Async::WaitUntil([player] { return player->Frame() >= 0; }, waits.Token());
    co_await shown;
    player->Pause();
}

Platform::Async::Task<> CanvasVideo::Play() {
    auto* player = VideoPlayer.Get();
    if (player == nullptr) {
        return Platform::Async::Task<>::CompletedTask();
    }
    auto ended = std::make_shared<Platform::Async::TaskCompletionSource<>>();
    // The listener needs its own id to remove itself, but the id exists only once AddListener
    // returns, so both share this slot.
    auto listener = std::make_shared<Platform::Ui::UiEvent<Platform::Ui::VideoPlayer&>::ListenerId>();
    const Platform::Engine::ObjectRef<Platform::Ui::VideoPlayer> self(player);
    *listener = player->LoopPointReached().AddListener([ended, listener, self](Platform::Ui::VideoPlayer&) {
        if (auto* video = self.Get()) {
            video->LoopPointReached().RemoveListener(*listener);
        }
        ended->TrySetResult();
    });
    // Started after the listener is in place, so the end of even a very short clip is not missed.
    player->Play();
    return ended->GetTask();
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
