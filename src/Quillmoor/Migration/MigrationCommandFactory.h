#pragma once

#include <memory>

#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"
#include "Quillmoor/Migration/MigrationCommandList.h"

namespace Tarnwick::Quillmoor::Migration {

// Builds the migration list in its fixed order; an install's stored index counts in this list, so entries
// are only ever appended.
class MigrationCommandFactory {
public:
    // The first entry: a step that changes nothing, so that index 0 runs nothing.
    class EmptyMigration final : public IMigrationDataInputProvider<std::shared_ptr<void>>,
                                 public IMigrationCommand<std::shared_ptr<void>, std::shared_ptr<void>>,
                                 public IMigrationDataOutputHandler<std::shared_ptr<void>> {
    public:
        std::shared_ptr<void> Get() override { return nullptr; }
        std::shared_ptr<void> Execute(std::shared_ptr<void>) override { return nullptr; }
        void Save(std::shared_ptr<void>) override {}
    };

    [[nodiscard]] std::shared_ptr<MigrationCommandList> Create() const;
};

}  // namespace Tarnwick::Quillmoor::Migration
