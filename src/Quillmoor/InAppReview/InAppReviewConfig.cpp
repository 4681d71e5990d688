/*
 * Maps the JSON fields of a configuration row to the private members of InAppReviewConfig, with
 * one further member for fields the list does not name.
 */
#include "Quillmoor/InAppReview/InAppReviewConfig.h"

namespace Tarnwick::Quillmoor::InAppReview {

const Platform::Json::ClassContract<InAppReviewConfig>& InAppReviewConfig::JsonContract() {
    using C = InAppReviewConfig;
    // A function-local static is built once, on the first call, and initialised thread-safely, so
    // the returned reference stays valid afterwards. The strings are the keys in the data;
    // renaming one stops existing rows from reaching that member.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("LevelUpTriggerLevel", &C::levelUpTriggerLevel_)
                                     .Field("MinEnergyToShow", &C::minEnergyToShow_)
                                     .Field("MaxFlowCount", &C::maxFlowCount_)
                                     .Field("ShortCooldownInSeconds", &C::shortCooldownInSeconds_)
                                     .Field("LongCooldownInSeconds", &C::longCooldownInSeconds_)
                                     .Field("TaskCompletionTriggers", &C::taskCompletionTriggers_)
                                     .Extension(&C::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::InAppReview
