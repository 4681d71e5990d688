/*
 * Drives one animation track and tells listeners when each clip's turn comes. The first enable
 * runs Initialize, which creates the events and sets up the followers; then, as on later enables
 * and disables, Reset returns to the still pose. Play queues all clips at once and schedules one
 * announcement per clip from the summed lengths, and OnAnimStateChange advances the index and
 * invokes the event. Those waits share the token source in pending_, which Reset cancels and
 * replaces.
 */
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationPlayer.h"

#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/AnimationState.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/SkeletonGraphic.h"
#include "Platform/Ui/TrackEntry.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalUiAnimationFollower.h"

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

constexpr int Track = 0;

}  // namespace

void SkeletalUiAnimationPlayer::OnEnable() {
    if (!eventsCreated()) {
        Initialize();
    }
    Reset();
}

void SkeletalUiAnimationPlayer::OnDisable() {
    Reset();
}

void SkeletalUiAnimationPlayer::Initialize() {
    // The events come first because Setup, called below, registers listeners, and AddListenerTo
    // would otherwise wait for them. Their presence also tells OnEnable that this has run.
    clipChangeEvent_->emplace();
    resetEvent_->emplace();
    skeleton_ = GetComponent<Platform::Ui::SkeletonGraphic>();
    if (Platform::Ui::SkeletonGraphic* skeleton = Skeleton()) {
        skeleton->Initialize(true);
    } else {
        Platform::Engine::Debug::LogWarning("SkeletalUiAnimationPlayer has no skeleton graphic on its object",
                                            this);
    }
    // Searching from the parent finds followers placed beside the skeleton as well as those below
    // it.
    Platform::Engine::Transform* parent = GetTransform().Parent();
    Platform::Engine::GameObject& around = parent != nullptr ? parent->GetGameObject() : GetGameObject();
    for (SkeletalUiAnimationFollower* follower :
         around.GetComponentsInChildren<SkeletalUiAnimationFollower>()) {
        follower->Setup();
    }
}

CancellationToken SkeletalUiAnimationPlayer::PendingToken() {
    if (!pending_->has_value()) {
        RenewPending();
    }
    return (*pending_)->Token();
}

void SkeletalUiAnimationPlayer::RenewPending() {
    // The old source is cancelled before it is replaced, since waits still under way hold its
    // tokens. The new one is linked to the destroy token, so destruction ends its waits too.
    if (pending_->has_value()) {
        (*pending_)->Cancel();
    }
    pending_->emplace(
        Platform::Async::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
}

void SkeletalUiAnimationPlayer::Reset() {
    if (Platform::Ui::SkeletonGraphic* skeleton = Skeleton()) {
        skeleton->SetColor(Platform::Ui::Color(1, 1, 1, 0));
        skeleton->GetAnimationState().SetAnimation(Track, FreezePose.Animation, FreezePose.Looping);
    }
    animationConstructed_ = false;
    currentAnimationIndex_ = -1;
    playing_ = false;
    // State and token source are renewed before the event goes out, so a listener sees index -1
    // and anything it schedules is not cancelled by this same reset.
    RenewPending();
    if (resetEvent_->has_value()) {
        (*resetEvent_)->Invoke();
    }
}

Task<> SkeletalUiAnimationPlayer::Play() {
    if (playing_) {
        co_return;
    }
    playing_ = true;
    if (!eventsCreated()) {
        co_await Platform::Async::WaitUntil([this] { return eventsCreated(); },
                                            GetCancellationTokenOnDestroy());
        // Waking resets the player; the play asked for before still goes ahead.
        playing_ = true;
    }
    // Taken only after the wait above, because the Reset on waking replaces the source and would
    // have cancelled an earlier token.
    const CancellationToken token = PendingToken();
    Platform::Ui::SkeletonGraphic* skeleton = Skeleton();
    if (skeleton != nullptr) {
        skeleton->SetColor(Platform::Ui::Color(1, 1, 1, 1));
    }
    // The clips take over from the still pose at once, so each announcement comes as its clip starts
    // rather than up to a pose's length early.
    if (skeleton != nullptr && !Animations.empty()) {
        skeleton->GetAnimationState().ClearTrack(Track);
    }
    // Summed length of the clips queued so far. Lengths of 1, 0.5 and 2 give announcements at 0, 1
    // and 1.5 seconds. Without a skeleton every length is 0, so none of the announcements is
    // delayed.
    double at = 0;
    for (const Entry& entry : Animations) {
        float length = 0;
        if (skeleton != nullptr) {
            length = skeleton->GetAnimationState()
                         .AddAnimation(Track, entry.Animation, entry.Looping, entry.Delay)
                         .AnimationEnd();
        }
        if (at <= 0) {
            Platform::Async::Forget(OnAnimStateChange());
        } else {
            Platform::Async::Forget(AnnounceAfter(at, token));
        }
        at += length;
    }
    animationConstructed_ = true;
}

Task<> SkeletalUiAnimationPlayer::OnAnimStateChange() {
    // A reset ends the announcements of the play before it, even those still waiting for it.
    const CancellationToken token = PendingToken();
    // The body runs at least once, so an announcement comes at the end of a frame even if the
    // clips are queued already; otherwise it repeats until they are or a Reset cancels the token.
    do {
        co_await Platform::Async::Yield(Platform::Async::FramePhase::EndOfFrame, token);
    } while (!animationConstructed_);
    // Raised before the event, because followers read the index from the player; the first
    // announcement takes it from -1 to 0.
    ++currentAnimationIndex_;
    if (clipChangeEvent_->has_value()) {
        (*clipChangeEvent_)->Invoke();
    }
}

Task<> SkeletalUiAnimationPlayer::AnnounceAfter(double seconds, CancellationToken token) {
    co_await Platform::Async::Delay(Platform::TimeSpan::FromSeconds(seconds), token,
                                    Platform::Async::DelayType::DeltaTime);
    co_await OnAnimStateChange();
}

Task<> SkeletalUiAnimationPlayer::ResetAfter(double seconds, CancellationToken token) {
    co_await Platform::Async::Delay(Platform::TimeSpan::FromSeconds(seconds), token,
                                    Platform::Async::DelayType::DeltaTime);
    Reset();
}

// SetAnimation replaces what plays on the track instead of queueing behind it. playing_ is left
// alone, so after a Play further calls to Play do nothing until a reset.
void SkeletalUiAnimationPlayer::ApplyEndAnimation() {
    float length = 0;
    if (Platform::Ui::SkeletonGraphic* skeleton = Skeleton()) {
        length = skeleton->GetAnimationState()
                     .SetAnimation(Track, EndAnimation.Animation, EndAnimation.Looping)
                     .AnimationEnd();
    }
    Platform::Async::Forget(OnAnimStateChange());
    Platform::Async::Forget(ResetAfter(length, PendingToken()));
}

Task<> SkeletalUiAnimationPlayer::AddListenerTo(SkeletalPlayerEventTypes type, std::function<void()> action) {
    if (!eventsCreated()) {
        co_await Platform::Async::WaitUntil([this] { return eventsCreated(); },
                                            GetCancellationTokenOnDestroy());
    }
    auto& event = type == SkeletalPlayerEventTypes::Reset ? *resetEvent_ : *clipChangeEvent_;
    event->AddListener(std::move(action));
}

void SkeletalUiAnimationPlayer::TestPlay() {
    Platform::Async::Forget(Play());
}

void SkeletalUiAnimationPlayer::TestReset() {
    Reset();
}

void SkeletalUiAnimationPlayer::TestEndAnimation() {
    ApplyEndAnimation();
}

// Unlike Reset, this changes only the animation; colour, index and pending announcements stay.
void SkeletalUiAnimationPlayer::TestFreeze() {
    if (Platform::Ui::SkeletonGraphic* skeleton = Skeleton()) {
        skeleton->GetAnimationState().SetAnimation(Track, FreezePose.Animation, FreezePose.Looping);
    }
}
