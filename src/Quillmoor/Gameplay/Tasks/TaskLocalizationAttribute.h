#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Tasks/TaskAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Terms of a task's texts that replace the ones built from its chain and id.
class TaskLocalizationAttribute final : public TaskAttribute {
public:
    std::string Title;
    std::string Request;
    std::string Thanks;

    // None for a missing, empty or blank term.
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetTitle() const;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetRequest() const;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetThanks() const;

    static const Platform::Json::ClassContract<TaskLocalizationAttribute>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
