#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Ui/Sprite.h"
#include "Quillmoor/Board/IControls.h"
#include "Quillmoor/Board/IItemManager.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorial.h"
#include "Quillmoor/Gameplay/Tasks/ITaskManager.h"
#include "Quillmoor/Items/IItemDiscoveryController.h"
#include "Quillmoor/UI/BackpackDropHandler.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/IInfoManager.h"
#include "Quillmoor/UI/ItemIconSpawner.h"
#include "Quillmoor/VisualProgression/ITaskPopup.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di
namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Button;
}
namespace Tarnwick::Quillmoor::AndroidBackButton {
class IAndroidBackButtonController;
}
namespace Tarnwick::Quillmoor::Audio {
class IAudioController;
}
namespace Tarnwick::Quillmoor::Backpack {
class IBackpackController;
}
namespace Tarnwick::Quillmoor::Board {
class Item;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}
namespace Tarnwick::Quillmoor::Items {
class IItemSettingsAggregate;
class IItemsController;
class ItemInfo;
class ItemSpriteCatalog;
}  // namespace Tarnwick::Quillmoor::Items
namespace Tarnwick::Quillmoor::Settings {
class ISettingsController;
}

namespace Tarnwick::Quillmoor::UI {

class InfoPresenter;
class NavigationBarPresenter;
class UIController;

// The main screen: switches between the board and the town view (with the background, the selection and
// the tutorial's hooks), keeps the info bar under the board filled with the selected item or the first
// task, builds the item pictures every item view uses, and is the bottom receiver of the back button.
class InfoManager : public Platform::Engine::Component,
                    public AndroidBackButton::IAndroidBackButtonHandler,
                    public IInfoManager {
public:
    static InfoManager* instance;
    static constexpr const char* ExitPopupName = "ExitPopup";
    // The automation command "dump-main-screen [FILE]".
    static constexpr const char* DumpCommandName = "dump-main-screen";

    InfoManager();
    InfoManager(const InfoManager& other);
    ~InfoManager() override;

    // Scene references.
    // Carries the notification handler and the task popup.
    Platform::Engine::GameObject* metaView = nullptr;
    Platform::Engine::GameObject* gridView = nullptr;
    // The info panel under the board; the tutorial dialogue hides it while it shows.
    Platform::Engine::ObjectRef<Platform::Engine::Transform> InfoPanelTransform;
    // The selected-item bar under the board.
    Platform::Engine::ObjectRef<Items::ItemInfo> itemInfo;
    // The info bar's task card (a TaskCard whose presenter is the InfoTaskCardPresenter).
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> taskInfo;
    // The shipments button; it shows only in the town view.
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> timeTaskButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> SettingsButton;
    // The shine put over the icons of collectable items (ItemPresenter::AddShiningEffect).
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> shiningEffectTemplate;
    // The bar of buttons along the bottom; it follows the view and the tutorial's allowances.
    Platform::Engine::ObjectRef<UI::NavigationBarPresenter> NavigationBarPresenter;
    // The info bar's swap and bump eases.
    Platform::Tween::AnimationCurve itemToItemCurve1st;
    Platform::Tween::AnimationCurve itemToItemCurve2nd;
    Platform::Tween::AnimationCurve taskToItemCurve;
    // The icons of the info bar's actions: an advert to watch, a chest's opening time.
    static Platform::Ui::SpritePtr AdSprite;
    static Platform::Ui::SpritePtr clockSprite;

    // Run-time state.
    // The cell whose info the bar shows.
    Platform::Engine::ObjectRef<Board::Item> target;
    // The cell the bar was last filled from; none after the task card took over.
    Platform::Engine::ObjectRef<Board::Item> lastInfoSetFrom;
    int32_t lastWaitTime = 0;
    // Board input ignores a hit on the board's background while a popup was up last frame.
    bool wasPopupsActiveLastFrame = false;
    // While set the bar is frozen: a guided tutorial step holds it.
    bool lockInfoBar = false;

    // Injects the container into the navigation bar first.
    void Setup(Platform::Di::Container& container,
               std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController,
               std::shared_ptr<Items::IItemDiscoveryController> itemDiscoveryController,
               std::shared_ptr<Items::IItemsController> itemsController = nullptr,
               std::shared_ptr<Settings::ISettingsController> settingsController = nullptr,
               std::shared_ptr<InfoPresenter> infoPresenter = nullptr,
               std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate = nullptr,
               std::shared_ptr<Platform::Di::SignalBus> signalBus = nullptr,
               std::shared_ptr<Items::ItemSpriteCatalog> itemSpriteCatalog = nullptr,
               std::shared_ptr<UIController> uiController = nullptr,
               std::shared_ptr<Platform::Async::CancellationToken> ct = nullptr,
               std::shared_ptr<Backpack::IBackpackController> backpackController = nullptr,
               std::shared_ptr<Audio::IAudioController> audioController = nullptr,
               std::shared_ptr<Board::IItemManager> itemManager = nullptr,
               std::shared_ptr<Board::IControls> controls = nullptr,
               std::shared_ptr<VisualProgression::ITaskPopup> taskPopup = nullptr,
               std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager = nullptr,
               std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial = nullptr);
    using InjectMethod = Platform::Di::InjectMethod<
        &InfoManager::Setup, Platform::Di::Container,
        Platform::Di::Optional<AndroidBackButton::IAndroidBackButtonController>,
        Platform::Di::Optional<Items::IItemDiscoveryController>,
        Platform::Di::Optional<Items::IItemsController>,
        Platform::Di::Optional<Settings::ISettingsController>, Platform::Di::Optional<InfoPresenter>,
        Platform::Di::Optional<Items::IItemSettingsAggregate>,
        Platform::Di::Optional<Platform::Di::SignalBus>, Platform::Di::Optional<Items::ItemSpriteCatalog>,
        Platform::Di::Optional<UIController>, Platform::Di::Optional<Platform::Async::CancellationToken>,
        Platform::Di::Optional<Backpack::IBackpackController>,
        Platform::Di::Optional<Audio::IAudioController>, Platform::Di::Optional<Board::IItemManager>,
        Platform::Di::Optional<Board::IControls>, Platform::Di::Optional<VisualProgression::ITaskPopup>,
        Platform::Di::Optional<Gameplay::Tasks::ITaskManager>,
        Platform::Di::Optional<Gameplay::PromptTutorial::ITutorial>>;

    void OnSettingsButton();
    // The board view shows.
    [[nodiscard]] bool OnGridView() const override;
    [[nodiscard]] bool IsInMetaScreen() const { return isInMetaScreen_; }
    // The town view (true) or the board view.
    void ToggleMetaScreen(bool isOn) override;
    // Back to the board unless the town view still has something to do.
    void CloseMetaIfNoTaskActivity() override;
    void HandleAndroidBackButtonPressed() override;
    void UpdateNavigationBarVisuals() override;
    void SetPlayButtonVisibility(bool isVisible) override;
    void ShowGiftHolder() override;
    void HideGiftHolder() override;
    // Called by the board on every selection change (null when deselected).
    void ActivateInfoObject(bool onoff, Board::Item* item) override;
    // Fills the item bar from `data` (the undo of the last sale while one can be undone).
    void SetInfoFromItemData(const std::shared_ptr<Gameplay::Data::ItemData>& data);
    // The info bar's task card shows the first task, the box itself too when `updateInfoBox`.
    void UpdateInfoTask(bool updateInfoBox) override;
    // The item's pictures under `target`: one, or one per extra icon laid out in a pattern. A board cell's
    // item shows black while the cell is locked, a random box while boxed, the web tint while webbed. The
    // item counts as discovered unless `dontDiscover`, the cell is locked or the item boxed.
    void SpawnItemIcons(Platform::Engine::Transform& target, const Gameplay::Data::ItemData& itemData,
                        Board::Item* item = nullptr, bool dontDiscover = false) const override;
    // An invisible button over the icons under `target`: a tap opens the item's chain screen. Returns its
    // object.
    Platform::Engine::GameObject& CreateChainButton(
        Platform::Engine::Transform& target,
        std::shared_ptr<const Gameplay::Data::ItemData> targetData) override;
    // A drag ended on the backpack button.
    void OnItemDroppedToBackpackButton() override;
    void SetInfoBarLocked(bool locked) override { lockInfoBar = locked; }
    [[nodiscard]] bool NavigationBarCoversBoard() const override;
    [[nodiscard]] Platform::Engine::GameObject* GetGridView() const override { return gridView; }
    [[nodiscard]] Platform::Engine::GameObject* GetMetaView() const override { return metaView; }
    [[nodiscard]] Items::ItemInfo* GetItemInfo() const override;
    [[nodiscard]] Platform::Engine::Transform* GetInfoPanelTransform() const override;
    [[nodiscard]] Platform::Ui::Button* GetSettingsButton() const override;
    void ChangeBgGraphic(int viewId);
    // {"view", "background", "infoBar", "infoTask", "buttons": {name: shown}}.
    [[nodiscard]] std::string DumpMainScreen() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    [[nodiscard]] bool RevertingSellActive() const;

    std::shared_ptr<AndroidBackButton::IAndroidBackButtonController> androidBackButtonController_;
    std::shared_ptr<Settings::ISettingsController> settingsController_;
    std::shared_ptr<InfoPresenter> infoPresenter_;
    std::shared_ptr<Items::IItemSettingsAggregate> itemSettingsAggregate_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<UIController> uiController_;
    std::shared_ptr<Board::IItemManager> itemManager_;
    // Which board is in focus and what is dragged onto the backpack button.
    std::shared_ptr<Board::IControls> controls_;
    std::shared_ptr<VisualProgression::ITaskPopup> taskPopup_;
    // The running tasks: the task panel and whether the town view has anything left to do.
    std::shared_ptr<Gameplay::Tasks::ITaskManager> taskManager_;
    // The first-time tutorial decides which controls show and whether the back key works.
    std::shared_ptr<Gameplay::PromptTutorial::ITutorial> tutorial_;
    // Draws the item pictures and chain buttons others ask for.
    ItemIconSpawner iconSpawner_;
    // Stores an item dragged onto the backpack button.
    BackpackDropHandler backpackDrop_;
    bool isInMetaScreen_ = false;
    bool registeredForBack_ = false;
    Platform::Engine::RuntimeOnly<Platform::Subscription> settingsClick_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> dumpCommand_;
};

}  // namespace Tarnwick::Quillmoor::UI
