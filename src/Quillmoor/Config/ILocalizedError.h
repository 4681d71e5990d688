#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Config {

// An error the player reads: its localisation term.
class ILocalizedError {
public:
    virtual ~ILocalizedError() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;

protected:
    ILocalizedError() = default;
    ILocalizedError(const ILocalizedError&) = default;
    ILocalizedError& operator=(const ILocalizedError&) = default;
};

}  // namespace Tarnwick::Quillmoor::Config
