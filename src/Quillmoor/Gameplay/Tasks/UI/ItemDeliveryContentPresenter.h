#pragma once

#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/DrivenRectTransformTracker.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI {

// Fits a group of item icons into a viewport: the content becomes a box centred on its middle that holds
// every child plus the padding, and shrinks (never grows) to fit. Once per enabling, after the next layout.
class ItemDeliveryContentPresenter : public Platform::Engine::Component {
public:
    struct Padding {
        float Left = 0.0F;
        float Right = 0.0F;
        float Top = 0.0F;
        float Bottom = 0.0F;
    };

    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Viewport;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> Content;
    Padding ContentPadding;
    // The last fitted size, padding included.
    Platform::Engine::Vector2 ContentSize;

    // The fitting itself; the layout pass calls it.
    void Fit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ui::DrivenRectTransformTracker tracker;
    // Tells a queued fit of an earlier enabling that it is stale.
    uint64_t enabling_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::UI
