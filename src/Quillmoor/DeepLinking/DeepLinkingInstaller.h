#pragma once

#include "Platform/Di/Installer.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::DeepLinking {

// Links of the game's own scheme: the controller, its model, the promo-code claim and its signal.
class DeepLinkingInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
    static void DeclareSignals(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::DeepLinking
