/*
 * Advances time_ in Update while the state is Playing and applies the wrap mode once the duration
 * is reached. Play, Pause, Resume and Stop change the state first and raise their event
 * afterwards, so handlers see the new state. Stop is also the path taken at the end of an
 * unwrapped timeline and on disable.
 */
#include "Platform/Ui/PlayableDirector.h"

#include <cmath>

#include "Platform/Engine/Time.h"

namespace Platform::Ui {

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : UIBehaviour(other), asset_(other.asset_), wrap_(other.wrap_), updateMode_(other.updateMode_) {}

void PlayableDirector::Play() {
    if (!asset_) {
        return;
    }
    state_ = PlayState::Playing;
    played_.Invoke(*this);
    // A timeline without length is over as soon as it starts.
    if (asset_->duration <= 0 && wrap_ == WrapMode::None) {
        Stop();
    }
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    // Only a different asset rewinds; playing the same one again continues from the current time.
    if (asset_ != asset) {
        asset_ = std::move(asset);
        time_ = 0;
    }
    Play();
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) {
        state_ = PlayState::Paused;
        paused_.Invoke(*this);
    }
}

void PlayableDirector::Resume() {
    if (state_ == PlayState::Paused && asset_) {
        state_ = PlayState::Playing;
        played_.Invoke(*this);
    }
}

void PlayableDirector::Stop() {
    const bool wasPlaying = state_ == PlayState::Playing;
    state_ = PlayState::Paused;
    time_ = 0;
    // Stopping a paused director still rewinds it but raises nothing.
    if (wasPlaying) {
        stopped_.Invoke(*this);
    }
}

// Without an asset the duration is 0, so any request ends at 0. No event is raised.
void PlayableDirector::SetTime(double seconds) {
    time_ = std::max(0.0, std::min(seconds, Duration()));
}

void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing || !asset_) {
        return;
    }
    const double delta = updateMode_ == UpdateMode::UnscaledGameTime ? Engine::Time::UnscaledDeltaTime()
                                                                     : Engine::Time::DeltaTime();
    time_ += delta;
    const double duration = asset_->duration;
    if (time_ < duration) {
        return;
    }
    switch (wrap_) {
        case WrapMode::None:
            Stop();
            break;
        case WrapMode::Hold:
            // The state stays Playing, so later updates keep clamping to the end.
            time_ = duration;
            break;
        case WrapMode::Loop:
            // Keeps the overshoot: 2.5 s into a 2 s timeline becomes 0.5 s. The zero check avoids
            // fmod by zero, which gives NaN.
            time_ = duration > 0 ? std::fmod(time_, duration) : 0;
            break;
    }
}

}  // namespace Platform::Ui
