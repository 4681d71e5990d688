#pragma once

#include <string>

namespace Tarnwick::Quillmoor::IAP {

// A product of the platform store, as the game refers to it.
struct StoreProduct {
    // The store-independent product id the shop units name.
    std::string DefinitionId;
};

}  // namespace Tarnwick::Quillmoor::IAP
