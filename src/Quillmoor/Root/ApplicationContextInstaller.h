#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Root {

// The application context's bindings, one row each, in the order their objects initialise.
class ApplicationContextInstaller final : public Platform::Di::Installer {
public:
    struct Row {
        std::string_view name;
        void (*install)(Platform::Di::Container& container);
    };
    // Told after each row has bound its part (1-based row number); lets tools and tests watch the order.
    using RowObserver =
        std::function<void(int row, std::string_view name, Platform::Di::Container& container)>;

    ApplicationContextInstaller() = default;
    explicit ApplicationContextInstaller(RowObserver observer);

    [[nodiscard]] static const std::vector<Row>& Rows();

    void InstallBindings(Platform::Di::Container& container) override;

private:
    RowObserver observer_;
};

}  // namespace Tarnwick::Quillmoor::Root
