#pragma once

#include <typeindex>
#include <unordered_map>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"

namespace Tarnwick::Quillmoor::Cheats {

// The template registry of the debug menu, one for the application: the providers of both contexts
// register with it while their containers live.
class DebugControlViewTemplateProvider final : public DebugSystem::IDebugControlViewTemplateProvider {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProvider>;

    [[nodiscard]] Tarnwick::Common::Option<Platform::Engine::GameObject*> Get(
        const DebugSystem::IDebugControl& control) override;

protected:
    void RegisterKind(std::type_index kind, TemplateSource source) override;
    void UnregisterKind(std::type_index kind) override;

private:
    std::unordered_map<std::type_index, TemplateSource> providers_;
};

}  // namespace Tarnwick::Quillmoor::Cheats
