/*
 * Declares the builder that adds the player's state to analytics events. Its lifetime is tied to
 * the controller's list: Initialize puts its address there and Dispose, also run by the
 * destructor, removes it. The registered_ flag makes both calls harmless to repeat.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Analytics/Google/IGoogleCustomDefinitionBuilder.h"

namespace Tarnwick::Quillmoor {
namespace Items {
class IItemAggregate;
}
namespace PlayerLevel {
class IPlayerLevelAggregate;
}
namespace PlayerResources {
class IPlayerResourceProvider;
}
}  // namespace Tarnwick::Quillmoor

namespace Tarnwick::Quillmoor::Analytics::Google {

class IGoogleAnalyticsController;

// The player's level, experience, currencies, energy and energy items, appended to the provider's events
// while the game runs: it registers when the game context is built and unregisters when it goes.
class GoogleCustomDefinitionBuilder final : public IGoogleCustomDefinitionBuilder,
                                            public Platform::Di::IInitializable,
                                            public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<IGoogleCustomDefinitionBuilder>;
    using Inject = Platform::Di::Inject<IGoogleAnalyticsController, PlayerResources::IPlayerResourceProvider,
                                        PlayerLevel::IPlayerLevelAggregate, Items::IItemAggregate>;

    // These five texts are the item ids passed to the board and back pack counts, so they must
    // match the ids the item aggregate uses.
    static constexpr const char* ENERGY1_NAME = "Energy1";
    static constexpr const char* ENERGY2_NAME = "Energy2";
    static constexpr const char* ENERGY3_NAME = "Energy3";
    static constexpr const char* ENERGY4_NAME = "Energy4";
    static constexpr const char* ENERGY5_NAME = "Energy5";

    // Throws std::invalid_argument if a service is null. It does not register the builder; that
    // waits for Initialize.
    GoogleCustomDefinitionBuilder(
        std::shared_ptr<IGoogleAnalyticsController> googleAnalyticsController,
        std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider,
        std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate,
        std::shared_ptr<Items::IItemAggregate> itemAggregate);
    ~GoogleCustomDefinitionBuilder() override;
    // The controller knows this object by its address. A copy would take over registered_ as true
    // without being on the list itself. Declaring the copy operations also means that no move
    // operations are generated.
    GoogleCustomDefinitionBuilder(const GoogleCustomDefinitionBuilder&) = delete;
    GoogleCustomDefinitionBuilder& operator=(const GoogleCustomDefinitionBuilder&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::vector<Platform::Services::Firebase::Parameter> BuildCustomDefinitions()
        const override;

private:
    // Shared ownership keeps the controller alive until this builder is destroyed, so the
    // destructor can still unregister.
    std::shared_ptr<IGoogleAnalyticsController> googleAnalyticsController_;
    std::shared_ptr<PlayerResources::IPlayerResourceProvider> playerResourceProvider_;
    std::shared_ptr<PlayerLevel::IPlayerLevelAggregate> playerLevelAggregate_;
    std::shared_ptr<Items::IItemAggregate> itemAggregate_;
    // True from Initialize until Dispose; a builder that was never initialized has nothing to
    // undo.
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
