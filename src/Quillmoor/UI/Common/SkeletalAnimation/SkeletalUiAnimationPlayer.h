#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/UiEvent.h"
#include "Quillmoor/UI/Common/SkeletalAnimation/SkeletalPlayerEventTypes.h"

namespace Platform::Ui {
class SkeletonGraphic;
}

// Plays a list of animations one after another on the UI skeleton of its object and announces each clip
// as its turn comes, so followers riding on the skeleton's bones can switch things at chosen clips.
// Between plays the skeleton holds a still pose, transparent. Templates bind their buttons to Play,
// ApplyEndAnimation and the Test operations.
class SkeletalUiAnimationPlayer final : public Platform::Engine::Component {
public:
    struct Entry {
        std::string Animation;
        float Delay = 0;
        bool Looping = false;
    };

    SkeletalUiAnimationPlayer() = default;
    SkeletalUiAnimationPlayer(const SkeletalUiAnimationPlayer& other)
        : Component(other),
          FreezePose(other.FreezePose),
          Animations(other.Animations),
          EndAnimation(other.EndAnimation) {}

    // Template settings.
    Entry FreezePose;
    std::vector<Entry> Animations;
    Entry EndAnimation;

    // -1 while not playing, else the index of the clip announced last.
    [[nodiscard]] int currentAnimationIndex() const { return currentAnimationIndex_; }
    // Play has queued every clip.
    [[nodiscard]] bool animationConstructed() const { return animationConstructed_; }
    [[nodiscard]] bool playing() const { return playing_; }
    [[nodiscard]] bool eventsCreated() const {
        return clipChangeEvent_->has_value() && resetEvent_->has_value();
    }

    // Creates the events, rebuilds the skeleton and sets up the followers around it.
    void Initialize();
    // The still pose, transparent; drops every announcement and reset still pending, then tells the
    // followers.
    void Reset();
    // Queues the clips and announces each when the clips before it have had their length of game time.
    // Does nothing while a play is under way (until the next Reset).
    Platform::Async::Task<> Play();
    // The end animation at once, and a Reset when it has played.
    void ApplyEndAnimation();
    // Adds `action` to the event of `type` once the events exist.
    Platform::Async::Task<> AddListenerTo(SkeletalPlayerEventTypes type, std::function<void()> action);
    // At the end of the frame the clips are all queued: the next clip index, announced.
    Platform::Async::Task<> OnAnimStateChange();

    void TestPlay();
    void TestReset();
    void TestEndAnimation();
    void TestFreeze();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Platform::Ui::SkeletonGraphic* Skeleton() const { return skeleton_.Get(); }
    [[nodiscard]] Platform::Async::CancellationToken PendingToken();
    void RenewPending();
    Platform::Async::Task<> AnnounceAfter(double seconds, Platform::Async::CancellationToken token);
    Platform::Async::Task<> ResetAfter(double seconds, Platform::Async::CancellationToken token);

    Platform::Engine::ObjectRef<Platform::Ui::SkeletonGraphic> skeleton_;
    int currentAnimationIndex_ = -1;
    bool animationConstructed_ = false;
    bool playing_ = false;
    Platform::Engine::RuntimeOnly<std::optional<Platform::Ui::UiEvent<>>> clipChangeEvent_;
    Platform::Engine::RuntimeOnly<std::optional<Platform::Ui::UiEvent<>>> resetEvent_;
    // Cancelled by every Reset: what the last play or end animation scheduled.
    Platform::Engine::RuntimeOnly<std::optional<Platform::Async::CancellationTokenSource>> pending_;
};
