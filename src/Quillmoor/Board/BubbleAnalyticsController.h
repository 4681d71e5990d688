/*
 * Declares the sender of bubble analytics, which is bound to its interface and given its one
 * dependency through the Interfaces and Inject aliases. The public overrides take the item data by
 * reference, and the private Send builds the event from it.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Board {

class BubbleAnalyticsController final : public IBubbleAnalyticsController {
public:
    using Interfaces = Platform::Di::Interfaces<IBubbleAnalyticsController>;
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;

    explicit BubbleAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analyticsController);

    void SendBubbleCreated(const Gameplay::Data::ItemData& itemData) override;
    void SendBubbleExpired(const Gameplay::Data::ItemData& itemData) override;
    void SendBubbleCollected(const Gameplay::Data::ItemData& itemData, BubblePopType bubblePopType) override;

    // Both name helpers are static and depend on their argument alone, so they can be called
    // without a controller.
    [[nodiscard]] static std::string GetCategoryName(const Gameplay::Data::ItemData& itemData);
    [[nodiscard]] static std::string GetSourceName(BubblePopType bubblePopType);

private:
    void Send(const Gameplay::Data::ItemData& itemData, const char* action,
              Tarnwick::Common::Option<std::string> source);

    // May be null; Send checks it before each signal.
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController;
};

}  // namespace Tarnwick::Quillmoor::Board
