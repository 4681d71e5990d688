#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerResources/UI/ILegacyResourcePresenter.h"
#include "Quillmoor/PlayerResources/UI/IResourcePresenter.h"

namespace Tarnwick::Quillmoor::UI {
class SpriteCatalog;
}

// An icon and an amount: a header widget, a price or a reward row.
class SimpleResourcePresenter : public Platform::Engine::Component,
                                public IResourcePresenter,
                                public ILegacyResourcePresenter {
public:
    // Icons by resource code; shared with the copies of a template.
    std::shared_ptr<Tarnwick::Quillmoor::UI::SpriteCatalog> ResourceCatalog;
    Platform::Engine::ObjectRef<Platform::Ui::Image> Icon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Amount;

    // An id without a code (anything but 0-4) shows the catalog's fallback icon.
    void LoadResource(int32_t legacyId, int32_t amount) override;
    void LoadResource(const std::string& identifier, int32_t amount) override;

    [[nodiscard]] const std::string& ResourceIdentifier() const override { return resourceIdentifier_; }
    void SetResourceIdentifier(std::string identifier) { resourceIdentifier_ = std::move(identifier); }
    // The balance from the current game context's player resources; nothing without one.
    void UpdateAmount() override;
    void SetText(const std::string& text) override;
    [[nodiscard]] Platform::Engine::Vector3 GetResourceIconWorldPosition() const override;

private:
    std::string resourceIdentifier_;
};
