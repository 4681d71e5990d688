/*
 * Composes the key under which a screen template is loaded; for example, the template name "Shop"
 * gives "UIRoots/Shop" plus the extension, whatever the root's type.
 */
#include "Quillmoor/UI/Core/IUIRootProvider.h"

#include "Platform/Assets/AssetCatalog.h"

namespace Tarnwick::UI {

std::string IUIRootProvider::GetAssetKey(std::string_view rootTypeName,
                                         const Tarnwick::Common::Option<std::string>& templateName) {
    std::string key = "UIRoots/";
    key += templateName.GetOrElse(std::string(rootTypeName));
    key += Platform::Assets::AssetCatalog::kTemplateExtension;
    return key;
}

}  // namespace Tarnwick::UI
