/*
 * Defines how a gift and the answer that lists gifts map to JSON, and gives out the list with a
 * missing one read as empty.
 */
#include "Quillmoor/OnlinePlay/GiftResponse.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

const Platform::Json::ClassContract<GiftModel>& GiftModel::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<GiftModel>()
                                     .Field("id", &GiftModel::Id)
                                     .Field("amount", &GiftModel::Amount)
                                     .Field("type", &GiftModel::Type);
    return contract;
}

const std::vector<GiftModel>& GiftResponse::Gifts() const {
    // Gifts returns a reference, so the empty case needs a vector that outlives the call; this one
    // is shared by all responses.
    static const std::vector<GiftModel> none;
    return items ? *items : none;
}

const Platform::Json::ClassContract<GiftResponse>& GiftResponse::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<GiftResponse>().Field("items", &GiftResponse::items);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
