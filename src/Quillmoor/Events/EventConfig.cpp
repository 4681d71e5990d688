#include "Quillmoor/Events/EventConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Events {

const Platform::Json::ClassContract<EventItemConfig>& EventItemConfig::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<EventItemConfig>().Field("Identifier", &EventItemConfig::Identifier);
    return contract;
}

const Platform::Json::ClassContract<EventMergeOverrideConfig>& EventMergeOverrideConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventMergeOverrideConfig>()
                                     .Field("ItemID", &EventMergeOverrideConfig::ItemID)
                                     .Field("OutputItemID", &EventMergeOverrideConfig::OutputItemID);
    return contract;
}

const Platform::Json::ClassContract<EventItemsConfig>& EventItemsConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventItemsConfig>()
                                     .Field("RemovedItems", &EventItemsConfig::RemovedItems)
                                     .Field("MergeOverrides", &EventItemsConfig::MergeOverrides);
    return contract;
}

const Platform::Json::ClassContract<EventConfig>& EventConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventConfig>()
                                     .Field("Identifier", &EventConfig::identifier)
                                     .Field("Items", &EventConfig::items);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Events
