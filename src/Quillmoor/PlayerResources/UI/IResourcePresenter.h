#pragma once

#include <string>

#include "Platform/Engine/Vector3.h"

// A widget that shows one resource's amount: the header's coins, gems and energy, and the rows of price
// and reward lists. Flyers aim at its icon.
class IResourcePresenter {
public:
    virtual ~IResourcePresenter() = default;

    [[nodiscard]] virtual const std::string& ResourceIdentifier() const = 0;
    // Shows the player's balance of the resource.
    virtual void UpdateAmount() = 0;
    virtual void SetText(const std::string& text) = 0;
    [[nodiscard]] virtual Platform::Engine::Vector3 GetResourceIconWorldPosition() const = 0;

protected:
    IResourcePresenter() = default;
    IResourcePresenter(const IResourcePresenter&) = default;
    IResourcePresenter& operator=(const IResourcePresenter&) = default;
};
