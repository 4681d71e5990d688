/*
 * Turns a control into a live view. Create asks the template provider for the template of the
 * control's kind, copies it under the parent while inactive, gives the copy its name and control,
 * and then activates it. A missing template is logged and gives null, while an empty control or a
 * template without a view throws.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugControlViewFactory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace Tarnwick::DebugSystem {

namespace {

// With its namespaces: the error names which control lacks a template.
std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);  // NOLINT(cppcoreguidelines-no-malloc): the demangler's own buffer
    return name;
}

}  // namespace

DebugControlViewFactory::DebugControlViewFactory(
    std::shared_ptr<IDebugControlViewTemplateProvider> templateProvider)
    : templateProvider_(std::move(templateProvider)) {
    if (!templateProvider_) {
        throw std::invalid_argument("DebugControlViewFactory: no template provider");
    }
}

IDebugControlView* DebugControlViewFactory::Create(std::shared_ptr<IDebugControl> control,
                                                   Platform::Engine::Transform& parent) {
    if (!control) {
        throw std::invalid_argument("DebugControlViewFactory::Create: no control");
    }
    // Bound to a reference so that typeid below reports the control's concrete class, not the
    // interface.
    const IDebugControl& shown = *control;
    Platform::Engine::GameObject* original = templateProvider_->Get(shown).GetOrElse(nullptr);
    if (original == nullptr) {
        TWDebug::LogError(fmt::format("Failed to get template for {0}", FullTypeName(typeid(shown))));
        return nullptr;
    }
    const bool wasActive = original->ActiveSelf();
    // The copy takes over the template's inactive state. An active copy could be enabled inside
    // Instantiate, before RegisterControl, and a button view would then find no control and set up
    // neither label nor click. The template's own state is put back on both the normal and the
    // throwing path.
    original->SetActive(false);
    Platform::Engine::GameObject* copy = nullptr;
    try {
        copy = Platform::Engine::Object::Instantiate(*original, &parent);
    } catch (...) {
        original->SetActive(wasActive);
        throw;
    }
    original->SetActive(wasActive);
    auto* view = copy->GetComponent<IDebugControlView>();
    if (view == nullptr) {
        Platform::Engine::Object::Destroy(copy);
        throw std::logic_error("The template \"" + original->Name() + "\" holds no debug control view");
    }
    // The name is read before the next line moves the control away.
    copy->SetName(control->Name());
    view->RegisterControl(std::move(control));
    copy->SetActive(true);
    return view;
}

}  // namespace Tarnwick::DebugSystem
