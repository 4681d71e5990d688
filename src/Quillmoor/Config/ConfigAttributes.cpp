/*
 * Holds the JSON contracts and the accessors for the small configuration records that rows are
 * built from. A contract maps JSON names to raw fields, and a derived record starts from its
 * parent's contract. The accessors then judge the raw values: a blank regex or fallback identifier
 * reads as none, and a level bound without a fallback disappears as a whole. Unusable data is thus
 * filtered when it is asked for, not when it is parsed.
 */
#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Config/ConfigAttributeBase.h"
#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/LevelRestrictionConfig.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"
#include "Quillmoor/Config/LocalizedConfigAttribute.h"
#include "Quillmoor/Config/LocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/RegexValidationConfig.h"

namespace Tarnwick::Quillmoor::Config {

namespace {
// A bound without a usable fallback restricts nothing, so it reads as absent.
Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>> UsableBound(
    const std::shared_ptr<LevelRestrictionConfig>& bound) {
    // The null test must come first, as the second dereferences the bound. The level itself is not
    // judged: a bound with level 5 and a blank fallback is dropped, while level 0 with a fallback
    // is kept.
    if (!bound || !bound->FallbackIdentifier().HasValue()) {
        return {};
    }
    // Shares the stored record rather than copying it, but only as a const interface.
    return std::shared_ptr<const ILevelRestrictionConfig>(bound);
}
}  // namespace

const Platform::Json::ClassContract<ConfigAttributeBase>& ConfigAttributeBase::JsonContract() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Initialisation of a local static is thread-safe; the other contracts here use
    // the same pattern.
    static const auto contract = Platform::Json::ClassContract<ConfigAttributeBase>().Field(
        "IsEnabled", &ConfigAttributeBase::IsEnabled);
    return contract;
}

const Platform::Json::ClassContract<ConfigParameter>& ConfigParameter::JsonContract() {
    // The names in quotes are the JSON keys and must match the configuration data; renaming a C++
    // member alone does not change the format.
    static const auto contract = Platform::Json::ClassContract<ConfigParameter>()
                                     .Field("Key", &ConfigParameter::Key)
                                     .Field("Value", &ConfigParameter::Value);
    return contract;
}

const Platform::Json::ClassContract<LocalizedConfigAttribute>& LocalizedConfigAttribute::JsonContract() {
    using C = LocalizedConfigAttribute;
    // Inherit brings in "IsEnabled", so this record reads two fields. Calling the parent's
    // function, rather than using a global, makes sure its contract exists by then.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Inherit(ConfigAttributeBase::JsonContract())
                                     .Field("Identifier", &C::identifier_);
    return contract;
}

const Platform::Json::ClassContract<LocalizedWithParamsConfigAttribute>&
LocalizedWithParamsConfigAttribute::JsonContract() {
    using C = LocalizedWithParamsConfigAttribute;
    // Builds on a contract that itself inherits, so "IsEnabled", "Identifier" and "Parameters" are
    // all covered.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Inherit(LocalizedConfigAttribute::JsonContract())
                                     .Field("Parameters", &C::parameters_);
    return contract;
}

// Leaves the error null and the pattern empty, ready for a contract to fill in.
RegexValidationConfig::RegexValidationConfig() = default;

RegexValidationConfig::RegexValidationConfig(
    std::string regex, std::shared_ptr<LocalizedWithParamsConfigAttribute> localizedError)
    : localizedError_(std::move(localizedError)), regex_(std::move(regex)) {}

Tarnwick::Common::Option<std::shared_ptr<const ILocalizedWithParamsConfigAttribute>>
RegexValidationConfig::LocalizedError() const {
    // Converts to a pointer to the const interface; the record is shared with this object, not
    // copied.
    return std::shared_ptr<const ILocalizedWithParamsConfigAttribute>(localizedError_);
}

Tarnwick::Common::Option<std::string> RegexValidationConfig::Regex() const {
    // Filtered on every call while regex_ keeps the raw text. The pattern is not compiled or
    // checked here.
    return Utility::FilterNullOrWhiteSpace(regex_);
}

const Platform::Json::ClassContract<RegexValidationConfig>& RegexValidationConfig::JsonContract() {
    using C = RegexValidationConfig;
    // Points at the private fields, so parsing bypasses the filtering accessor above.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("LocalizedError", &C::localizedError_)
                                     .Field("Regex", &C::regex_);
    return contract;
}

Tarnwick::Common::Option<std::string> LevelRestrictionConfig::FallbackIdentifier() const {
    // UsableBound relies on this result to decide whether the whole bound counts.
    return Utility::FilterNullOrWhiteSpace(fallbackIdentifier_);
}

const Platform::Json::ClassContract<LevelRestrictionConfig>& LevelRestrictionConfig::JsonContract() {
    using C = LevelRestrictionConfig;
    // "Level" is stored as given, with no range check at this point.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("Level", &C::level_)
                                     .Field("FallbackIdentifier", &C::fallbackIdentifier_);
    return contract;
}

LevelRestrictionConfigAttribute::LevelRestrictionConfigAttribute() = default;

// Takes shared ownership of both bounds; either may be null, which reads as no limit on that side.
LevelRestrictionConfigAttribute::LevelRestrictionConfigAttribute(bool isEnabled,
                                                                 std::shared_ptr<LevelRestrictionConfig> min,
                                                                 std::shared_ptr<LevelRestrictionConfig> max)
    : isEnabled_(isEnabled), min_(std::move(min)), max_(std::move(max)) {}

Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>>
LevelRestrictionConfigAttribute::Min() const {
    // isEnabled_ plays no part here: a bound is returned even when the restriction is switched
    // off.
    return UsableBound(min_);
}

Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>>
LevelRestrictionConfigAttribute::Max() const {
    // Judged apart from the minimum, so one side may be limited and the other open. The two levels
    // are not compared.
    return UsableBound(max_);
}

const Platform::Json::ClassContract<LevelRestrictionConfigAttribute>&
LevelRestrictionConfigAttribute::JsonContract() {
    using C = LevelRestrictionConfigAttribute;
    // Does not inherit ConfigAttributeBase's contract but maps "IsEnabled" to a field of its own.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("IsEnabled", &C::isEnabled_)
                                     .Field("Min", &C::min_)
                                     .Field("Max", &C::max_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Config
