/*
 * Runs once at start and changes only the width of the scaler's reference resolution, never its
 * height.
 */
#include "Quillmoor/UI/Common/SafeArea/ReferenceResolutionModifier.h"

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/CanvasScaler.h"

void ReferenceResolutionModifier::Start() {
    auto* scaler = GetComponent<Platform::Ui::CanvasScaler>();
    if (scaler == nullptr) {
        return;
    }
    const Platform::Engine::Vector2 reference = scaler->ReferenceResolution();
    const float screenAspect = static_cast<float>(Platform::Engine::Screen::Width()) /
                               static_cast<float>(Platform::Engine::Screen::Height());
    // A 1080 x 1920 reference has aspect 0.5625; a 1536 x 2048 screen has 0.75, so the reference
    // becomes 1440 x 1920.
    if (screenAspect > reference.x / reference.y) {
        scaler->SetReferenceResolution(Platform::Engine::Vector2(screenAspect * reference.y, reference.y));
    }
}
