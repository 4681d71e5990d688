#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector2.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class RectTransform;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::UI {
class IInfoManager;
class SpriteCatalog;
}  // namespace Tarnwick::Quillmoor::UI

namespace Tarnwick::Quillmoor::Bundle {

class BundleItemPresenter;
class BundleValuePresenter;
class IBundleDataConfig;
class IBundleViewMediator;

// A bundle's contents as the advert shows them: the title, one entry per reward, the value label, the
// countdown and the price.
class BundleView final : public Platform::Engine::Component {
public:
    using Reward = PlayerResources::Rewards::PlayerRewardDefinition::RewardWithId;

    BundleView() = default;
    BundleView(const BundleView&) = default;

    Platform::Engine::ObjectRef<Platform::Ui::RectTransform> ItemsParent;
    // An inactive entry carrying a BundleItemPresenter.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ItemTemplate;
    Platform::Engine::ObjectRef<BundleValuePresenter> ValuePresenter;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> DeadlinePresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Price;
    Platform::Engine::ObjectRef<Platform::Localization::Localize> Title;

    // The row the entries line up in, centred, at `at` under `parent`.
    static Platform::Ui::RectTransform& BuildItemRow(Platform::Ui::RectTransform& parent,
                                                     const std::string& name, Platform::Engine::Vector2 size,
                                                     Platform::Engine::Vector2 at, float spacing);
    // The offer's countdown on `label`, as hours, minutes and seconds.
    static Time::UI::LocalizedDeadlinePresenter& AttachCountdown(Platform::Ui::Text& label);

    void Setup(std::shared_ptr<IBundleViewMediator> mediator, const IBundleDataConfig& bundleConfig,
               Platform::DateTime deadline);
    void UpdateVisualisation(const IBundleDataConfig& bundleConfig, Platform::DateTime deadline);

    // One entry under `parent` from `itemTemplate`, filled by the reward's kind; a kind the game does not
    // know is left out with a warning. Shared with the shop card.
    static void CreateItemEntry(Platform::Engine::GameObject& itemTemplate,
                                Platform::Ui::RectTransform& parent, const Reward& reward,
                                const IBundleViewMediator& mediator);
    using ItemLookup =
        std::function<std::shared_ptr<const Gameplay::Data::ItemData>(std::string_view itemIdentifier)>;
    static void CreateItemEntry(Platform::Engine::GameObject& itemTemplate,
                                Platform::Ui::RectTransform& parent, const Reward& reward,
                                const ItemLookup& itemOf,
                                const std::shared_ptr<UI::SpriteCatalog>& resourceCatalog,
                                const UI::IInfoManager* mainScreen);

private:
    Platform::Engine::RuntimeOnly<std::shared_ptr<IBundleViewMediator>> mediator;
};

}  // namespace Tarnwick::Quillmoor::Bundle
