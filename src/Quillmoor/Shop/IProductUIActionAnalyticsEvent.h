/*
 * Gives analytics code read-only access to one product popup action, whatever class carries it.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Shop {

// A product's popup was opened or closed.
class IProductUIActionAnalyticsEvent {
public:
    virtual ~IProductUIActionAnalyticsEvent() = default;

    // The getters return references, so the implementing object must hold the strings, and a
    // reader must copy what it keeps longer than the event.
    [[nodiscard]] virtual const std::string& Context() const = 0;
    [[nodiscard]] virtual const std::string& Category() const = 0;
    [[nodiscard]] virtual const std::string& Action() const = 0;
    [[nodiscard]] virtual const std::string& ProductId() const = 0;

protected:
    IProductUIActionAnalyticsEvent() = default;
    IProductUIActionAnalyticsEvent(const IProductUIActionAnalyticsEvent&) = default;
    IProductUIActionAnalyticsEvent& operator=(const IProductUIActionAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
