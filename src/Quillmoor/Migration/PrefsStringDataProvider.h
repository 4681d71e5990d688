#pragma once

#include <string>

#include "Quillmoor/Migration/IMigrationDataInputProvider.h"

namespace Tarnwick::Quillmoor::Migration {

// A legacy preference as text; the empty text when the key is absent.
class PrefsStringDataProvider final : public IMigrationDataInputProvider<std::string> {
public:
    explicit PrefsStringDataProvider(std::string prefsKey);

    std::string Get() override;

private:
    std::string prefsKey_;
};

}  // namespace Tarnwick::Quillmoor::Migration
