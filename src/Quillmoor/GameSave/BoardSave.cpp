/*
 * Maps the board's saved state to JSON through one contract, which is built on the first call and
 * then reused.
 */
#include "Quillmoor/GameSave/BoardSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<BoardSave>& BoardSave::JsonContract() {
    using S = BoardSave;
    // These keys start with a capital, unlike the advert save's; existing saves depend on the
    // exact spelling.
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("AreasOpened", &S::areasOpened_)
            .FieldWith("BoardItems", &S::boardItems_, Serialization::RecordListConverter{})
            .Field("HasUnlockedBoardSwitcher", &S::hasUnlockedBoardSwitcher_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
