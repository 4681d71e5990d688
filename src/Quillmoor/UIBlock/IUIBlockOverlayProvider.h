#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::UIBlock {

namespace UI {
class IUIBlockOverlay;
}

// Makes the overlay from the build's template.
class IUIBlockOverlayProvider {
public:
    virtual ~IUIBlockOverlayProvider() = default;
    // A new overlay, or none when the template is missing or holds no overlay script.
    [[nodiscard]] virtual Common::Option<std::shared_ptr<UI::IUIBlockOverlay>> LoadUIOverlay() = 0;
};

}  // namespace Tarnwick::Quillmoor::UIBlock
