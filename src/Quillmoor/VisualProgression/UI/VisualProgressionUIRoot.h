#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectRef.h"
#include "Quillmoor/UI/Core/UIRootBase.h"
#include "Quillmoor/VisualProgression/UI/VisualProgressionUIHandle.h"

class SimpleItemPresenter;

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Camera;
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::VisualProgression::UI {

// The renovation picture screen: the chain's picture with the pieces of its completed tasks and the items
// the claimed task asked for. After the player's tap it zooms onto the task's piece, flies the items into
// it, fades the piece in, zooms back and closes. It shows only what its handle's payload holds.
class VisualProgressionUIRoot final : public Tarnwick::UI::UIRootBase<VisualProgressionUIHandle> {
public:
    static constexpr std::string_view TypeName = "VisualProgressionUIRoot";
    static constexpr std::string_view LoadingFailedMessage = "Loading visuals failed";

    VisualProgressionUIRoot() = default;
    VisualProgressionUIRoot(const VisualProgressionUIRoot&) = default;

    // Set by the template.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> TaskVisualParent;
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> TapInstructionUIGroup;
    Platform::Engine::ObjectRef<Platform::Engine::Transform> FlyerParent;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> FlyerItemTemplate;
    // The curtain of the show and hide phases; it also takes the tap.
    Platform::Engine::ObjectRef<Platform::Ui::CanvasGroup> Overlay;
    float ZoomAmount = 1.5F;
    float ZoomDuration = 1.0F;
    float PostZoomDelay = 0.25F;

    // Whether a piece named `pieceName` stands for `taskId`: one of its underscore-separated parts is the
    // id, compared exactly.
    [[nodiscard]] static bool PieceStandsFor(std::string_view pieceName, std::string_view taskId);

    // What the screen shows now.
    [[nodiscard]] Platform::Engine::GameObject* VisualProgressionPresenter() const {
        return visualProgressionPresenter.Get();
    }
    [[nodiscard]] const std::vector<Platform::Engine::ObjectRef<SimpleItemPresenter>>& CurrentFlyers() const {
        return currentFlyer;
    }
    [[nodiscard]] Platform::Ui::RectTransform* TaskTargetTransform() const {
        return taskTargetTransform.Get();
    }
    [[nodiscard]] bool Tapped() const { return tapped_; }

    // The steps of the screen, in the order Init and Idle run them.
    bool LoadVisuals(Platform::Engine::GameObject*& visualProgressionPresenterInstance);
    void MatchVisualsToState(Platform::Engine::GameObject& visualProgressionPresenterInstance) const;
    [[nodiscard]] Platform::Ui::RectTransform* GetTaskObjectTransform(
        Platform::Engine::GameObject& visualProgressionPresenterInstance) const;
    SimpleItemPresenter* CreateFlyer(std::string_view itemId);
    // A camera of the screen's own, kept until the screen's object goes.
    Platform::Async::Task<> CreateVFXRenderer();
    Platform::Async::Task<> WaitForScreenTap(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> HideFlyers();
    Platform::Async::Task<> AnimateFlyers(Platform::Async::CancellationToken ct);
    Platform::Async::Task<> AnimateFlyer(Platform::Engine::ObjectRef<SimpleItemPresenter> flyer,
                                         Platform::Async::CancellationToken ct);
    static Platform::Async::Task<> PrePulseFlyer(Platform::Engine::ObjectRef<SimpleItemPresenter> flyer,
                                                 Platform::Async::CancellationToken ct);
    Platform::Async::Task<> Zoom(Platform::Ui::RectTransform& visualRect,
                                 const Platform::Ui::RectTransform& target, float zoomAmount);
    Platform::Async::Task<> ZoomOut(Platform::Ui::RectTransform& visualRect);
    static void SpawnSmokeEffect(VisualEffects::IEffectSpawner* effects,
                                 const Platform::Engine::Transform& at);
    // The scene's effects as the handle brought them; null without.
    [[nodiscard]] std::shared_ptr<VisualEffects::IEffectSpawner> Effects() const;

protected:
    // The screen plays its own curtain instead of the base's animations.
    void CreateAnimations() override {}
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Show(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    [[nodiscard]] Platform::Async::Task<> Hide(Platform::Async::CancellationToken ct) override;
    // The reveal cannot be skipped or closed with the back button.
    void HandleAndroidBackButtonPressed() override {}

private:
    Platform::Async::Task<> Curtain(Platform::Async::CancellationToken ct, float contentAlpha);

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> visualProgressionPresenter;
    std::vector<Platform::Engine::ObjectRef<SimpleItemPresenter>> currentFlyer;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> taskTargetTransform;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> currentVisualRect;
    bool tapped_ = false;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression::UI
