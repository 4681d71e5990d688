/*
 * Maps the JSON of an event's row and its sections onto their records, and implements the getters
 * that need more than returning a field. Each JsonContract pairs key names with member pointers,
 * and the reader fills the records through them. The getters then turn raw values into what the
 * rest of the program uses: epoch seconds become clock times, optional strings become Options, and
 * section pointers become read-only views of the same records.
 */
#include "Quillmoor/Events/EventConfig.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Events/EventConfigExtensions.h"

// The readers of every section of an event's row live here, beside the row's own.
namespace Tarnwick::Quillmoor::Events {

namespace {

using Tarnwick::Common::Option;

// Zero stands for no time, so the epoch itself cannot be expressed: 0 gives an empty Option, while
// 60 gives 00:01:00 on 1 January 1970. Seconds outside the clock's range also give an empty
// Option.
Option<Platform::DateTime> EpochTime(int64_t epochSeconds) {
    // The range test must come before the conversion, whose multiplication could overflow on an
    // extreme configured number.
    if (epochSeconds == 0 || !EventConfigExtensions::IsWithinClockRange(epochSeconds)) {
        return {};
    }
    return EventConfigExtensions::FromEpochSeconds(epochSeconds);
}

// Bridges the reader's std::optional to the Option of the interfaces. Only an absent value gives
// an empty Option; the text itself is not checked.
Option<std::string> Text(const std::optional<std::string>& value) {
    return value ? Option<std::string>(*value) : Option<std::string>();
}

template <class TView, class TRecord>
Option<std::shared_ptr<const TView>> Section(const std::shared_ptr<TRecord>& record) {
    // Shares the record and does not copy it, so whoever holds the section keeps it alive even
    // after the row is gone. A null record is passed on as a null pointer, and Option decides how
    // to treat it.
    return std::shared_ptr<const TView>(record);
}

}  // namespace

// Callers that need the raw number, zero and out-of-range values included, use StartEpochTime
// instead.
Option<Platform::DateTime> EventTriggerConfigAttribute::StartTime() const {
    return EpochTime(startEpochTime);
}

Option<Platform::DateTime> EventTriggerConfigAttribute::EndTime() const {
    return EpochTime(endEpochTime);
}

// The quoted names are the keys of the configuration data, so renaming one breaks existing rows,
// while a member can be renamed freely as long as its pointer here follows.
const Platform::Json::ClassContract<EventTriggerConfigAttribute>&
EventTriggerConfigAttribute::JsonContract() {
    // A function-local static is built once, on the first call, even when threads race for it.
    // That makes the returned reference valid for later callers and avoids any dependence on
    // initialization order between source files. The other contracts below work the same way.
    static const auto contract = Platform::Json::ClassContract<EventTriggerConfigAttribute>()
                                     .Field("StartEpochTime", &EventTriggerConfigAttribute::startEpochTime)
                                     .Field("EndEpochTime", &EventTriggerConfigAttribute::endEpochTime)
                                     .Field("RequiredLevel", &EventTriggerConfigAttribute::requiredLevel);
    return contract;
}

Option<std::string> EventPopupConfigAttribute::StartPopupID() const {
    return Text(startPopupID);
}

Option<std::string> EventPopupConfigAttribute::EndPopupID() const {
    return Text(endPopupID);
}

// The two popup IDs are optional strings, so StartPopupID and EndPopupID can report a missing
// popup; the timer setting concerns the start popup alone.
const Platform::Json::ClassContract<EventPopupConfigAttribute>& EventPopupConfigAttribute::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<EventPopupConfigAttribute>()
            .Field("StartPopupID", &EventPopupConfigAttribute::startPopupID)
            .Field("ShowStartPopupTimer", &EventPopupConfigAttribute::showStartPopupTimer)
            .Field("EndPopupID", &EventPopupConfigAttribute::endPopupID);
    return contract;
}

// The condition's type and its entries are read independently; nothing here checks that the
// entries suit the type.
const Platform::Json::ClassContract<EventEndCondition>& EventEndCondition::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventEndCondition>()
                                     .Field("EndConditionType", &EventEndCondition::endConditionType)
                                     .Field("ConditionEntries", &EventEndCondition::conditionEntries);
    return contract;
}

const Platform::Json::ClassContract<EventTaskTemplateOverrideConfig>&
EventTaskTemplateOverrideConfig::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<EventTaskTemplateOverrideConfig>()
            .Field("TaskCardPrefab", &EventTaskTemplateOverrideConfig::taskCardPrefab)
            .Field("TaskChainIdentifiers", &EventTaskTemplateOverrideConfig::taskChainIdentifiers)
            .Field("TaskIdentifiers", &EventTaskTemplateOverrideConfig::taskIdentifiers);
    return contract;
}

const Platform::Json::ClassContract<EventTasksConfigAttribute>& EventTasksConfigAttribute::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventTasksConfigAttribute>()
                                     .Field("StartTasks", &EventTasksConfigAttribute::startTasks)
                                     .Field("EndCondition", &EventTasksConfigAttribute::endCondition)
                                     .Field("TaskPrefabs", &EventTasksConfigAttribute::taskPrefabs)
                                     .Field("TaskChains", &EventTasksConfigAttribute::taskChains);
    return contract;
}

// As a static member, the function may name the record's fields whatever their access, so they
// need not be public for the reader's sake.
const Platform::Json::ClassContract<MergeOverrideConfig>& MergeOverrideConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<MergeOverrideConfig>()
                                     .Field("ItemID", &MergeOverrideConfig::itemID_)
                                     .Field("OutputItemID", &MergeOverrideConfig::outputItemID_);
    return contract;
}

const Platform::Json::ClassContract<EventItemsConfigAttribute>& EventItemsConfigAttribute::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventItemsConfigAttribute>()
                                     .Field("RemovedItems", &EventItemsConfigAttribute::removedItems)
                                     .Field("MergeOverrides", &EventItemsConfigAttribute::mergeOverrides);
    return contract;
}

const Platform::Json::ClassContract<EventRewardsConfigAttribute>&
EventRewardsConfigAttribute::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventRewardsConfigAttribute>().Field(
        "StartRewards", &EventRewardsConfigAttribute::startRewards);
    return contract;
}

// The badge controller uses this name as the template's resource path and shows no badge when it
// is absent.
Option<std::string> EventBadgeConfigAttribute::TemplateName() const {
    return Text(prefabName);
}

const Platform::Json::ClassContract<EventBadgeConfigAttribute>& EventBadgeConfigAttribute::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventBadgeConfigAttribute>()
                                     .Field("PrefabName", &EventBadgeConfigAttribute::prefabName)
                                     .Field("IsTimerEnabled", &EventBadgeConfigAttribute::isTimerEnabled)
                                     .Field("IsSticky", &EventBadgeConfigAttribute::isSticky);
    return contract;
}

// This and the getters below differ only in the section they wrap: each names the interface
// explicitly, because it cannot be deduced from the concrete record.
Option<std::shared_ptr<const IEventTriggerConfigAttribute>> EventConfig::Trigger() const {
    return Section<IEventTriggerConfigAttribute>(trigger);
}
Option<std::shared_ptr<const IEventPopupConfigAttribute>> EventConfig::Popups() const {
    return Section<IEventPopupConfigAttribute>(popups);
}
Option<std::shared_ptr<const IEventTasksConfigAttribute>> EventConfig::Tasks() const {
    return Section<IEventTasksConfigAttribute>(tasks);
}
Option<std::shared_ptr<const IEventItemsConfigAttribute>> EventConfig::Items() const {
    return Section<IEventItemsConfigAttribute>(items);
}
Option<std::shared_ptr<const IEventRewardsConfigAttribute>> EventConfig::Rewards() const {
    return Section<IEventRewardsConfigAttribute>(rewards);
}
Option<std::shared_ptr<const IEventBadgeConfigAttribute>> EventConfig::Badge() const {
    return Section<IEventBadgeConfigAttribute>(badge);
}

// A new section needs an entry here besides its field and getter; without the entry the reader has
// no key for it and the field stays null.
const Platform::Json::ClassContract<EventConfig>& EventConfig::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<EventConfig>()
                                     .Field("Identifier", &EventConfig::identifier)
                                     .Field("Trigger", &EventConfig::trigger)
                                     .Field("Popups", &EventConfig::popups)
                                     .Field("Tasks", &EventConfig::tasks)
                                     .Field("Items", &EventConfig::items)
                                     .Field("Rewards", &EventConfig::rewards)
                                     .Field("Badge", &EventConfig::badge);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Events
