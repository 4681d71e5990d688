#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemsController;
class ItemInfo;
}  // namespace Tarnwick::Quillmoor::Items

namespace Tarnwick::Quillmoor::UI {

// The main scene's info singleton: knows the meta view (popups, notifications) and the board view.
class InfoManager : public Platform::Engine::Component {
public:
    static InfoManager* instance;

    InfoManager();
    InfoManager(const InfoManager& other);
    ~InfoManager() override;

    // Carries the notification handler and the task popup.
    Platform::Engine::GameObject* metaView = nullptr;
    Platform::Engine::GameObject* gridView = nullptr;
    // The info panel under the board; the tutorial dialogue hides it while it shows. The main screen fills
    // the panel in.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> InfoPanelTransform;
    // The selected-item bar under the board.
    Platform::Engine::ObjectRef<Items::ItemInfo> itemInfo;
    // The shine put over the icons of collectable items (ItemPresenter::AddShiningEffect).
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> shiningEffectTemplate;
    // The icons of the info bar's actions: an advert to watch, a chest's opening time.
    static Platform::Ui::SpritePtr AdSprite;
    static Platform::Ui::SpritePtr clockSprite;
    // Stand-in until the navigation bar: its tasks and play buttons, switched with the views.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> navigationTasksButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> navigationPlayButton;

    void Setup(std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
               std::shared_ptr<Items::IItemsController> itemsController = nullptr,
               std::shared_ptr<Platform::Async::CancellationToken> ct = nullptr);
    using InjectMethod =
        Platform::Di::InjectMethod<&InfoManager::Setup,
                                   Platform::Di::Optional<Items::IItemDiscoveryController>,
                                   Platform::Di::Optional<Items::IItemsController>,
                                   Platform::Di::Optional<Platform::Async::CancellationToken>>;

    // Stand-in until the main screen: the town view with the task screen (true) or the board.
    void ToggleMetaScreen(bool on);
    // The board, not the town, is on screen.
    [[nodiscard]] bool OnGridView() const { return !metaScreenOn_; }
    [[nodiscard]] bool IsInMetaScreen() const { return metaScreenOn_; }
    // Stand-in until the main screen: the play button's active flag.
    void SetPlayButtonVisibility(bool isVisible);
    // Stand-in until the main screen: the town view stays.
    void CloseMetaIfNoTaskActivity() {}
    // Shows the selected-item info bar for `item`, or hides it (`on` false).
    void ActivateInfoObject(bool on, Board::Item* item);
    // The bar for the item: the undo of the last sale while it can be undone, else the item's own.
    void SetInfoFromItem_Internal(Board::Item& item);
    void ChangeBgGraphic(int index);
    // Refreshes the main screen's task panel, showing its box again when `show`. The panel comes with the
    // main screen; until then there is nothing to refresh.
    void UpdateInfoTask(bool /*show*/) {}

    // Draws an item's pictures as children of `target` (an icon parent): its own image "Icon" is the first,
    // and each of the definition's `extraIcons` adds one beside it. A board cell's item shows black while the
    // cell is locked, the web tint while webbed and a box while boxed. The item counts as discovered unless
    // `dontDiscover`, the cell is locked or the item boxed.
    void SpawnItemIcons(Platform::Engine::Transform& target, const Gameplay::Data::ItemData& itemData,
                        const Board::Item* cell = nullptr, bool dontDiscover = false) const;
    // An invisible button over the icons under `target`: a tap opens the item's chain screen. Returns its
    // object.
    Platform::Engine::GameObject& CreateChainButton(
        Platform::Engine::Transform& target, std::shared_ptr<const Gameplay::Data::ItemData> targetData);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController_;
    std::shared_ptr<Items::IItemsController> itemsController_;
    Platform::Async::CancellationToken ct_;
    bool metaScreenOn_ = false;
};

}  // namespace Tarnwick::Quillmoor::UI
