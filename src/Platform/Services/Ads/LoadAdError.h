#pragma once

#include <optional>
#include <string>

#include "Platform/Services/Ads/ResponseInfo.h"

namespace Platform::Services::Ads {

// Why an ad could not be loaded.
struct LoadAdError {
    std::string Domain;
    int Code = 0;
    std::string Message;
    std::optional<ResponseInfo> Response;

    // The error's own text.
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Platform::Services::Ads
