#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyFacebookSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class FacebookSave : public IReadOnlyFacebookSave {
public:
    static const Platform::Json::ClassContract<FacebookSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
