#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/Sequence.h"

namespace Platform::Ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor {

class LoadingBarView;

// The splash scene's script: background, logo, loading bar and info text, with the two animations that
// bring them in and take them out. Both are built paused when the script wakes and played once each.
class SplashScreenBehaviour : public Platform::Engine::Component {
public:
    static constexpr float kShowSeconds = 0.7F;
    static constexpr float kHideSeconds = 0.6F;

    SplashScreenBehaviour() = default;
    SplashScreenBehaviour(const SplashScreenBehaviour&) = default;

    // Wired by the scene.
    void SetLoadingBarView(LoadingBarView* view);
    void SetInfoTextComponent(Platform::Ui::Text* text);
    void SetBackgroundContainer(Platform::Ui::CanvasGroup* group);
    void SetLogo(Platform::Ui::Image* logo);
    void SetLoadingContainer(Platform::Ui::CanvasGroup* group);

    [[nodiscard]] LoadingBarView* GetLoadingBarView() const;
    [[nodiscard]] Platform::Ui::Text* InfoTextComponent() const;

    // Play the animation and complete with it; a cancelled token kills it and ends with cancellation.
    [[nodiscard]] Platform::Async::Task<> Show(Platform::Async::CancellationToken ct);
    [[nodiscard]] Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct);
    void SetProgress(float progress);
    void SetInfoText(std::string text);

    void BuildShowSequence();
    void BuildHideSequence();

protected:
    void Awake() override;

private:
    static Platform::Async::Task<> Play(Tarnwick::Common::Option<Platform::Tween::Sequence> sequence,
                                        Platform::Async::CancellationToken ct);

    Platform::Engine::ObjectRef<LoadingBarView> loadingBarView_;
    Platform::Engine::ObjectRef<Platform::Ui::Text> infoTextComponent_;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> backgroundContainer_;
    Platform::Engine::ObjectRef<Platform::Ui::Image> logo_;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> loadingContainer_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Tween::Sequence>> showSequence_;
    Platform::Engine::RuntimeOnly<Tarnwick::Common::Option<Platform::Tween::Sequence>> hideSequence_;
};

}  // namespace Tarnwick::Quillmoor
