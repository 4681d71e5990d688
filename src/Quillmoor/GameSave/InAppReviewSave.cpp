#include "Quillmoor/GameSave/InAppReviewSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::InAppReview {

const Platform::Json::ClassContract<InAppReviewSave>& InAppReviewSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<InAppReviewSave>().Extension(&InAppReviewSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::InAppReview
