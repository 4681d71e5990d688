/*
 * Makes the logo picker available to the asset catalog under an address. Register only stores the
 * address of Build; Build later fills a given root object by handing the picker's texts, logo
 * catalog and column count to the shared picker template.
 */
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUITemplate.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Quillmoor/Teams/UI/TeamsLogoSpritePickerUIRoot.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"
#include "Quillmoor/UI/Common/SpriteCatalogInstaller.h"
#include "Quillmoor/UI/Common/SpritePicker/SpritePickerTemplate.h"

namespace Tarnwick::Quillmoor::Teams {

namespace {

void Build(Platform::Engine::GameObject& root) {
    UI::SpritePickerTemplate::Options options;
    options.TitleTerm = std::string(TeamsLogoSpritePickerUITemplate::TitleTerm);
    options.ConfirmTerm = std::string(TeamsLogoSpritePickerUITemplate::ConfirmTerm);
    // Loaded when the template is built, not when it is registered, so Register doesn't need the
    // logos.
    options.Catalog = UI::SpriteCatalog::Load(
        UI::SpriteCatalogInstaller::ResourcePath(UI::SpriteCatalogInstaller::TeamsLogosSpriteCatalog));
    options.Columns = 3;
    UI::SpritePickerTemplate::Build<TeamsLogoSpritePickerUIRoot>(
        root, std::string(TeamsLogoSpritePickerUIRoot::TypeName), options);
}

}  // namespace

void TeamsLogoSpritePickerUITemplate::Register() {
    // Made from TypeName, so the address follows the root's name if that changes.
    const std::string address = "UIRoots/" + std::string(TeamsLogoSpritePickerUIRoot::TypeName) + ".prefab";
    // A second call changes nothing, and whatever was registered first stays.
    if (!Platform::Assets::AssetCatalog::Contains(address)) {
        Platform::Assets::AssetCatalog::RegisterTemplate(address, &Build);
    }
}

}  // namespace Tarnwick::Quillmoor::Teams
