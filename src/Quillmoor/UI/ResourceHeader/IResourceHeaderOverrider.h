#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Quillmoor::UI {

// Something on screen that wants the resource header to show its own resources while it is up.
class IResourceHeaderOverrider {
public:
    virtual ~IResourceHeaderOverrider() = default;

    // The resource identifiers to show; none when it has no wish.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> GetResourceHeaderOverride() const = 0;

protected:
    IResourceHeaderOverrider() = default;
    IResourceHeaderOverrider(const IResourceHeaderOverrider&) = default;
    IResourceHeaderOverrider& operator=(const IResourceHeaderOverrider&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI
