#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "Quillmoor/Gameplay/PromptTutorial/ITutorialImplementation.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// A class the tutorial selection can name: its names, and for a tutorial implementation how the
// container makes one. Any class can be named; only implementations can be made.
class TutorialType {
public:
    template <class T>
    [[nodiscard]] static TutorialType Of() {
        if constexpr (std::is_base_of_v<ITutorialImplementation, T>) {
            return TutorialType(typeid(T), &Make<T>);
        } else {
            return TutorialType(typeid(T), nullptr);
        }
    }

    // Without namespaces: "NewTildaRenovatesTutorialImplementation".
    [[nodiscard]] const std::string& Name() const { return name_; }
    // With its namespaces, as the selection is stored.
    [[nodiscard]] const std::string& FullName() const { return fullName_; }
    [[nodiscard]] bool IsTutorialImplementation() const { return make_ != nullptr; }
    // Null for a class that is no tutorial implementation.
    [[nodiscard]] std::shared_ptr<ITutorialImplementation> Create(Platform::Di::Container& container) const;

    friend bool operator==(const TutorialType& left, const TutorialType& right) {
        return left.type_ == right.type_;
    }

private:
    using MakeFunction = std::shared_ptr<ITutorialImplementation> (*)(Platform::Di::Container&);

    TutorialType(const std::type_info& type, MakeFunction make);

    // The container's type stays open here, so only the caller of Of() needs its definition.
    template <class T, class TContainer = Platform::Di::Container>
    static std::shared_ptr<ITutorialImplementation> Make(TContainer& container) {
        return container.template Instantiate<T>();
    }

    std::type_index type_;
    std::string name_;
    std::string fullName_;
    MakeFunction make_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
