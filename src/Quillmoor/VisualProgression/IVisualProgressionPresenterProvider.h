#pragma once

#include <string_view>

#include "Common/Option/Option.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::VisualProgression {

// Finds the renovation picture of a chain.
class IVisualProgressionPresenterProvider {
public:
    virtual ~IVisualProgressionPresenterProvider() = default;

    // The chain's picture template; none when the chain has none.
    [[nodiscard]] virtual Tarnwick::Common::Option<const Platform::Engine::GameObject*> Get(
        std::string_view chainId) const = 0;

protected:
    IVisualProgressionPresenterProvider() = default;
    IVisualProgressionPresenterProvider(const IVisualProgressionPresenterProvider&) = default;
    IVisualProgressionPresenterProvider& operator=(const IVisualProgressionPresenterProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
