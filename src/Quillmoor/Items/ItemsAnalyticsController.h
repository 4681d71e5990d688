/*
 * Gives the item area a typed front for its analytics, with one dispatcher passed in at
 * construction and used by the send methods.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Items/IItemsAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// The declaration is enough here, since the type appears only as a template argument; users of
// this header need not include the analytics interface.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Items {

// Builds the item area's analytics events and hands each to the dispatcher at once.
class ItemsAnalyticsController final : public IItemsAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;

    static constexpr const char* PACK_ACTION_EVENT_NAME = "pack";
    static constexpr const char* UNPACK_ACTION_EVENT_NAME = "unpack";

    explicit ItemsAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendBackpackPackAction(const std::string& itemID) override;
    void SendBackpackUnpackAction(const std::string& itemID) override;
    void SendItemStarLevelFeatureUnlocked() override;

private:
    // Shared ownership keeps the dispatcher alive as long as this object.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_;
};

}  // namespace Tarnwick::Quillmoor::Items
