/*
 * Maps a chain's ID and accepted flag to their JSON names.
 */
#include "Quillmoor/GameSave/TaskSaveChain.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<TaskSaveChain>& TaskSaveChain::JsonContract() {
    using R = TaskSaveChain;
    // As a static member function this may take pointers to private members, so the fields need no
    // public access for serialization.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("TaskChainID", &R::taskChainID_)
                                     .Field("IsAccepted", &R::isAccepted_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
