#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/Vector3.h"

class SimpleResourcePresenter;

namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::Ui {
class Sprite;
}
namespace Tarnwick::Quillmoor::Board {
class ItemDataVariables;
}
namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::PlayerResources {

// What the board, the tasks, the shop and the task screens ask of the scene's resource object: gains and
// spends with a flyer to the header, the amounts still in the air, and the resource icons.
class IResourceManager {
public:
    using Position = Tarnwick::Common::Option<Platform::Engine::Vector3>;

    // Legacy resource ids, shared with the flyers as their type.
    static constexpr int32_t ExperienceId = 0;
    static constexpr int32_t EnergyId = 1;
    static constexpr int32_t CoinsId = 2;
    static constexpr int32_t GemsId = 3;
    static constexpr int32_t BingoBallsId = 4;
    // The flyer of a collected unlimited-energy item: no counter, it holds the unlimited-energy display.
    static constexpr int32_t UnlimitedEnergyFlyerType = -1;

    // The resource code of a legacy id; none for experience and unknown ids.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> ResolveResourceType(int32_t id);
    // Gems to skip a wait: one for every started six minutes.
    [[nodiscard]] static int32_t GetSpeedUpPrice(int32_t seconds);
    // Outside the shop the sell price; in it the flash price, in gems when it has one.
    [[nodiscard]] static int32_t GetItemSellPrice(const Gameplay::Data::ItemData& item, bool inShop);
    // "1d 1m 1s", "3h " (minutes left out from three hours on unless `overrideMinSquish`), "0s".
    [[nodiscard]] static std::string SecondsToString(int32_t seconds, bool overrideMinSquish = false);

    virtual ~IResourceManager() = default;

    // False when the spend is refused (its popup or shop flow is asked for).
    virtual bool AddEnergy(int32_t amount, std::string_view reason, Position position = {}) = 0;
    virtual bool AddMoney(int32_t amount, Position position = {}) = 0;
    virtual bool AddGems(int32_t amount, Position position = {}) = 0;
    virtual void AddExperience(int32_t amount, bool triggerLevelUpPopup = false, Position position = {}) = 0;
    // The cheat panel's experience shortcut; it does nothing yet.
    virtual void AddExp100() = 0;
    // Pays any resource id: the main resources, creator materials and the generic resources.
    virtual Platform::Async::Task<> AddResources(std::string identifier, int32_t amount,
                                                 Position effectPosition = {}, std::string reason = {},
                                                 bool triggerLevelUpPopup = false,
                                                 Position creatorMaterialSource = {},
                                                 Tarnwick::Common::Option<std::string> sourceItemId = {}) = 0;

    // Amounts of each legacy id still flying to the header.
    [[nodiscard]] virtual bool ResourcesFlying() const = 0;
    [[nodiscard]] virtual const std::array<int32_t, 5>& FlyingResources() const = 0;
    // The header's widget a flyer of the legacy id aims at; null without one.
    [[nodiscard]] virtual Platform::Engine::Transform* HeaderAnchor(int32_t id) = 0;

    // The icon of a legacy id 0-3; null for the others.
    [[nodiscard]] virtual std::shared_ptr<const Platform::Ui::Sprite> ResolveResourceSprite(
        int32_t id) const = 0;
    // A resource icon for task screens under `parent`; null without the template.
    virtual Platform::Engine::GameObject* SpawnCurrencyTaskIcon(Platform::Engine::Transform& parent,
                                                                int32_t legacyId, int32_t amount) = 0;
    virtual SimpleResourcePresenter* SpawnCurrencyTaskIcon(Platform::Engine::Transform& parent,
                                                           const std::string& code, int32_t amount) = 0;

    // The board items' update; with true their once-per-second one.
    virtual void UpdateAllItems(bool oncePerSecUpdate) = 0;
    // A cell copy of a saved record's JSON text; an id the catalogue lacks throws its lookup error.
    [[nodiscard]] virtual std::shared_ptr<Gameplay::Data::ItemData> StringToItemData(
        std::string_view dataString) const = 0;
    // Puts each saved record on the cell of the same slot; the board-switch slots keep what they hold.
    virtual void LoadBoardState(
        const std::vector<std::shared_ptr<Board::ItemDataVariables>>& records) const = 0;

protected:
    IResourceManager() = default;
    IResourceManager(const IResourceManager&) = default;
    IResourceManager& operator=(const IResourceManager&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
