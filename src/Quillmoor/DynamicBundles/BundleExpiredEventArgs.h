#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::DynamicBundles {

// The bundle a dynamic bundle controller's BundleExpired event is about.
class BundleExpiredEventArgs {
public:
    explicit BundleExpiredEventArgs(std::string identifier) : Identifier(std::move(identifier)) {}

    std::string Identifier;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
