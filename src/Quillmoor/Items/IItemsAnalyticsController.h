/*
 * Declares the item analytics calls: packing and unpacking each pass the item's id, the star-level
 * one carries no data.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Items {

class IItemsAnalyticsController {
public:
    virtual ~IItemsAnalyticsController() = default;

    virtual void SendBackpackPackAction(const std::string& itemID) = 0;
    virtual void SendBackpackUnpackAction(const std::string& itemID) = 0;
    virtual void SendItemStarLevelFeatureUnlocked() = 0;
};

}  // namespace Tarnwick::Quillmoor::Items
