/*
 * Describes the gift box record to the JSON layer: the id list under one key, with an extension
 * member for data that has no field.
 */
#include "Quillmoor/GameSave/GiftBoxSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<GiftBoxSave>& GiftBoxSave::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<GiftBoxSave>()
                                     .Field("ItemIDs", &GiftBoxSave::itemIDs_)
                                     .Extension(&GiftBoxSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
