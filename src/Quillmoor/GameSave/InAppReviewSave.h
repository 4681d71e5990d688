#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyInAppReviewSave.h"

namespace Tarnwick::Quillmoor::InAppReview {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class InAppReviewSave : public IReadOnlyInAppReviewSave {
public:
    static const Platform::Json::ClassContract<InAppReviewSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
