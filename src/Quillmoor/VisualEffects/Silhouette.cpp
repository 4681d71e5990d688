/*
 * Switches an image between a black shape with a mark and its normal look, keeping no state but
 * one warning flag shared by all images.
 */
#include "Quillmoor/VisualEffects/Silhouette.h"

#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"

namespace Tarnwick::Quillmoor::VisualEffects {

void Silhouette::ToggleSilhuette(Platform::Ui::Image& image, bool on,
                                 const Platform::Engine::GameObject* questionMark) {
    auto& transform = image.GetTransform();
    if (!on) {
        // Runs backwards because DestroyImmediate takes the child out at once and shifts the later
        // indexes; counting up would skip every second child.
        for (int i = transform.ChildCount() - 1; i >= 0; --i) {
            Platform::Engine::Object::DestroyImmediate(&transform.GetChild(i)->GetGameObject());
        }
        image.SetColor(Platform::Ui::Color::White());
        return;
    }
    image.SetColor(Platform::Ui::Color::Black());
    // Cards redraw often; one line says it until the popup is there again.
    static bool warned = false;
    if (questionMark == nullptr) {
        // exchange returns the old value, so only the first call in a row without a mark logs.
        if (!std::exchange(warned, true)) {
            TWDebug::LogWarning("No question mark to put on a silhouette: the task popup is missing.");
        }
        return;
    }
    warned = false;
    Platform::Engine::Object::Instantiate(*questionMark, &transform);
}

}  // namespace Tarnwick::Quillmoor::VisualEffects
