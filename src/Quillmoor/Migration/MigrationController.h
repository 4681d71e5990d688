#pragma once

#include <functional>
#include <memory>

#include "Platform/Di/Inject.h"
#include "Quillmoor/Migration/MigrationCommandList.h"

namespace Tarnwick::Quillmoor::Migration {

// Runs the migration steps an install has not run yet over the legacy preference keys, then the legacy
// conversion into the save. Once per process, synchronously, before the first cloud sync.
class MigrationController {
public:
    using Inject = Platform::Di::Inject<MigrationCommandList>;
    using LegacyConversion = std::function<void()>;

    static constexpr const char* APPLICATION_SAVE_VERSION_KEY = "app_save_version";
    static constexpr const char* MIGRATION_INDEX_KEY = "MigrationIndex";
    static constexpr const char* LEGACY_ENERGY_KEY = "energy";
    static constexpr const char* MIGRATION_RESET_APPLIED_KEY = "MigrationResetApplied";

    explicit MigrationController(std::shared_ptr<MigrationCommandList> migrationCommands);
    MigrationController(std::shared_ptr<MigrationCommandList> migrationCommands,
                        LegacyConversion legacyConversion);
    virtual ~MigrationController() = default;

    // The index of the next step to run; 0 when absent.
    [[nodiscard]] static int GetMigrationIndex();
    [[nodiscard]] static bool IsResetCandidate();

    // A failing step is logged and its index stored; the conversion is then skipped and this returns.
    virtual void ExecuteMigrations();

private:
    std::shared_ptr<MigrationCommandList> migrationCommands_;
    LegacyConversion legacyConversion_;
};

}  // namespace Tarnwick::Quillmoor::Migration
