#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Ui/Color.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Graphic;
class Mask;
class Material;
class SpriteRenderer;
class Text;
}  // namespace Platform::Ui

namespace Tarnwick::Quillmoor::Utilities {

// Dims the whole finished frame except the objects that matter: those get highlight materials, which the
// dim leaves bright. One on the main scene; its operations are static so any code can call them. Whoever
// highlights must Clear (and switch the overlay off) when its step ends, also when it is cancelled.
class OverlayBlit : public Platform::Engine::Component {
public:
    // The tint's alpha after a fade-in, and after a fade-out has finished.
    static constexpr float defaultDimAmount = 0.55F;
    static constexpr const char* Tint = "_Color";

    // Set in the scene; the ones left unset are made when the overlay wakes.
    std::vector<Platform::Engine::ObjectRef<Platform::Ui::Graphic>> ObjectsToHighlight;
    std::shared_ptr<Platform::Ui::Material> MaterialForSource;
    std::shared_ptr<Platform::Ui::Material> HighlightMaterial;
    std::shared_ptr<Platform::Ui::Material> HighlightMaterialNoAlphaClip;
    std::shared_ptr<Platform::Ui::Material> MaterialForMask;
    std::shared_ptr<Platform::Ui::Material> MaterialForMaskedImage;

    // The scene's overlay, found again whenever the remembered one is gone; null without one.
    [[nodiscard]] static OverlayBlit* Instance();

    // The dim is drawn only while the overlay is on.
    static void SetOverlayActive(bool active);
    static void AddGraphic(Platform::Ui::Graphic* graphic);
    // Highlights the graphic the text sits on, tinted like the dim; the text keeps its own material. A text
    // on no graphic is highlighted itself.
    static void AddText(Platform::Ui::Text* text);
    static void AddRenderer(Platform::Ui::SpriteRenderer* renderer);
    // The object's own graphic, else its renderer; a failure is logged and the caller goes on.
    static void AddSceneObject(Platform::Engine::GameObject* sceneObject);
    static void AddSceneObject(Platform::Engine::Transform* transform);
    // Puts one back; with none, forgets the records of destroyed objects.
    static void RemoveGraphic(Platform::Ui::Graphic* graphic = nullptr);
    static void RemoveRenderer(Platform::Ui::SpriteRenderer* renderer = nullptr);
    static void AddMask(Platform::Ui::Mask* mask);
    static void RemoveMask(Platform::Ui::Mask* mask);
    // Puts every highlighted object back; the overlay stays as it is.
    static void Clear();
    static Platform::Async::Task<> FadeInStatic(float duration);
    static Platform::Async::Task<> FadeOutStatic(float duration);

    // From a transparent tint to the full dim; the overlay is on from the start.
    Platform::Async::Task<> FadeIn(float duration);
    // To a transparent tint, then off; a frame later the tint is the full dim again, ready for the next
    // SetOverlayActive.
    Platform::Async::Task<> FadeOut(float duration);

    [[nodiscard]] Platform::Ui::Color CurrentTint() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    template <class T>
    struct Recorded {
        Platform::Engine::ObjectRef<T> object;
        std::shared_ptr<Platform::Ui::Material> material;
    };
    struct RecordedColor {
        Platform::Engine::ObjectRef<Platform::Ui::Graphic> object;
        Platform::Ui::Color color;
    };

    bool Record(Platform::Ui::Graphic& graphic);
    void Highlight(Platform::Ui::Graphic& graphic);
    void HighlightText(Platform::Ui::Text& text);
    void Highlight(Platform::Ui::SpriteRenderer& renderer);
    void PutBack(Platform::Ui::Graphic* graphic);
    void PutBack(Platform::Ui::SpriteRenderer* renderer);
    void HighlightMask(Platform::Ui::Mask& mask);
    void PutBackMask(Platform::Ui::Mask& mask);
    void ClearAll();
    void SetTint(const Platform::Ui::Color& tint);
    Platform::Async::Task<> TweenTint(Platform::Ui::Color to, float duration);

    Platform::Engine::RuntimeOnly<std::vector<Recorded<Platform::Ui::Graphic>>> graphicMaterials;
    Platform::Engine::RuntimeOnly<std::vector<Recorded<Platform::Ui::SpriteRenderer>>> rendererMaterials;
    Platform::Engine::RuntimeOnly<std::vector<RecordedColor>> GraphicColors;
    Platform::Engine::RuntimeOnly<std::vector<Recorded<Platform::Ui::Graphic>>> maskMaterials;
};

}  // namespace Tarnwick::Quillmoor::Utilities
