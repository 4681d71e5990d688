/*
 * Completes IConfigDeserializer by overriding its two reporting hooks. They are protected here, so
 * code holding a ConfigDeserializer cannot raise a report directly.
 */
#pragma once

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/OnlinePlay/Configurations/IConfigDeserializer.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class ConfigDeserializer final : public IConfigDeserializer {
public:
    using Interfaces = Platform::Di::Interfaces<IConfigDeserializer>;

protected:
    void ReportEmptyContent() override;
    void ReportBadRow(const std::string& message) override;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
