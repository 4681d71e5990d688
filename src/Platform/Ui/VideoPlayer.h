#pragma once

#include <string>

#include "Platform/Ui/UIBehaviour.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

// A video stand-in: preparing takes a short load (on unscaled time) and then raises PrepareCompleted;
// playing runs its clock to its length and raises LoopPointReached there (starting over when looping).
// Nothing is drawn.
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

    [[nodiscard]] UiEvent<VideoPlayer&>& PrepareCompleted() { return prepareCompleted_; }
    [[nodiscard]] UiEvent<VideoPlayer&>& Started() { return started_; }
    [[nodiscard]] UiEvent<VideoPlayer&>& LoopPointReached() { return loopPointReached_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartPlaying();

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
    UiEvent<VideoPlayer&> prepareCompleted_;
    UiEvent<VideoPlayer&> started_;
    UiEvent<VideoPlayer&> loopPointReached_;
};

}  // namespace Platform::Ui
