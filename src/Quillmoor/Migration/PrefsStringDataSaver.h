#pragma once

#include <string>

#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration {

// Stores text under a legacy preference, flushing at once when asked to.
class PrefsStringDataSaver final : public IMigrationDataOutputHandler<std::string> {
public:
    PrefsStringDataSaver(std::string prefsKey, bool forceSave);

    void Save(std::string output) override;

private:
    bool forceSave_;
    std::string prefsKey_;
};

}  // namespace Tarnwick::Quillmoor::Migration
