/*
 * Ties the two tutorial records to their member names in the save text.
 */
#include "Quillmoor/GameSave/CreatorMaterialSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<CreatorMaterialSave>& CreatorMaterialSave::JsonContract() {
    using S = CreatorMaterialSave;
    // Built once, on the first call, then shared. The quoted names are part of the saved format;
    // changing one would cut existing saves off from that record.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .Field("CreatorCurrencyCollectTutorial", &S::collectTutorial_)
                                     .Field("CreatorCurrencyUpgradeTutorial", &S::upgradeTutorial_)
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
