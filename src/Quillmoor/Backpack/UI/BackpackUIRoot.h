#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Backpack/UI/BackpackUIHandle.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class Button;
class ScrollRect;
class Text;
}  // namespace Platform::Ui
namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}
namespace Tarnwick::Quillmoor::Items::UI {
class ItemIconPresenter;
}
namespace Tarnwick::Time::UI {
class LocalizedDeadlinePresenter;
}

namespace Tarnwick::Quillmoor::Backpack {

class BackpackTileState;

// The backpack screen: one tile per slot (owned ones first, then the VIP pass's), the stored items as icons
// on them (a tap takes one out onto the board), the next slot's coin price while slots are for sale, and
// the pass's panel with its countdown while it runs. Every change rebuilds the tiles from the backpack.
class BackpackUIRoot final : public Tarnwick::UI::UIRootBase<BackpackUIHandle> {
public:
    static constexpr std::string_view TypeName = "BackpackUIRoot";
    static constexpr std::string_view TemplateKey = "UIRoots/BackpackUIRoot.prefab";
    static constexpr std::string_view TitleTerm = "Popups/Backpack/Title";
    static constexpr int Columns = 4;
    static constexpr float TileSize = 180;
    static constexpr float TileSpacing = 20;

    BackpackUIRoot() = default;
    BackpackUIRoot(const BackpackUIRoot&) = default;

    // "Background", and "Content" with "Title", "CloseButton", "VipPassView", "ScrollView" (its content
    // holds "Slots" with "Tile_<n>" and "Icons" with "Icon_<n>"), "UpgradeContainer" with
    // "BuySlotWithCoinsButton", and the hidden tile and icon templates.
    static void RegisterTemplate();

    Platform::Engine::ObjectRef<Platform::Ui::Button> CloseButton;
    Platform::Engine::ObjectRef<Platform::Ui::Button> BuySlotWithCoinsButton;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> UpgradeContainer;
    Platform::Engine::ObjectRef<Platform::Ui::Text> BuySlotWithCoinsText;
    Platform::Engine::ObjectRef<Items::UI::ItemIconPresenter> ItemPresenter;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> SlotsParent;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> IconsParent;
    Platform::Engine::ObjectRef<BackpackTileState> TileTemplate;
    Platform::Engine::ObjectRef<Platform::Ui::ScrollRect> ScrollRect;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> VipPassView;
    Platform::Engine::ObjectRef<Time::UI::LocalizedDeadlinePresenter> ActivityDeadlinePresenter;

    void RebuildBackpack();
    void ClearSlots();
    void GenerateSlots();
    void PopulateSlots();
    void SetUpgradeContainerState();
    Platform::Async::Task<> SetScrollView(Platform::Async::CancellationToken ct);
    void SetVipPassViewState(bool isVIPStatusActive);
    void SetVipPassTimerState(const Tarnwick::Common::Option<Platform::DateTime>& expiryTime);
    Platform::Async::Task<> RunBuySlotFlow(Platform::Async::CancellationToken ct);
    void RemoveItemFromBackpack(const std::shared_ptr<const Board::ItemDataVariables>& target);

protected:
    void Init() override;
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) override;
    void HandleAndroidBackButtonPressed() override;

private:
    Platform::Engine::RuntimeOnly<Platform::Subscription> vipPassActiveSubscription_;
    Platform::Engine::RuntimeOnly<Platform::Subscription> vipPassExpirySubscription_;
};

}  // namespace Tarnwick::Quillmoor::Backpack
