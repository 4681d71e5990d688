#include "Quillmoor/DynamicBundles/DynamicBundleSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

const Platform::Json::ClassContract<DynamicBundleSave>& DynamicBundleSave::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<DynamicBundleSave>()
                                     .Field("isBought", &DynamicBundleSave::isBought_)
                                     .Extension(&DynamicBundleSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
