#pragma once

#include <string>

namespace Platform::Services::Ads {

// Which mediation adapter served an ad.
struct ResponseInfo {
    std::string MediationAdapterClassName;

    [[nodiscard]] std::string ToString() const;
};

}  // namespace Platform::Services::Ads
