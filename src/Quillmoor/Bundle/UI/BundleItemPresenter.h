#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/Vector2.h"
#include "Quillmoor/PlayerResources/UI/ILegacyResourcePresenter.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
class SpriteCatalog;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Bundle {

// One entry of a bundle's contents: its icon over its count. A count of DigitsToBigNumber digits or more
// moves under the icon, which shrinks to make room.
class BundleItemPresenter final : public Platform::Engine::Component, public ILegacyResourcePresenter {
public:
    BundleItemPresenter() = default;
    BundleItemPresenter(const BundleItemPresenter&) = default;

    std::shared_ptr<UI::SpriteCatalog> ResourceCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> IconHolder;
    Platform::Engine::ObjectRef<Platform::Ui::Text> CountText;
    // An inactive object with one image, copied under IconHolder for a resource's icon.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> simpleImageTemplate;
    int32_t DigitsToBigNumber = 3;
    float BigNumberSpacing = 0;

    // An inactive entry of `size` under `parent`: the icon holder over a count of `fontSize`.
    static Platform::Engine::GameObject& BuildTemplate(Platform::Ui::RectTransform& parent,
                                                       Platform::Engine::Vector2 size, int fontSize);

    void LoadResource(int32_t legacyId, int32_t amount) override;
    void LoadResource(const std::string& identifier, int32_t amount) override;
    // The item's pictures come from the main screen; none without one.
    void Setup(const Gameplay::Data::ItemData& item, int32_t amount, const UI::IInfoManager* mainScreen);

private:
    void ShowIcon(const std::string& resourceCode);
    void SetCount(int32_t amount);
    void AdjustLayout(int32_t amount);
};

}  // namespace Tarnwick::Quillmoor::Bundle
