#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Shop {

// A section of the live shop, as its views read it.
class IShopSection {
public:
    virtual ~IShopSection() = default;

    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual bool IsLimitedTime() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> ExpirationTime() const = 0;
    // When a daily section gets new units; none for a static one.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> RefreshTime() const = 0;

protected:
    IShopSection() = default;
    IShopSection(const IShopSection&) = default;
    IShopSection& operator=(const IShopSection&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
