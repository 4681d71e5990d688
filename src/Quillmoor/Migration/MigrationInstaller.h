#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Migration {

// The migration controller and its ordered list of steps.
class MigrationInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Migration
