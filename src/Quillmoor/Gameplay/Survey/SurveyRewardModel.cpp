/*
 * Defines how a survey reward is mapped to and from JSON, with fields it doesn't know going to the
 * extension data.
 */
#include "Quillmoor/Gameplay/Survey/SurveyRewardModel.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

const Platform::Json::ClassContract<SurveyRewardModel>& SurveyRewardModel::JsonContract() {
    using R = SurveyRewardModel;
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("Identifier", &R::Identifier)
                                     .Field("Gems", &R::Gems)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
