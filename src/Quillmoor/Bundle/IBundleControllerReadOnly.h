#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Bundle {

class IBundleDataConfig;

// The bundle offers' configuration, read by those who list an offer's contents.
class IBundleControllerReadOnly {
public:
    virtual ~IBundleControllerReadOnly() = default;

    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> GetConfigById(
        std::string_view id) const = 0;

protected:
    IBundleControllerReadOnly() = default;
    IBundleControllerReadOnly(const IBundleControllerReadOnly&) = default;
    IBundleControllerReadOnly& operator=(const IBundleControllerReadOnly&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle
