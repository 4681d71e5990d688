#pragma once

namespace Tarnwick::Quillmoor::Common {
class PlayerResources;
}

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the balances of the other resources.
class IReadOnlyPlayerResourcesSave {
public:
    virtual ~IReadOnlyPlayerResourcesSave() = default;

    // Never missing: the first read creates an empty record in the document.
    [[nodiscard]] virtual const Quillmoor::Common::PlayerResources& PlayerResources() const = 0;

protected:
    IReadOnlyPlayerResourcesSave() = default;
    IReadOnlyPlayerResourcesSave(const IReadOnlyPlayerResourcesSave&) = default;
    IReadOnlyPlayerResourcesSave& operator=(const IReadOnlyPlayerResourcesSave&) = default;
    IReadOnlyPlayerResourcesSave(IReadOnlyPlayerResourcesSave&&) = default;
    IReadOnlyPlayerResourcesSave& operator=(IReadOnlyPlayerResourcesSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
