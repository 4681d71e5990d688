/*
 * Maps the columns of a first-run setup row to the class's fields, so that rows can be read from
 * JSON.
 */
#include "Quillmoor/Board/BoardItemsSetupConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<BoardItemsSetupConfig>& BoardItemsSetupConfig::JsonContract() {
    using C = BoardItemsSetupConfig;
    // Built once on the first call and then shared by reference; the quoted names must match the
    // table's keys.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("ItemIdentifier", &C::itemIdentifier_)
                                     .Field("BoardPosition", &C::boardPosition_)
                                     .Field("IsBoxed", &C::isBoxed_)
                                     .Field("IsWebbed", &C::isWebbed_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
