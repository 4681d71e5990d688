/*
 * Shows a resource's icon with a number that is either passed in or read from the player's
 * balance. LoadResource remembers the identifier, and UpdateAmount later uses it to look up the
 * balance, so an identifier must be set first.
 */
#include "Quillmoor/PlayerResources/UI/SimpleResourcePresenter.h"

#include "Platform/Di/Container.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceTypes.h"
#include "Quillmoor/Root/RootContext.h"
#include "Quillmoor/UI/Common/SpriteCatalog.h"

using Tarnwick::Quillmoor::PlayerResources::ResourceTypes;

void SimpleResourcePresenter::LoadResource(int32_t legacyId, int32_t amount) {
    // An id with no matching code is loaded as an empty identifier, so the amount still appears.
    LoadResource(ResourceTypes::LegacyIdToResourceType(legacyId).GetOrElse(std::string()), amount);
}

void SimpleResourcePresenter::LoadResource(const std::string& identifier, int32_t amount) {
    resourceIdentifier_ = identifier;
    if (Icon.Get() != nullptr && ResourceCatalog) {
        Icon->SetSprite(ResourceCatalog->Resolve(identifier));
    }
    // Shows the amount given, which need not be the balance; a later UpdateAmount replaces it.
    SetText(std::to_string(amount));
}

void SimpleResourcePresenter::UpdateAmount() {
    // Resolved on each call and not kept, so the balance follows the current context.
    const auto provider = Tarnwick::Quillmoor::Root::RootContext::Container()
                              ->TryResolve<Tarnwick::Quillmoor::PlayerResources::IPlayerResourceProvider>();
    if (provider) {
        SetText(std::to_string(provider->GetResourcesByCode(resourceIdentifier_)));
    }
}

void SimpleResourcePresenter::SetText(const std::string& text) {
    if (Amount.Get() != nullptr) {
        Amount->SetText(text);
    }
}

Platform::Engine::Vector3 SimpleResourcePresenter::GetResourceIconWorldPosition() const {
    // Without an icon, flyers aim at the widget itself.
    return Icon.Get() != nullptr ? Icon->GetTransform().Position() : GetTransform().Position();
}
