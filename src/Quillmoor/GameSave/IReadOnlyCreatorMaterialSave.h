/*
 * Exposes two tutorial records as const references, so callers can read them but not change them.
 * A reference has no absent state, so an implementer must hold both records before either getter
 * is called.
 */
#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Tutorials {
// Forward declarations are enough to return references; code that reads a record's members must
// include its full definition.
class CreatorCurrencyCollectTutorial;
class CreatorCurrencyUpgradeTutorial;
}  // namespace Tarnwick::Quillmoor::Gameplay::Tutorials

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the two creator-currency tutorials; both records always exist.
class IReadOnlyCreatorMaterialSave {
public:
    virtual ~IReadOnlyCreatorMaterialSave() = default;

    [[nodiscard]] virtual const Gameplay::Tutorials::CreatorCurrencyCollectTutorial&
    CreatorCurrencyCollectTutorial() const = 0;
    [[nodiscard]] virtual const Gameplay::Tutorials::CreatorCurrencyUpgradeTutorial&
    CreatorCurrencyUpgradeTutorial() const = 0;

protected:
    IReadOnlyCreatorMaterialSave() = default;
    IReadOnlyCreatorMaterialSave(const IReadOnlyCreatorMaterialSave&) = default;
    IReadOnlyCreatorMaterialSave& operator=(const IReadOnlyCreatorMaterialSave&) = default;
    IReadOnlyCreatorMaterialSave(IReadOnlyCreatorMaterialSave&&) = default;
    IReadOnlyCreatorMaterialSave& operator=(IReadOnlyCreatorMaterialSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
