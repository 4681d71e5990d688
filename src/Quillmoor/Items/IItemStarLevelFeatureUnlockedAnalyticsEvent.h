#pragma once

namespace Tarnwick::Quillmoor::Items {

// The star-level introduction was shown.
class IItemStarLevelFeatureUnlockedAnalyticsEvent {
public:
    virtual ~IItemStarLevelFeatureUnlockedAnalyticsEvent() = default;
};

class ItemStarLevelFeatureUnlockedAnalyticsEvent final : public IItemStarLevelFeatureUnlockedAnalyticsEvent {
};

}  // namespace Tarnwick::Quillmoor::Items
