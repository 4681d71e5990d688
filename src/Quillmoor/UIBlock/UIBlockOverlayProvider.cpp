/*
 * Turns the overlay template into a live object and returns a handle that looks the object up
 * again on each call. Loading goes from template to component to copy, and a miss at any of these
 * three steps yields None, so the caller has to cope with having no overlay. Only a template
 * without the component is logged.
 */
#include "Quillmoor/UIBlock/UIBlockOverlayProvider.h"

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/UIBlock/UI/UIBlockOverlay.h"
#include "Quillmoor/UIBlock/UI/UIBlockOverlayTemplate.h"

namespace Tarnwick::Quillmoor::UIBlock {

namespace {

// The engine owns the overlay's object; the controller keeps this weak view of it.
class OverlayReference final : public UI::IUIBlockOverlay {
public:
    explicit OverlayReference(UI::UIBlockOverlay& overlay) : overlay_(overlay) {}

    void DontDestroyOnLoad() override {
        if (UI::UIBlockOverlay* overlay = overlay_.Get()) {
            overlay->DontDestroyOnLoad();
        }
    }
    void SetState(UIBlockState state) override {
        if (UI::UIBlockOverlay* overlay = overlay_.Get()) {
            overlay->SetState(state);
        }
    }
    void Destroy() override {
        if (UI::UIBlockOverlay* overlay = overlay_.Get()) {
            overlay->Destroy();
        }
    }

private:
    // A raw pointer would dangle once the engine destroys the object; Get gives null instead,
    // which the methods above test on each call.
    Platform::Engine::ObjectRef<UI::UIBlockOverlay> overlay_;
};

}  // namespace

Common::Option<std::shared_ptr<UI::IUIBlockOverlay>> UIBlockOverlayProvider::LoadUIOverlay() {
    const Platform::Engine::GameObject* prefab =
        Platform::Engine::Resources::LoadTemplate(UI::UIBlockOverlayTemplate::Path);
    if (prefab == nullptr) {
        return Common::Option<std::shared_ptr<UI::IUIBlockOverlay>>::None();
    }
    const auto* script = prefab->GetComponent<UI::UIBlockOverlay>();
    if (script == nullptr) {
        TWDebug::LogWarning("UIBlockOverlayProvider: the overlay template has no UIBlockOverlay.");
        return Common::Option<std::shared_ptr<UI::IUIBlockOverlay>>::None();
    }
    // The template is only read; the returned handle refers to the copy, so state set through it
    // never lands on the template.
    UI::UIBlockOverlay* overlay = Platform::Engine::Object::Instantiate(*script);
    if (overlay == nullptr) {
        return Common::Option<std::shared_ptr<UI::IUIBlockOverlay>>::None();
    }
    // The shared_ptr owns just the handle. Dropping it leaves the scene object in place; Destroy
    // has to be called to remove that.
    return std::shared_ptr<UI::IUIBlockOverlay>(std::make_shared<OverlayReference>(*overlay));
}

}  // namespace Tarnwick::Quillmoor::UIBlock
