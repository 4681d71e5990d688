#include "Quillmoor/Bundle/UI/BundleAdvertisementUIRoot.h"

#include <string>

#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/RectTransform.h"

namespace Tarnwick::Quillmoor::Bundle {

void BundleAdvertisementUIRoot::RegisterTemplate() {
    if (Platform::Assets::AssetCatalog::Contains(TemplateKey)) {
        return;
    }
    Platform::Assets::AssetCatalog::RegisterTemplate(
        std::string(TemplateKey), [](Platform::Engine::GameObject& root) {
            root.AddComponent<Platform::Ui::RectTransform>().Stretch();
        });
}

}  // namespace Tarnwick::Quillmoor::Bundle
