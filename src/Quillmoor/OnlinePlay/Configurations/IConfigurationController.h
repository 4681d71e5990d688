#pragma once

#include <string>

namespace Tarnwick::Quillmoor::OnlinePlay {

class IConfigurationController {
public:
    virtual ~IConfigurationController() = default;
    // The hash resolved by the last update; before one, the hash applied in an earlier run.
    [[nodiscard]] virtual const std::string& ResolvedConfigHash() const = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
