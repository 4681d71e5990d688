#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerResources/UI/ILegacyResourcePresenter.h"

// The older resource icon with its amount, kept for the screens that still use it; new screens use
// SimpleResourcePresenter.
class ResourceRewardPresenter : public Platform::Engine::Component, public ILegacyResourcePresenter {
public:
    Platform::Engine::ObjectRef<Platform::Ui::Image> ResourceIcon;
    Platform::Engine::ObjectRef<Platform::Ui::Text> Amount;

    void LoadResource(int32_t legacyId, int32_t amount) override;
    // By code: the code's legacy id.
    void LoadResource(const std::string& code, int32_t amount) override;

private:
    void Refresh();

    Tarnwick::Common::Option<int32_t> resource;
    Tarnwick::Common::Option<int32_t> amount;
};
