/*
 * Holds the localisation terms of a message and joins two bases: one stores the on/off switch as a
 * field, the other asks for it through a virtual method of the same name. JsonContract maps the
 * inherited switch and the two terms to their keys.
 */
#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/ConfigAttributeBase.h"
#include "Quillmoor/Messaging/ILocalizedNotificationConfigAttribute.h"

namespace Tarnwick::Quillmoor::Messaging {

// "Notification" of a message row: {"IsEnabled", "TitleIdentifier", "BodyIdentifier"}.
class LocalizedNotificationConfigAttribute final : public Config::ConfigAttributeBase,
                                                   public ILocalizedNotificationConfigAttribute {
public:
    LocalizedNotificationConfigAttribute() = default;
    LocalizedNotificationConfigAttribute(bool isEnabled, std::string titleIdentifier,
                                         std::string bodyIdentifier);

    // The qualified name is needed: inside this class a plain IsEnabled means this method, which
    // hides the field of the base.
    [[nodiscard]] bool IsEnabled() const override { return ConfigAttributeBase::IsEnabled; }
    [[nodiscard]] const std::string& TitleIdentifier() const override { return titleIdentifier_; }
    [[nodiscard]] const std::string& BodyIdentifier() const override { return bodyIdentifier_; }

    static const Platform::Json::ClassContract<LocalizedNotificationConfigAttribute>& JsonContract();

private:
    std::string titleIdentifier_;
    std::string bodyIdentifier_;
};

}  // namespace Tarnwick::Quillmoor::Messaging
