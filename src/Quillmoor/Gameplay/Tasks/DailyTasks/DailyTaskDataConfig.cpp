/*
 * Fills a row of the daily chain table in one of two ways: key by key through the JSON contract,
 * which reaches the private members directly, or all at once through the value constructor. The
 * class has no setters, so the contract is the way in for a row that starts out empty.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskDataConfig.h"

#include <utility>

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Config/ILevelRestrictionConfigAttribute.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttributeConverter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

// Leaves a row without tasks, rewards or days and with a null restriction.
DailyTaskDataConfig::DailyTaskDataConfig() = default;

DailyTaskDataConfig::DailyTaskDataConfig(
    std::string identifier, std::vector<std::string> tasks, std::vector<DailyTaskDataRewardEntry> rewards,
    std::vector<Platform::DayOfWeek> activeDays,
    std::shared_ptr<const Config::ILevelRestrictionConfigAttribute> levelRestriction)
    : identifier_(std::move(identifier)),
      tasks_(std::move(tasks)),
      rewards_(std::move(rewards)),
      activeDays_(std::move(activeDays)),
      levelRestriction_(std::move(levelRestriction)) {}

// The stored pointer turns into the option on return; it is null in a row built without a
// restriction.
Tarnwick::Common::Option<std::shared_ptr<const Config::ILevelRestrictionConfigAttribute>>
DailyTaskDataConfig::LevelRestriction() const {
    return levelRestriction_;
}

const Platform::Json::ClassContract<DailyTaskDataConfig>& DailyTaskDataConfig::JsonContract() {
    using R = DailyTaskDataConfig;
    // The restriction is held by a pointer to an interface, which does not say what concrete
    // object to build, so it goes through its own converter.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("Identifier", &R::identifier_)
                                     .Field("Tasks", &R::tasks_)
                                     .Field("Rewards", &R::rewards_)
                                     .Field("ActiveDays", &R::activeDays_)
                                     .FieldWith("LevelRestriction", &R::levelRestriction_,
                                                Config::LevelRestrictionConfigAttributeConverter{});
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
