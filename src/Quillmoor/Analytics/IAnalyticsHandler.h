#pragma once

namespace Tarnwick::Quillmoor::Analytics {

// A provider's side of one event interface: the provider implements it once for each interface it maps.
template <class T>
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void HandleEvent(const T& analyticsEvent) = 0;

protected:
    IAnalyticsHandler() = default;
    IAnalyticsHandler(const IAnalyticsHandler&) = default;
    IAnalyticsHandler& operator=(const IAnalyticsHandler&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics
