/*
 * Keeps a single link: each set replaces the previous one, with no queue, and readers get a
 * reference to the stored Option rather than a copy.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::DeepLinking {

// The last link the game received.
class DeepLinkingModel {
public:
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& ActiveLink() const { return activeLink_; }
    void SetActiveLink(std::string link) {
        activeLink_ = Tarnwick::Common::Option<std::string>(std::move(link));
    }

private:
    Tarnwick::Common::Option<std::string> activeLink_;
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
