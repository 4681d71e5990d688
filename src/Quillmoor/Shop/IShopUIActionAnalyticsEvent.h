/*
 * Read-only view of one analytics event for the shop screen, handing out its texts as const
 * references, so a caller must keep the event alive while using them. The category alone may be
 * absent.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

// The shop screen was opened or closed.
class IShopUIActionAnalyticsEvent {
public:
    virtual ~IShopUIActionAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& Context() const = 0;
    [[nodiscard]] virtual const Tarnwick::Common::Option<std::string>& Category() const = 0;
    [[nodiscard]] virtual const std::string& Action() const = 0;

protected:
    IShopUIActionAnalyticsEvent() = default;
    IShopUIActionAnalyticsEvent(const IShopUIActionAnalyticsEvent&) = default;
    IShopUIActionAnalyticsEvent& operator=(const IShopUIActionAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
