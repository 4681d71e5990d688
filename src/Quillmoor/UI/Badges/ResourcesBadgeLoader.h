#pragma once

#include <string>

#include "Quillmoor/UI/Badges/IBadgeLoader.h"

namespace Tarnwick::Quillmoor::UI::Badges {

// A picture copied from a template of the build's resources.
class ResourcesBadgeLoader final : public IBadgeLoader {
public:
    explicit ResourcesBadgeLoader(std::string path);

    Tarnwick::Common::Option<Platform::Engine::GameObject*> InstantiateBadgeTemplate(
        Platform::Engine::Transform& parent) override;

private:
    std::string path;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
