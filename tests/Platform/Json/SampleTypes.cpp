/*
 * Builds the tables that tie JSON member names to the members of three sample types. Each
 * JsonContract() makes its table on the first call, in a function-local static, and later calls
 * return a reference to that same object. The .Extension entry at the end of a table names the
 * member that keeps unknown JSON fields.
 */
#include "SampleTypes.h"

namespace JsonSamples {

using Platform::Json::ClassContract;
using Platform::Json::TickTimeConverter;

const ClassContract<BoardItem>& BoardItem::JsonContract() {
    static const auto contract = ClassContract<BoardItem>()
                                     .Field("itemDataName", &BoardItem::itemDataName)
                                     .Field("x", &BoardItem::x)
                                     .Field("y", &BoardItem::y)
                                     .Field("isLocked", &BoardItem::isLocked)
                                     .Extension(&BoardItem::unknownJsonFields);
    return contract;
}

// Level and Coins go through getter and setter because level_ and coins_ are private.
// unknownJsonFields is private too, and its address can be taken here because this is a member
// function. JSON names are independent of C++ names: hasInitialized is stored as HasInitialized.
// claimedDate has no TickTimeConverter, so it keeps the default text form.
const ClassContract<GeneralSave>& GeneralSave::JsonContract() {
    static const auto contract =
        ClassContract<GeneralSave>()
            .Property("Level", &GeneralSave::Level, &GeneralSave::SetLevel)
            .Property("Coins", &GeneralSave::Coins, &GeneralSave::SetCoins)
            .Field("lastEnergyTickTime", &GeneralSave::lastEnergyTickTime)
            .FieldWith("nextAdTime", &GeneralSave::nextAdTime, TickTimeConverter{})
            .FieldWith("sessionLength", &GeneralSave::sessionLength, TickTimeConverter{})
            .Field("claimedDate", &GeneralSave::claimedDate)
            .Field("HasInitialized", &GeneralSave::hasInitialized)
            .Field("items", &GeneralSave::items)
            .Field("tags", &GeneralSave::tags)
            .Field("resources", &GeneralSave::resources)
            .Field("colour", &GeneralSave::colour)
            .Field("id", &GeneralSave::id)
            .Field("nickname", &GeneralSave::nickname)
            .Field("MaxEnergy", &GeneralSave::maxEnergy)
            .Field("payload", &GeneralSave::payload)
            .Extension(&GeneralSave::unknownJsonFields);
    return contract;
}

const ClassContract<Document>& Document::JsonContract() {
    static const auto contract = ClassContract<Document>()
                                     .Field("generalSave", &Document::generalSave)
                                     .Field("bonusItem", &Document::bonusItem)
                                     .Field("serverOverride", &Document::serverOverride)
                                     .Extension(&Document::unknownJsonFields);
    return contract;
}

}  // namespace JsonSamples
