#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::Items {

// The item catalogue and merge outputs in the game context: the "ItemData" rows as the catalogue and its
// read-only view, the settings index, the default merge rule as the fallback and the items controller.
class ItemsInstaller final : public Platform::Di::Installer {
public:
    explicit ItemsInstaller(std::shared_ptr<const std::string> configurationDocument);

    void InstallBindings(Platform::Di::Container& container) override;

    // The "ItemData" rows of a configuration document, in table order; empty when unreadable.
    [[nodiscard]] static std::vector<std::shared_ptr<Gameplay::Data::ItemData>> ReadItemData(
        const std::string& document);

private:
    std::shared_ptr<const std::string> configurationDocument_;
};

}  // namespace Tarnwick::Quillmoor::Items
