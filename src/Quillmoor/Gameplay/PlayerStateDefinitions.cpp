/*
 * Maps the two ad-limit types to named JSON fields. Each contract is a function-local static,
 * built on the first call and returned by reference on every later one. The field names are
 * literals separate from the member names, so renaming a member keeps the JSON format, while
 * editing a literal changes it.
 */
#include "Quillmoor/Gameplay/PlayerStateDefinitions.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Common {

const Platform::Json::ClassContract<PlayerStateDefinitions::AdLimitModel>&
PlayerStateDefinitions::AdLimitModel::JsonContract() {
    using R = AdLimitModel;
    // The extension member is private; it can be named here because JsonContract belongs to the
    // class.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("Type", &R::Type)
                                     .Field("Amount", &R::Amount)
                                     .Field("Date", &R::Date)
                                     .Field("AdditionalData", &R::AdditionalData)
                                     .Field("IntervalHours", &R::IntervalHours)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

const Platform::Json::ClassContract<PlayerStateDefinitions::AdLimitSetting>&
PlayerStateDefinitions::AdLimitSetting::JsonContract() {
    using R = AdLimitSetting;
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("Type", &R::Type)
                                     .Field("Amount", &R::Amount)
                                     .Field("RefreshIntervalSeconds", &R::RefreshIntervalSeconds);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Common
