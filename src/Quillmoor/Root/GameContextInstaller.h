#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Root {

// The game context's bindings, one row each, in the order their objects initialise. Rows of features that
// are not built yet bind do-nothing stand-ins for what the game context start calls, or nothing.
class GameContextInstaller final : public Platform::Di::Installer {
public:
    // Always empty: rows read the applied configuration through the container's ConfigFactory. Kept so the
    // rows' shape stays as the features wrote them.
    using Document = std::shared_ptr<const std::string>;
    struct Row {
        std::string_view name;
        std::function<void(Platform::Di::Container& container, const Document& document)> install;
    };
    // Told after each row has bound its part (1-based row number).
    using RowObserver =
        std::function<void(int row, std::string_view name, Platform::Di::Container& container)>;

    GameContextInstaller() = default;
    explicit GameContextInstaller(RowObserver observer);

    [[nodiscard]] static const std::vector<Row>& Rows();

    void InstallBindings(Platform::Di::Container& container) override;

private:
    RowObserver observer_;
};

}  // namespace Tarnwick::Quillmoor::Root
