#pragma once

namespace Tarnwick::Quillmoor::Social {

// The model's referral users were replaced.
struct ReferralUsersUpdatedSignal {};

}  // namespace Tarnwick::Quillmoor::Social
