/*
 * Gives a tutorial class its two names and makes instances of it through a stored function
 * pointer, which is null for classes that are not tutorial implementations.
 */
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/TutorialType.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Platform/Di/Container.h"
#include "Platform/Di/TypeName.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

namespace {

// __cxa_demangle returns a malloc'ed buffer, hence the std::free deleter. If it fails, the raw
// type name is used instead.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

}  // namespace

TutorialType::TutorialType(const std::type_info& type, MakeFunction make)
    : type_(type), name_(Platform::Di::TypeName(type)), fullName_(Demangled(type)), make_(make) {}

std::shared_ptr<ITutorialImplementation> TutorialType::Create(Platform::Di::Container& container) const {
    return make_ != nullptr ? make_(container) : nullptr;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
