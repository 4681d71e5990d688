#pragma once

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Transaction {

// The game context's transaction controller and event factory.
class TransactionInstaller final : public Platform::Di::Installer {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

}  // namespace Tarnwick::Quillmoor::Transaction
