#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

class SkeletonData;
class TrackEntry;

// Tracks of named animations with known lengths: set one now, or queue one to start a delay after the
// current one's pass ends. A looping entry repeats (each pass raises Complete) until something is queued
// behind it; a one-shot entry completes once and holds. Start and End are raised as entries begin and
// are replaced. An animation the skeleton does not have plays with length 0, with an error in the log.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    TrackEntry& SetAnimation(int track, const std::string& animation, bool loop);
    TrackEntry& AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // The entry playing on a track (or waiting for its delay), null when the track is empty.
    [[nodiscard]] TrackEntry* GetCurrent(int track) const;
    [[nodiscard]] std::size_t QueuedCount(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    void Update(float deltaSeconds);

    [[nodiscard]] float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    [[nodiscard]] UiEvent<TrackEntry&>& Start() { return start_; }
    [[nodiscard]] UiEvent<TrackEntry&>& End() { return end_; }
    [[nodiscard]] UiEvent<TrackEntry&>& Complete() { return complete_; }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int track, const std::string& animation, bool loop, float delay) const;
    Track& TrackAt(int track);
    void Replace(Track& track, std::shared_ptr<TrackEntry> next);
    void Advance(Track& track, float delta);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1.0F;
    UiEvent<TrackEntry&> start_;
    UiEvent<TrackEntry&> end_;
    UiEvent<TrackEntry&> complete_;
};

}  // namespace Platform::Ui
