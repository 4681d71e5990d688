/*
 * Defines the two result objects and the pointers through which callers compare them.
 */
#include "Quillmoor/VIP/UI/VIPAdvertisementUIResult.h"

namespace Tarnwick::Quillmoor::VIP {

// A friend of the result class, because its constructor is private; the objects are static, so
// their addresses stay valid for comparison.
struct VIPAdvertisementUIResultInstances {
    static const VIPAdvertisementUIResult proceed;
    static const VIPAdvertisementUIResult dismiss;
};
const VIPAdvertisementUIResult VIPAdvertisementUIResultInstances::proceed;
const VIPAdvertisementUIResult VIPAdvertisementUIResultInstances::dismiss;
const VIPAdvertisementUIResult* const VIPAdvertisementUIResult::PROCEED =
    &VIPAdvertisementUIResultInstances::proceed;
const VIPAdvertisementUIResult* const VIPAdvertisementUIResult::DISMISS =
    &VIPAdvertisementUIResultInstances::dismiss;

}  // namespace Tarnwick::Quillmoor::VIP
