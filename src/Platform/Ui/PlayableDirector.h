/*
 * Declares a playback clock for a shared, read-only timeline asset. The settings (asset, wrap
 * mode, update mode) are plain values that Update reads each time it advances, so changing them
 * takes effect during playback. The playback calls move between two states and raise the matching
 * event, which listeners reach through the event accessors.
 */
#pragma once

#include <memory>

#include "Platform/Ui/TimelineAsset.h"
#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

// Plays a timeline's time from 0 to its duration, on game time or unscaled time. At the end it stops
// (back to 0, not playing, Stopped raised), holds at the end, or loops, by its wrap mode.
class PlayableDirector : public UIBehaviour {
public:
    // There is no separate stopped state: a stopped director is Paused with its time at 0.
    enum class PlayState { Paused, Playing };
    enum class WrapMode { Hold, Loop, None };
    enum class UpdateMode { GameTime, UnscaledGameTime };

    PlayableDirector() = default;
    // Copies the asset and both modes only; the copy starts paused at 0 with no listeners taken
    // over.
    PlayableDirector(const PlayableDirector& other);

    [[nodiscard]] const std::shared_ptr<const TimelineAsset>& PlayableAsset() const { return asset_; }
    // Leaves time and state alone, unlike Play with a different asset, which rewinds.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) { asset_ = std::move(asset); }
    [[nodiscard]] WrapMode ExtrapolationMode() const { return wrap_; }
    void SetExtrapolationMode(WrapMode mode) { wrap_ = mode; }
    [[nodiscard]] UpdateMode TimeUpdateMode() const { return updateMode_; }
    void SetTimeUpdateMode(UpdateMode mode) { updateMode_ = mode; }

    void Play();
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    // Acts only when paused with an asset set. Since stopped also counts as paused, it can start a
    // stopped director from 0.
    void Resume();
    void Stop();
    [[nodiscard]] PlayState State() const { return state_; }
    [[nodiscard]] bool IsPlaying() const { return state_ == PlayState::Playing; }
    [[nodiscard]] double Time() const { return time_; }
    void SetTime(double seconds);
    [[nodiscard]] double Duration() const { return asset_ ? asset_->duration : 0.0; }

    [[nodiscard]] UiEvent<PlayableDirector&>& Played() { return played_; }
    [[nodiscard]] UiEvent<PlayableDirector&>& Paused() { return paused_; }
    [[nodiscard]] UiEvent<PlayableDirector&>& Stopped() { return stopped_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<const TimelineAsset> asset_;
    WrapMode wrap_ = WrapMode::None;
    UpdateMode updateMode_ = UpdateMode::GameTime;
    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
    UiEvent<PlayableDirector&> played_;
    UiEvent<PlayableDirector&> paused_;
    UiEvent<PlayableDirector&> stopped_;
};

}  // namespace Platform::Ui
