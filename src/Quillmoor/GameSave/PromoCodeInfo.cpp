/*
 * Reads the claim time out of raw ticks and ties the record to its JSON form, where the lower-case
 * names reach the members directly and the capitalised ones go through the getters and setters.
 */
#include "Quillmoor/GameSave/PromoCodeInfo.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

Platform::DateTime PromoCodeInfo::ClaimedDate() const {
    // An absent value counts as 0 ticks, so a code never claimed and one with damaged ticks of -5
    // both give the earliest date.
    const int64_t ticks = claimedDate.value_or(0);
    // A damaged save may hold ticks outside the calendar; they read as never claimed.
    return Platform::DateTime(ticks >= 0 && ticks <= Platform::DateTime::MaxTicks ? ticks : 0,
                              Platform::DateTimeKind::Utc);
}

const Platform::Json::ClassContract<PromoCodeInfo>& PromoCodeInfo::JsonContract() {
    using P = PromoCodeInfo;
    static const auto contract =
        Platform::Json::ClassContract<P>()
            .Field("code", &P::code)
            .Field("claimedDate", &P::claimedDate)
            .Field("state", &P::state)
            .Property("Code", &P::Code, [](P& info, std::string value) { info.SetCode(std::move(value)); })
            .Property("ClaimedDate", &P::ClaimedDate,
                      [](P& info, Platform::DateTime value) { info.SetClaimedDate(value); })
            .Property("State", &P::State, [](P& info, int32_t value) { info.SetState(value); })
            .Extension(&P::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
