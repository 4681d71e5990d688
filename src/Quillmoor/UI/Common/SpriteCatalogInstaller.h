#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::UI {

// The game's named sprite catalogs, each bound by its id (the item sprite catalog as itself, the others as
// SpriteCatalogs), read from the build resource "SpriteCatalogs/<id>" on the first request for it and kept
// for the game context. Inject one with
// Platform::Di::Id<SpriteCatalogInstaller::ResourceSpriteCatalog, SpriteCatalog>. Also the automation
// command that dumps a catalog.
class SpriteCatalogInstaller final : public Platform::Di::Installer {
public:
    static constexpr char SpriteCatalogRelativePath[] = "SpriteCatalogs";
    // Bound as an Items::ItemSpriteCatalog; the others below are SpriteCatalogs.
    static constexpr char ItemSpriteCatalog[] = "ItemSpriteCatalog";

    static constexpr char ShopSpriteCatalog[] = "ShopSpriteCatalog";
    static constexpr char ResourceSpriteCatalog[] = "ResourceSpriteCatalog";
    static constexpr char LanguageIconSpriteCatalog[] = "LanguageIconSpriteCatalog";
    static constexpr char VisualProgressionSpriteCatalog[] = "VisualProgressionSpriteCatalog";
    static constexpr char ShipmentLocationSpriteCatalog[] = "ShipmentLocationSpriteCatalog";
    static constexpr char DailyTaskBGSpriteCatalog[] = "DailyTaskBGSpriteCatalog";
    static constexpr char MiscSpriteCatalog[] = "MiscSpriteCatalog";
    static constexpr char BundleOfferSpriteCatalog[] = "BundleOfferSpriteCatalog";
    static constexpr char DeliveryChainBGSpriteCatalog[] = "DeliveryChainBGSpriteCatalog";
    static constexpr char TeamsLogosSpriteCatalog[] = "TeamsLogosSpriteCatalog";

    // In binding order.
    static constexpr std::array<std::string_view, 10> CatalogIds{ShopSpriteCatalog,
                                                                 ResourceSpriteCatalog,
                                                                 LanguageIconSpriteCatalog,
                                                                 VisualProgressionSpriteCatalog,
                                                                 ShipmentLocationSpriteCatalog,
                                                                 DailyTaskBGSpriteCatalog,
                                                                 MiscSpriteCatalog,
                                                                 BundleOfferSpriteCatalog,
                                                                 DeliveryChainBGSpriteCatalog,
                                                                 TeamsLogosSpriteCatalog};

    // "SpriteCatalogs/<id>".
    [[nodiscard]] static std::string ResourcePath(std::string_view id);

    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::UI
