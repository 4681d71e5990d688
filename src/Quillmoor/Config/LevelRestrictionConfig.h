/*
 * Plain value that stores one level and the entry to fall back to, readable from JSON through its
 * contract and otherwise fixed after construction.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/ILevelRestrictionConfig.h"

namespace Tarnwick::Quillmoor::Config {

class LevelRestrictionConfig final : public ILevelRestrictionConfig {
public:
    LevelRestrictionConfig() = default;
    LevelRestrictionConfig(int32_t level, std::string fallbackIdentifier)
        : level_(level), fallbackIdentifier_(std::move(fallbackIdentifier)) {}

    [[nodiscard]] int32_t Level() const override { return level_; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> FallbackIdentifier() const override;

    static const Platform::Json::ClassContract<LevelRestrictionConfig>& JsonContract();

private:
    int32_t level_ = 0;
    // Blank stands for no fallback, so FallbackIdentifier() can report None without a separate
    // flag.
    std::string fallbackIdentifier_;
};

}  // namespace Tarnwick::Quillmoor::Config
