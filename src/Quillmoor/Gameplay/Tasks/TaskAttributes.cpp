/*
 * Describes to the JSON layer how the optional parts of a task definition are read and written,
 * and gives filtered access to the localization texts. The derived contracts inherit the base one,
 * so "IsEnabled" belongs to each of them. Each contract is a function-local static: it is built on
 * the first call, and the reference returned stays valid afterwards.
 */
#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/ClassContract.h"
#include "Quillmoor/Gameplay/Tasks/TaskAttribute.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

const Platform::Json::ClassContract<TaskAttribute>& TaskAttribute::JsonContract() {
    // Goes through the getter and setter because the flag is a private member, whereas the public
    // texts below are bound as fields.
    static const auto contract = Platform::Json::ClassContract<TaskAttribute>().Property(
        "IsEnabled", [](const TaskAttribute& a) { return a.IsEnabled(); },
        [](TaskAttribute& a, bool value) { a.SetIsEnabled(value); });
    return contract;
}

Tarnwick::Common::Option<std::string> TaskLocalizationAttribute::GetTitle() const {
    // The raw text is filtered on each call and the field stays as it was read, so the contract
    // still sees the original.
    return Tarnwick::Utility::FilterNullOrWhiteSpace(Title);
}

Tarnwick::Common::Option<std::string> TaskLocalizationAttribute::GetRequest() const {
    return Tarnwick::Utility::FilterNullOrWhiteSpace(Request);
}

Tarnwick::Common::Option<std::string> TaskLocalizationAttribute::GetThanks() const {
    return Tarnwick::Utility::FilterNullOrWhiteSpace(Thanks);
}

const Platform::Json::ClassContract<TaskLocalizationAttribute>& TaskLocalizationAttribute::JsonContract() {
    using A = TaskLocalizationAttribute;
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Inherit(TaskAttribute::JsonContract())
                                     .Field("Title", &A::Title)
                                     .Field("Request", &A::Request)
                                     .Field("Thanks", &A::Thanks);
    return contract;
}

const Platform::Json::ClassContract<VisualProgressionAttribute>& VisualProgressionAttribute::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<VisualProgressionAttribute>().Inherit(TaskAttribute::JsonContract());
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
