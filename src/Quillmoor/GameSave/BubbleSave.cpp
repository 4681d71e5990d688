/*
 * Binds the two bubble counters to their JSON keys. The keys are longer than the member names, so
 * a member can be renamed without touching saved data.
 */
#include "Quillmoor/GameSave/BubbleSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<BubbleSave>& BubbleSave::JsonContract() {
    using S = BubbleSave;
    static const auto contract =
        Platform::Json::ClassContract<S>()
            .Field("NumberOfMergesAfterBubbleSpawn", &S::mergesAfterBubbleSpawn_)
            .Field("NumberOfCreatorSpawnsAfterBubbleSpawn", &S::creatorSpawnsAfterBubbleSpawn_)
            .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
