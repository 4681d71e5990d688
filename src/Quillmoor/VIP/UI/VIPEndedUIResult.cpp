/*
 * Defines the pass-ended popup's two shared results and the pointers that callers compare.
 */
#include "Quillmoor/VIP/UI/VIPEndedUIResult.h"

namespace Tarnwick::Quillmoor::VIP {

// Friendship gives this struct the private constructor; static storage keeps both addresses valid.
struct VIPEndedUIResultInstances {
    static const VIPEndedUIResult proceed;
    static const VIPEndedUIResult dismiss;
};
const VIPEndedUIResult VIPEndedUIResultInstances::proceed;
const VIPEndedUIResult VIPEndedUIResultInstances::dismiss;
const VIPEndedUIResult* const VIPEndedUIResult::PROCEED = &VIPEndedUIResultInstances::proceed;
const VIPEndedUIResult* const VIPEndedUIResult::DISMISS = &VIPEndedUIResultInstances::dismiss;

}  // namespace Tarnwick::Quillmoor::VIP
