/*
 * Plays named animations on numbered tracks by counting time, and raises events as entries start,
 * complete and end. Setting or adding an animation builds an entry and either makes it current or
 * queues it. Update scales the time step and hands it to Advance, which spends it on delays and
 * passes and moves on to queued entries. Changes of the current entry go through Replace, which
 * raises End and, for entries without a delay, Start.
 */
#include "Platform/Ui/AnimationState.h"

#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Ui/SkeletonData.h"
#include "Platform/Ui/TrackEntry.h"

namespace Platform::Ui {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& animation, bool loop,
                                                 float delay) const {
    // A null skeleton is handled like an unknown animation: an error is logged and the length is
    // 0.
    std::optional<float> length = data_ ? data_->AnimationLength(animation) : std::nullopt;
    if (!length) {
        Engine::Debug::LogError("Animation not found: " + animation);
    }
    return std::make_shared<TrackEntry>(track, animation, length.value_or(0.0F), loop, delay < 0 ? 0 : delay);
}

// Creates tracks on demand up to index 31, so asking for track 3 first also creates empty tracks 0
// to 2. The lookups in GetCurrent, QueuedCount and ClearTrack neither throw nor create anything.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0 || track > 31) {
        throw std::out_of_range("animation track " + std::to_string(track));
    }
    if (static_cast<std::size_t>(track) >= tracks_.size()) {
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    }
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::Replace(Track& track, std::shared_ptr<TrackEntry> next) {
    auto previous = std::move(track.current);
    track.current = std::move(next);
    // The new entry is already in place when End is raised, so a handler asking for the current
    // one sees it. An entry replaced while still waiting for its delay never started and gets no
    // End.
    if (previous && previous->started_) {
        end_.Invoke(*previous);
    }
    if (track.current && track.current->delay_ <= 0) {
        track.current->started_ = true;
        start_.Invoke(*track.current);
    }
}

TrackEntry& AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto entry = Make(track, animation, loop, 0);
    auto& t = TrackAt(track);
    // The queue is emptied before the events in Replace, so an entry that a handler adds there is
    // kept.
    t.queue.clear();
    Replace(t, entry);
    return *entry;
}

TrackEntry& AnimationState::AddAnimation(int track, const std::string& animation, bool loop, float delay) {
    auto entry = Make(track, animation, loop, delay);
    auto& t = TrackAt(track);
    // On an empty track the entry becomes current at once but still waits out its delay. Behind
    // another entry, its delay begins only when it becomes current.
    if (!t.current) {
        Replace(t, entry);
    } else {
        t.queue.push_back(entry);
    }
    return *entry;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

std::size_t AnimationState::QueuedCount(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return 0;
    }
    return tracks_[static_cast<std::size_t>(track)].queue.size();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return;
    }
    auto& t = tracks_[static_cast<std::size_t>(track)];
    t.queue.clear();
    Replace(t, nullptr);
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

void AnimationState::Advance(Track& track, float delta) {
    // A few steps at most: each finishes a delay, a pass or a switch.
    for (int guard = 0; guard < 64 && delta > 0 && track.current; ++guard) {
        // This copy of the pointer keeps the entry alive if a handler clears or replaces it.
        auto entry = track.current;
        if (entry->delay_ > 0) {
            // Only the wait is taken from the step: a delay of 0.2 and a delta of 0.5 leave 0.3 to
            // play after Start.
            const float wait = std::min(entry->delay_, delta);
            entry->delay_ -= wait;
            delta -= wait;
            if (entry->delay_ <= 0 && !entry->started_) {
                entry->started_ = true;
                start_.Invoke(*entry);
            }
            continue;
        }
        // trackTime_ keeps growing across loops, so the end is a multiple of the length: 2 seconds
        // with one completed pass gives 4.
        const float passEnd = entry->length_ * static_cast<float>(entry->completions_ + 1);
        if (entry->completions_ > 0 && !entry->loop_ && track.queue.empty()) {
            entry->trackTime_ += delta;  // holds its last pose
            return;
        }
        if (entry->trackTime_ + delta < passEnd) {
            entry->trackTime_ += delta;
            return;
        }
        // The lower bound keeps delta from growing when the time already lies beyond passEnd.
        const float used = std::max(0.0F, passEnd - entry->trackTime_);
        entry->trackTime_ = passEnd;
        delta -= used;
        ++entry->completions_;
        complete_.Invoke(*entry);
        if (track.current != entry) {
            continue;  // a handler changed the track
        }
        if (!track.queue.empty()) {
            auto next = track.queue.front();
            track.queue.pop_front();
            // The rest of the step carries over: at 0.8 of a 1 second pass, a delta of 0.5 leaves
            // 0.3 for the next entry.
            Replace(track, std::move(next));
        } else if (entry->length_ <= 0) {
            return;  // a zero-length loop completes once per update
        }
    }
}

void AnimationState::Update(float deltaSeconds) {
    const float delta = deltaSeconds * timeScale_;
    // A time scale of 0 stops here, so a paused state raises no events.
    if (delta <= 0) {
        return;
    }
    for (auto& track : tracks_) {
        Advance(track, delta);
    }
}

}  // namespace Platform::Ui
