#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Bundle {

// The main-screen badge of a running bundle offer.
class IBundleBadgeConfig {
public:
    virtual ~IBundleBadgeConfig() = default;

    // The badge template's resources path; none when the row names none.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> TemplateName() const = 0;
    // False: the offer shows no badge.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsSticky() const = 0;

protected:
    IBundleBadgeConfig() = default;
    IBundleBadgeConfig(const IBundleBadgeConfig&) = default;
    IBundleBadgeConfig& operator=(const IBundleBadgeConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle
