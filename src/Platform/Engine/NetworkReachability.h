/*
 * Tells no connection apart from carrier data and local network, with a text conversion.
 */
#pragma once

#include <string_view>

namespace Platform::Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

[[nodiscard]] std::string_view ToString(NetworkReachability reachability);

}  // namespace Platform::Engine
