#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Social {

// The link to the game's store page that players share.
class GameShareLinkFactory {
public:
    // content/Social/social-links.json's "StorePageLink"; a built-in page when the file lacks it.
    [[nodiscard]] std::string Create() const;
};

}  // namespace Tarnwick::Quillmoor::Social
