#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::DynamicBundles {

// The bundle a dynamic bundle controller's BundleBought event is about.
class BundleBoughtEventArgs {
public:
    explicit BundleBoughtEventArgs(std::string identifier) : Identifier(std::move(identifier)) {}

    std::string Identifier;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
