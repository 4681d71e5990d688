#pragma once

#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::UI {

// The automation command "dump-sprite-catalog ID [FILE]": the catalog bound under ID, its entries in list
// order as key and sprite key and its fallback. An id no catalog is bound under stops the script.
class SpriteCatalogDumpCommand final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Container>;

    static constexpr const char* CommandName = "dump-sprite-catalog";

    explicit SpriteCatalogDumpCommand(Platform::Di::Container& container);
    ~SpriteCatalogDumpCommand() override;
    SpriteCatalogDumpCommand(const SpriteCatalogDumpCommand&) = delete;
    SpriteCatalogDumpCommand& operator=(const SpriteCatalogDumpCommand&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Throws a script error for an id without a catalog.
    [[nodiscard]] std::string Dump(const std::string& id) const;

private:
    Platform::Di::Container& container_;
    Platform::Subscription registration_;
};

}  // namespace Tarnwick::Quillmoor::UI
