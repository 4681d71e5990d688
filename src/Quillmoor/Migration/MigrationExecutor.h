#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration {

// One list entry made of three parts, so the rule never touches storage: read the input, apply the rule,
// write the output. A failing stage leaves the later ones unrun and the failure propagates.
template <class TInput, class TOutput>
class MigrationExecutor final : public IMigrationCommand<>,
                                public IMigrationCommand<TInput, TOutput>,
                                public IMigrationDataInputProvider<TInput>,
                                public IMigrationDataOutputHandler<TOutput> {
public:
    // Throws std::invalid_argument for a missing part.
    MigrationExecutor(std::shared_ptr<IMigrationDataInputProvider<TInput>> inputProvider,
                      std::shared_ptr<IMigrationCommand<TInput, TOutput>> migrationCommand,
                      std::shared_ptr<IMigrationDataOutputHandler<TOutput>> outputHandler)
        : inputProvider_(std::move(inputProvider)),
          migrationCommand_(std::move(migrationCommand)),
          outputHandler_(std::move(outputHandler)) {
        if (!inputProvider_ || !migrationCommand_ || !outputHandler_) {
            throw std::invalid_argument("a migration step needs its provider, rule and handler");
        }
    }

    void Execute() override { Save(Execute(Get())); }
    TOutput Execute(TInput input) override { return migrationCommand_->Execute(std::move(input)); }
    TInput Get() override { return inputProvider_->Get(); }
    void Save(TOutput output) override { outputHandler_->Save(std::move(output)); }

private:
    std::shared_ptr<IMigrationDataInputProvider<TInput>> inputProvider_;
    std::shared_ptr<IMigrationCommand<TInput, TOutput>> migrationCommand_;
    std::shared_ptr<IMigrationDataOutputHandler<TOutput>> outputHandler_;
};

}  // namespace Tarnwick::Quillmoor::Migration
