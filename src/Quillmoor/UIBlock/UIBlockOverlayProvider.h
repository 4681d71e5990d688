#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Quillmoor/UIBlock/IUIBlockOverlayProvider.h"

namespace Tarnwick::Quillmoor::UIBlock {

// Copies the template "Prefabs/UI/UIBlockOverlay" into the active scene. The overlay it returns does
// nothing once its object has been destroyed.
class UIBlockOverlayProvider final : public IUIBlockOverlayProvider {
public:
    [[nodiscard]] Common::Option<std::shared_ptr<UI::IUIBlockOverlay>> LoadUIOverlay() override;
};

}  // namespace Tarnwick::Quillmoor::UIBlock
