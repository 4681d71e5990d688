#pragma once

#include <string>
#include <string_view>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Localization/ICSVProvider.h"

namespace Tarnwick::Quillmoor::Localization {

// The table shipped with the build: "localization.csv" in the streaming assets.
class StreamingAssetsCSVProvider final : public ICSVProvider {
public:
    using Interfaces = Platform::Di::Interfaces<ICSVProvider>;

    static constexpr std::string_view FileName = "localization.csv";

    [[nodiscard]] Platform::Async::Task<std::string> GetCSV() override;
};

}  // namespace Tarnwick::Quillmoor::Localization
