#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Subscription.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/InjectMethod.h"
#include "Platform/Engine/Component.h"
#include "Quillmoor/Board/IAreaDataConfig.h"
#include "Quillmoor/Board/IBoardAnalyticsController.h"
#include "Quillmoor/Board/IBoardSwitchingController.h"

namespace Platform::Di {
class Container;
class SignalBus;
}  // namespace Platform::Di

namespace Tarnwick::Quillmoor::Board {

class AreaTile;
class BoardsCollectionView;

// Makes one tap target and one cloud per area row once the cells exist, and keeps the cells' locked flags
// and the tiles in step with the opened areas.
class AreaGenerator final : public Platform::Engine::Component {
public:
    static AreaGenerator* instance;

    // By area level, in table order; a later row with the same level takes the earlier one's place.
    std::vector<std::pair<int32_t, AreaTile*>> areaObjects;
    // May be null: then no unlock sound.
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    BoardsCollectionView* boardsCollectionView = nullptr;
    // Injects each new tile; may be null.
    Platform::Di::Container* container = nullptr;

    void Setup(std::shared_ptr<Platform::Di::SignalBus> bus, BoardsCollectionView* boards,
               Platform::Di::Container* diContainer);
    // The game context's injection: the scene's boards, the area collaborators of the board rules object
    // and its level-up reports, then the tiles and clouds (the cells exist once the scene is built).
    void InjectFromContext(std::shared_ptr<Platform::Di::SignalBus> bus,
                           std::shared_ptr<IBoardAnalyticsController> boardAnalyticsController,
                           std::shared_ptr<IBoardSwitchingController> boardSwitchingController,
                           std::vector<std::shared_ptr<IAreaDataConfig>> areaDataConfigs,
                           Platform::Di::Container& diContainer);
    using InjectMethod = Platform::Di::InjectMethod<
        &AreaGenerator::InjectFromContext, Platform::Di::Optional<Platform::Di::SignalBus>,
        Platform::Di::Optional<IBoardAnalyticsController>, Platform::Di::Optional<IBoardSwitchingController>,
        Platform::Di::All<IAreaDataConfig>, Platform::Di::Container>;
    // Once, after the board cells are generated.
    void CreateAreaObjects();
    // Lower unlock levels drawn last, on top where clouds overlap.
    void SortClodAreaSiblingIndexByUnlockLevel();
    void UpdateAreaLockings();
    void DisableArea(int32_t areaLevel);
    void HandlePlayerLevelUpEvent();
    void SubscribeToSignals();
    void UnsubscribeFromSignals();

    [[nodiscard]] AreaTile* FindTile(int32_t areaLevel) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Subscription levelUpSubscription_;
};

}  // namespace Tarnwick::Quillmoor::Board
