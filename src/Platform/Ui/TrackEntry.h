#pragma once

#include <string>

namespace Platform::Ui {

// One animation playing (or waiting) on a track of an animation state.
class TrackEntry {
public:
    TrackEntry(int track, std::string animation, float length, bool loop, float delay)
        : track_(track), animation_(std::move(animation)), length_(length), loop_(loop), delay_(delay) {}

    [[nodiscard]] int TrackIndex() const { return track_; }
    [[nodiscard]] const std::string& Animation() const { return animation_; }
    // The animation's length: when one pass ends.
    [[nodiscard]] float AnimationEnd() const { return length_; }
    [[nodiscard]] bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds still to wait before it starts.
    [[nodiscard]] float Delay() const { return delay_; }
    // Seconds played since it started.
    [[nodiscard]] float TrackTime() const { return trackTime_; }
    [[nodiscard]] bool IsComplete() const { return completions_ > 0; }
    [[nodiscard]] int Completions() const { return completions_; }
    [[nodiscard]] bool Started() const { return started_; }

private:
    friend class AnimationState;
    int track_;
    std::string animation_;
    float length_;
    bool loop_;
    float delay_;
    float trackTime_ = 0.0F;
    int completions_ = 0;
    bool started_ = false;
};

}  // namespace Platform::Ui
