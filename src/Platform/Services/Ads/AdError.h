#pragma once

#include <string>

namespace Platform::Services::Ads {

// Why an ad could not be shown.
struct AdError {
    std::string Domain;
    int Code = 0;
    std::string Message;

    // The error's own text.
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Platform::Services::Ads
