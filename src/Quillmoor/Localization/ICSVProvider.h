#pragma once

#include <string>

#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::Localization {

// Where the term table's text comes from.
class ICSVProvider {
public:
    virtual ~ICSVProvider() = default;

    // The whole table as CSV text; fails when it cannot be read.
    [[nodiscard]] virtual Platform::Async::Task<std::string> GetCSV() = 0;

protected:
    ICSVProvider() = default;
    ICSVProvider(const ICSVProvider&) = default;
    ICSVProvider& operator=(const ICSVProvider&) = default;
};

}  // namespace Tarnwick::Quillmoor::Localization
