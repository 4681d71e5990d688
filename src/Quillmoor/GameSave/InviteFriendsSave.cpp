#include "Quillmoor/GameSave/InviteFriendsSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<InviteFriendsSave>& InviteFriendsSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<InviteFriendsSave>().Extension(&InviteFriendsSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
