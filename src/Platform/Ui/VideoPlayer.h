#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEvent.h"
#include "Platform/Ui/VideoClip.h"

namespace Platform::Ui {

class VideoTexture;

// Plays a clip of still frames (VideoClip) named by its URL, a resource path: preparing loads the clip and
// takes a short load (on unscaled time), then raises PrepareCompleted; playing runs the clock to the clip's
// length, shows the frame of the moment in its output texture and raises LoopPointReached at the end
// (starting over when looping). A URL naming no clip never prepares. Without a URL it is a clock of
// `Length` seconds without frames.
class VideoPlayer : public UIBehaviour {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);

    [[nodiscard]] const std::string& Url() const { return url_; }
    void SetUrl(std::string url);
    [[nodiscard]] double Length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds < 0 ? 0 : seconds; }
    [[nodiscard]] bool IsLooping() const { return looping_; }
    void SetIsLooping(bool value) { looping_ = value; }
    [[nodiscard]] double PrepareSeconds() const { return prepareSeconds_; }
    void SetPrepareSeconds(double seconds) { prepareSeconds_ = seconds < 0 ? 0 : seconds; }

    void Prepare();
    // Prepares first when needed, then plays.
    void Play();
    void Pause();
    void Stop();
    [[nodiscard]] bool IsPrepared() const { return prepared_; }
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] double Time() const { return time_; }
    // The index of the frame shown; -1 until the first is shown after Play, and after Stop.
    [[nodiscard]] int64_t Frame() const { return frame_; }
    // The clip's size; 0 before a clip is prepared.
    [[nodiscard]] int Width() const { return clip_ ? clip_->Width : 0; }
    [[nodiscard]] int Height() const { return clip_ ? clip_->Height : 0; }
    // Shows the current frame; null until a clip is prepared.
    [[nodiscard]] const std::shared_ptr<VideoTexture>& Texture() const { return texture_; }

    [[nodiscard]] UiEvent<VideoPlayer&>& PrepareCompleted() { return prepareCompleted_; }
    [[nodiscard]] UiEvent<VideoPlayer&>& Started() { return started_; }
    [[nodiscard]] UiEvent<VideoPlayer&>& LoopPointReached() { return loopPointReached_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartPlaying();
    void ShowFrame();

    std::string url_;
    double length_ = 1.0;
    bool looping_ = false;
    double prepareSeconds_ = 0.2;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playWhenPrepared_ = false;
    bool playing_ = false;
    double prepareElapsed_ = 0.0;
    double time_ = 0.0;
    int64_t frame_ = -1;
    std::optional<VideoClip> clip_;
    bool clipMissing_ = false;
    std::shared_ptr<VideoTexture> texture_;
    UiEvent<VideoPlayer&> prepareCompleted_;
    UiEvent<VideoPlayer&> started_;
    UiEvent<VideoPlayer&> loopPointReached_;
};

}  // namespace Platform::Ui
