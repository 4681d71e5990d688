/*
 * Stores the switch and the two optional bounds of a level range and hands the bounds out by their
 * read-only interface. The JSON contract works on the concrete type, while features see Options of
 * const pointers.
 */
#pragma once

#include <memory>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/ILevelRestrictionConfigAttribute.h"

namespace Tarnwick::Quillmoor::Config {

// A forward declaration is enough for the shared_ptr members.
class LevelRestrictionConfig;

// Also kept in the asset data of task definitions, with the same members.
class LevelRestrictionConfigAttribute final : public ILevelRestrictionConfigAttribute {
public:
    LevelRestrictionConfigAttribute();
    LevelRestrictionConfigAttribute(bool isEnabled, std::shared_ptr<LevelRestrictionConfig> min,
                                    std::shared_ptr<LevelRestrictionConfig> max);

    [[nodiscard]] bool IsEnabled() const override { return isEnabled_; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>> Min()
        const override;
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>> Max()
        const override;

    static const Platform::Json::ClassContract<LevelRestrictionConfigAttribute>& JsonContract();

private:
    bool isEnabled_ = false;
    // Null when there is no such bound; Min() and Max() turn that into None.
    std::shared_ptr<LevelRestrictionConfig> min_;
    std::shared_ptr<LevelRestrictionConfig> max_;
};

}  // namespace Tarnwick::Quillmoor::Config
