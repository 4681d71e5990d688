#include "Quillmoor/UI/Common/SafeArea/Resizer.h"

#include <cmath>

#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"

void Resizer::Update() {
    auto* rect = GetComponent<Platform::Ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // A rectangle without width has no scale that fits; keep the last one until it has one.
    const float width = rect->SizeDelta().x;
    if (width == 0) {
        return;
    }
    const float k = static_cast<float>(Platform::Engine::Screen::Width()) / width;
    if (!std::isfinite(k)) {
        return;
    }
    rect->SetLocalScale(Platform::Engine::Vector3(k, k, k));
}
