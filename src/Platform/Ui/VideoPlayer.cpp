#include "Platform/Ui/VideoPlayer.h"

#include "Platform/Engine/Time.h"

namespace Platform::Ui {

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
    }
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) {
        return;
    }
    preparing_ = true;
    prepareElapsed_ = 0;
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
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    if (preparing_) {
        prepareElapsed_ += Engine::Time::UnscaledDeltaTime();
        if (prepareElapsed_ >= prepareSeconds_) {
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
    if (time_ >= length_) {
        loopPointReached_.Invoke(*this);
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

}  // namespace Platform::Ui
