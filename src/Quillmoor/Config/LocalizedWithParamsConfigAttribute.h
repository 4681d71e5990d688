/*
 * Adds placeholder values to the stored term. Both bases lead to the same virtual
 * ILocalizedConfigAttribute, so the Identifier() inherited from LocalizedConfigAttribute also
 * answers for the parameterised interface, and no override is needed here. Without the virtual
 * inheritance the class would stay abstract.
 */
#pragma once

#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/ILocalizedWithParamsConfigAttribute.h"
#include "Quillmoor/Config/LocalizedConfigAttribute.h"

namespace Tarnwick::Quillmoor::Config {

// A localisation term of a configuration row together with its parameters.
class LocalizedWithParamsConfigAttribute : public LocalizedConfigAttribute,
                                           public ILocalizedWithParamsConfigAttribute {
public:
    [[nodiscard]] const std::vector<ConfigParameter>& Parameters() const override { return parameters_; }
    void SetParameters(std::vector<ConfigParameter> parameters) { parameters_ = std::move(parameters); }

    static const Platform::Json::ClassContract<LocalizedWithParamsConfigAttribute>& JsonContract();

private:
    std::vector<ConfigParameter> parameters_;
};

}  // namespace Tarnwick::Quillmoor::Config
