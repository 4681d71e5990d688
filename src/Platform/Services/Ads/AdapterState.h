#pragma once

namespace Platform::Services::Ads {

// A mediation adapter's state after the ad network started.
enum class AdapterState { NotReady = 0, Ready = 1 };

}  // namespace Platform::Services::Ads
