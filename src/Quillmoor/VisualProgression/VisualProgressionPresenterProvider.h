#pragma once

#include <string_view>

#include "Quillmoor/VisualProgression/IVisualProgressionPresenterProvider.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// The pictures are build resources named by chain under PresentersPath; their pieces are named by task.
class VisualProgressionPresenterProvider final : public IVisualProgressionPresenterProvider {
public:
    static constexpr std::string_view PresentersPath = "Prefabs/UI/VisualProgressionPresenters/";

    // A chain id that is not letters, digits and underscores names no picture: it is refused with a
    // warning rather than made into a resource path.
    [[nodiscard]] Tarnwick::Common::Option<const Platform::Engine::GameObject*> Get(
        std::string_view chainId) const override;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
