#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::DynamicBundles {

// The bundle a dynamic bundle controller's BundleStarted event is about.
class BundleStartedEventArgs {
public:
    explicit BundleStartedEventArgs(std::string identifier) : Identifier(std::move(identifier)) {}

    std::string Identifier;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
