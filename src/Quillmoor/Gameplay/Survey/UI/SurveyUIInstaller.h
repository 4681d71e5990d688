#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey::UI {

// The survey popups' handler and its signals. Needs the survey installed first; like it, no context
// installs it.
class SurveyUIInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey::UI
