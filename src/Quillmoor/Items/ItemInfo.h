#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Board/IItemManager.h"

class SimpleResourcePresenter;
namespace Platform::Di {
class Container;
}
namespace Platform::Engine {
class Transform;
}
namespace Platform::Localization {
class Localize;
}
namespace Platform::Ui {
class Button;
class Image;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Common {
class PlayerStateAggregate;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Gameplay::Settings {
class InfoTextSettings;
}
namespace Tarnwick::Quillmoor::Localization {
class LocalizationAggregate;
}
namespace Tarnwick::Quillmoor::UI {
class InfoUpgradeButtonPresenter;
}

namespace Tarnwick::Quillmoor::Items {

class IItemAggregate;
class IItemSettingsAggregate;
class IItemsController;
class ItemInfoActionPresenter;
class ItemSpriteCatalog;
class StarLevelPresenter;

// The info bar under the board for the selected item: its icon, title, a description chosen by its state,
// the star badge, the button to its chain screen, the action area, and the creator-material header of an
// upgradeable item.
class ItemInfo : public Platform::Engine::Component {
public:
    static constexpr std::string_view CollectableAmountId = "COLLECTABLEAMOUNT";
    static constexpr std::string_view UnlimitedEnergySecondsId = "UNLIMITEDENERGYSECONDS";
    static constexpr std::string_view LevelId = "LEVEL";
    static constexpr std::string_view InfoTermPrefix = "InfoTexts/ItemInfos/";

    ItemInfo();
    ItemInfo(const ItemInfo& other);
    ~ItemInfo() override;

    Platform::Engine::ObjectRef<Platform::Ui::Image> ActionButtonTutorialPointer;
    // The game context's catalog when the scene sets none.
    std::shared_ptr<ItemSpriteCatalog> itemCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Image> ItemIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> titleText;
    Platform::Engine::ObjectRef<UI::InfoUpgradeButtonPresenter> UpgradeButtonPresenter;
    Platform::Engine::ObjectRef<SimpleResourcePresenter> creatorCurrencyResourcePresenter;
    Platform::Engine::ObjectRef<Platform::Ui::Button> creatorCurrencyTitleButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> creatorCurrencyUpgradeButton;
    Platform::Engine::ObjectRef<Items::StarLevelPresenter> StarLevel;
    // Term and named parameters set here; its object carries the parameters.
    Platform::Engine::ObjectRef<Platform::Localization::Localize> descriptionText;
    Platform::Engine::ObjectRef<Platform::Ui::Button> ItemChainInfoButton;
    // The first one under the bar when the scene sets none.
    Platform::Engine::ObjectRef<Items::ItemInfoActionPresenter> itemInfoActionPresenter;

    void Setup(std::shared_ptr<Platform::Async::CancellationToken> cancellationToken,
               Platform::Di::Container& container,
               std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
               std::shared_ptr<Gameplay::Settings::InfoTextSettings> infoTextSettings,
               std::shared_ptr<IItemAggregate> itemAggregate,
               std::shared_ptr<IItemsController> itemsController,
               std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate,
               std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate,
               std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &ItemInfo::Setup, Platform::Di::Optional<Platform::Async::CancellationToken>, Platform::Di::Container,
        Platform::Di::Optional<GameSave::IGameSaveController>,
        Platform::Di::Optional<Gameplay::Settings::InfoTextSettings>, Platform::Di::Optional<IItemAggregate>,
        Platform::Di::Optional<IItemsController>, Platform::Di::Optional<IItemSettingsAggregate>,
        Platform::Di::Optional<Localization::LocalizationAggregate>,
        Platform::Di::Optional<Common::PlayerStateAggregate>, Platform::Di::Optional<Board::IItemManager>>;

    void LoadItemInfo(std::shared_ptr<Gameplay::Data::ItemData> itemData);
    // While a sale can be undone: the undo action with its own title and text.
    void LoadRevertSell(std::shared_ptr<Gameplay::Data::ItemData> itemData);
    // The board runs the selected item's action, then the bar shows the item again.
    void ActionButtonInvoke();
    void HandleItemChainInfoButtonClick();
    void HandleCreatorCurrencyTitlePressed() {}
    void SetHeaderCreatorCurrencyAmount(int32_t amount);
    // Counts from startAmount to targetAmount over `duration` seconds; cancelling `ct` stops the count.
    Platform::Async::Task<> SetHeaderCreatorCurrencyAmountAsync(int32_t startAmount, int32_t targetAmount,
                                                                float duration,
                                                                Platform::Async::CancellationToken ct);
    // Points at the upgrade button until it is clicked; the chain button waits meanwhile.
    Platform::Async::Task<> ShowCreatorMaterialUpgradeTutorial(Platform::Async::CancellationToken ct);

    [[nodiscard]] Items::ItemInfoActionPresenter* ItemInfoActionPresenter();
    [[nodiscard]] Platform::Engine::Transform* CreatorCurrencyResourceTextTransform() const;
    [[nodiscard]] Platform::Engine::Transform* CreatorCurrencyResourceIconTransform() const;
    [[nodiscard]] const std::shared_ptr<Gameplay::Data::ItemData>& LoadedItem() const { return loadedItem; }

    [[nodiscard]] bool ShouldAppendWithMergeInstruction(const Gameplay::Data::ItemData& itemData) const;
    [[nodiscard]] std::string GetMergeInstruction(const Gameplay::Data::ItemData& itemData) const;

    // The description term for an item, without the prefix; empty for none. `board` tells whether a wait
    // can be skipped with an ad (none: it cannot).
    [[nodiscard]] static std::string DescriptionKey(const Gameplay::Data::ItemData& itemData, bool isMaxLevel,
                                                    const Board::IItemManager* board);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] std::string Translate(const std::string& term) const;
    [[nodiscard]] bool IsMaxLevel(const Gameplay::Data::ItemData& itemData) const;
    void UpdateIcon(const Gameplay::Data::ItemData& itemData);
    void UpdateTitle();
    void UpdateDescription(const Gameplay::Data::ItemData& itemData, bool isMaxLevel);
    void SetDescriptionTerm(const std::string& term);
    void SetHeaderCreatorCurrency(const Gameplay::Data::ItemData& itemData);

    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken_;
    std::shared_ptr<Gameplay::Settings::InfoTextSettings> infoTextSettings_;
    std::shared_ptr<IItemAggregate> itemAggregate_;
    std::shared_ptr<IItemsController> itemsController_;
    std::shared_ptr<IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<Localization::LocalizationAggregate> localizationAggregate_;
    std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate_;
    // The board the bar's action runs on.
    std::shared_ptr<Board::IItemManager> itemManager_;
    std::shared_ptr<Gameplay::Data::ItemData> loadedItem;
    // The bar shows the undo of a sale, whose title is not the item's.
    bool revertSellShown_ = false;
    Platform::Engine::RuntimeOnly<Platform::CompositeDisposable> subscriptions_;
};

}  // namespace Tarnwick::Quillmoor::Items
