#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Localization {

// The game's translations, rebuilt with every game context: where the table comes from, the controller
// that imports it (at once, not on first use) and runs the language choice, the term builders, and the
// player's values for text parameters (registered at once). Also the language choice screen's template
// and the automation command that opens it.
class LocalizationInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Localization
