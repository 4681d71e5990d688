/*
 * Plays a clip by showing one sprite after another on a texture. Play goes through Prepare unless
 * the player is already prepared; Update then counts down the preparation, starts playback if it
 * was asked for, and advances the time and frame.
 */
#include "Platform/Ui/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Time.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture.h"

namespace Platform::Ui {

// Copies the settings but not the clip, texture or playback state, so a copy has to prepare for
// itself.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : UIBehaviour(other),
      url_(other.url_),
      length_(other.length_),
      looping_(other.looping_),
      prepareSeconds_(other.prepareSeconds_) {}

void VideoPlayer::SetUrl(std::string url) {
    if (url_ != url) {
        url_ = std::move(url);
        Stop();
        prepared_ = false;
        clip_.reset();
        clipMissing_ = false;
        texture_.reset();
    }
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) {
        return;
    }
    preparing_ = true;
    prepareElapsed_ = 0;
    // The clip or the failure is remembered, so preparing again after Stop does not read the
    // resource twice.
    if (!url_.empty() && !clip_ && !clipMissing_) {
        clip_ = VideoClip::Load(url_);
        clipMissing_ = !clip_;
        if (clip_) {
            length_ = clip_->Length();
            texture_ = std::make_shared<VideoTexture>(clip_->Width, clip_->Height);
            texture_->SetName(url_);
        }
    }
}

void VideoPlayer::Play() {
    if (prepared_) {
        StartPlaying();
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::StartPlaying() {
    if (!playing_) {
        playing_ = true;
        started_.Invoke(*this);
    }
}

void VideoPlayer::Pause() {
    playing_ = false;
    playWhenPrepared_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    playWhenPrepared_ = false;
    preparing_ = false;
    time_ = 0;
    // No frame has index -1, so the next ShowFrame sets its sprite.
    frame_ = -1;
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (preparing_) {
        // A clip that could not be read stays unprepared.
        if (clipMissing_) {
            return;
        }
        // Preparation runs on unscaled time and goes on at a time scale of 0, while playback below
        // uses scaled time.
        prepareElapsed_ += Engine::Time::UnscaledDeltaTime();
        if (prepareElapsed_ >= prepareSeconds_) {
            // The flags change before the event, so a listener that calls Play starts at once and
            // one that calls Pause cancels the pending start.
            preparing_ = false;
            prepared_ = true;
            prepareCompleted_.Invoke(*this);
            if (playWhenPrepared_) {
                playWhenPrepared_ = false;
                StartPlaying();
            }
        }
        return;
    }
    if (!playing_) {
        return;
    }
    time_ += Engine::Time::DeltaTime();
    // Shown before the time wraps, so the last frame appears even when a long step passes the end.
    ShowFrame();
    if (time_ >= length_) {
        loopPointReached_.Invoke(*this);
        // A length of 0 would keep the loop below from ending. A time of 2.5 in a clip of length 1
        // wraps to 0.5, with the event raised once.
        if (looping_ && length_ > 0) {
            while (time_ >= length_) {
                time_ -= length_;
            }
        } else {
            playing_ = false;
            time_ = length_;
        }
    }
}

void VideoPlayer::ShowFrame() {
    if (!clip_) {
        return;
    }
    const auto last = static_cast<int64_t>(clip_->Frames.size()) - 1;
    // At 10 frames per second, 0.37 seconds gives frame 3; the clamp holds the last frame once the
    // time reaches the end.
    const auto index =
        std::clamp(static_cast<int64_t>(std::floor(time_ * clip_->FramesPerSecond)), int64_t{0}, last);
    if (index != frame_ || texture_->ShownSprite() == nullptr) {
        frame_ = index;
        texture_->SetFrame(Sprite::Create(clip_->Frames[static_cast<std::size_t>(index)]));
    }
}

}  // namespace Platform::Ui
