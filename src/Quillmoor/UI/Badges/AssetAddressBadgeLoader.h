#pragma once

#include <string>

#include "Quillmoor/UI/Badges/IBadgeLoader.h"

namespace Tarnwick::Quillmoor::UI::Badges {

// A picture instantiated from an asset address, waited for at once (the frame blocks until it is ready);
// the instance is given back when the picture is destroyed. Any failure gives none.
class AssetAddressBadgeLoader final : public IBadgeLoader {
public:
    explicit AssetAddressBadgeLoader(std::string key);

    Tarnwick::Common::Option<Platform::Engine::GameObject*> InstantiateBadgeTemplate(
        Platform::Engine::Transform& parent) override;

private:
    std::string key;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
