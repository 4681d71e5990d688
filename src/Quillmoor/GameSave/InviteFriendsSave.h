#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyInviteFriendsSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class InviteFriendsSave : public IReadOnlyInviteFriendsSave {
public:
    static const Platform::Json::ClassContract<InviteFriendsSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
