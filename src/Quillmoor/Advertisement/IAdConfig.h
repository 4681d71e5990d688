#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Advertisement/IAdLimitConfigAttribute.h"

namespace Tarnwick::Quillmoor::Advertisement {

// A row of the ad configuration table "AdConfig".
class IAdConfig {
public:
    virtual ~IAdConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // None when blank.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> PlacementName() const = 0;
    // None unless present and enabled.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IAdLimitConfigAttribute>> Limit()
        const = 0;

protected:
    IAdConfig() = default;
    IAdConfig(const IAdConfig&) = default;
    IAdConfig& operator=(const IAdConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
