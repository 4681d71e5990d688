#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/SelectedItemActionType.h"
#include "Quillmoor/Shop/IShopManager.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class Image;
class Material;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}

namespace Tarnwick::Quillmoor::Items {

class IItemAggregate;

// The info bar's action area: the one action the board offers for the selected item, with a header line
// (time or title) and a button (price, advert or label).
class ItemInfoActionPresenter : public Platform::Engine::Component {
public:
    // The button's look for one action.
    struct Visualisation {
        Board::SelectedItemActionType ActionType = Board::SelectedItemActionType::None;
        Platform::Ui::SpritePtr ButtonBackground;
        std::shared_ptr<Platform::Ui::Material> FontMaterial;
    };

    // The button's label starts right of the icon while one shows, else near the button's left edge.
    static constexpr float TextBesideIcon = 72;
    static constexpr float TextInset = 12;

    ItemInfoActionPresenter();
    ItemInfoActionPresenter(const ItemInfoActionPresenter& other);
    ~ItemInfoActionPresenter() override;

    Platform::Engine::ObjectRef<Platform::Engine::GameObject> ActionTitle;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ActionTitleIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ActionTitleText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ActionButton;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ActionButtonIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> ActionButtonText;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ButtonBackground;
    std::vector<Visualisation> Visualisations;

    // The shop gives the price icons; without it the price shows no icon.
    void Setup(std::shared_ptr<IItemAggregate> itemAggregate,
               std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
               std::shared_ptr<Shop::IShopManager> shop);
    using InjectMethod =
        Platform::Di::InjectMethod<&ItemInfoActionPresenter::Setup, Platform::Di::Optional<IItemAggregate>,
                                   Platform::Di::Optional<Localization::LocalizationAggregate>,
                                   Platform::Di::Optional<Shop::IShopManager>>;

    void SetAction(Board::SelectedItemActionType actionType,
                   std::shared_ptr<Gameplay::Data::ItemData> itemData);
    // Shows the stored action for the stored item; nothing before both are set.
    void UpdateVisualization();
    [[nodiscard]] Platform::Engine::Vector3 GetActionButtonPosition() const;
    [[nodiscard]] Tarnwick::Common::Option<Board::SelectedItemActionType> Action() const {
        return actionCache;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Handler = std::function<void(const Gameplay::Data::ItemData&)>;

    void BuildHandlers();
    void HandleNone(const Gameplay::Data::ItemData& item);
    void HandleSell(const Gameplay::Data::ItemData& item);
    void HandleRevertSell(const Gameplay::Data::ItemData& item);
    void HandlePopBubble(const Gameplay::Data::ItemData& item);
    void HandleOpenChest(const Gameplay::Data::ItemData& item);
    void HandleSkipWithAd(const Gameplay::Data::ItemData& item);
    void HandleSkipWithHc(const Gameplay::Data::ItemData& item);
    void HandleUpgrade(const Gameplay::Data::ItemData& item);
    // The header line and the button, each shown by what it has to show.
    void Show(Platform::Ui::SpritePtr titleIcon, const std::string& titleText,
              Platform::Ui::SpritePtr buttonIcon, const std::string& buttonText);
    [[nodiscard]] std::string Translate(const std::string& term) const;
    [[nodiscard]] static std::string WaitingTime(const Gameplay::Data::ItemData& item);

    std::shared_ptr<IItemAggregate> itemAggregate_;
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate_;
    std::shared_ptr<Shop::IShopManager> shop_;
    Tarnwick::Common::Option<Board::SelectedItemActionType> actionCache;
    std::shared_ptr<Gameplay::Data::ItemData> loadedItemData;
    Platform::Engine::RuntimeOnly<std::map<Board::SelectedItemActionType, Handler>> stateHandlers;
    Platform::Engine::RuntimeOnly<Platform::Subscription> languageSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Items
