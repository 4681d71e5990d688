/*
 * Turns a time span into text by collecting its units in a buffer and joining them. The short form
 * adds a smaller letter after each number, while the digital form pads to two digits and uses
 * colons. Both forms clear the shared buffer first.
 */
#include "Quillmoor/Time/UI/TimeSpanToStringFormatter.h"

#include <string_view>

namespace {

std::string Unit(int value, std::string_view letter) {
    std::string text = std::to_string(value);
    text += "<size=75%>";
    text += letter;
    text += "</size>";
    return text;
}

std::string PadTwo(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) {
        text.insert(0, 2 - text.size(), '0');
    }
    return text;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Relies on parts never being empty, which holds because both helpers write at least one
        // digit.
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

}  // namespace

std::string TimeSpanToStringFormatter::Format(const Platform::TimeSpan& span) {
    list_.clear();
    const int days = span.Days();
    const int hours = span.Hours();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    if (days > 0) {
        list_.push_back(Unit(days, "d"));
    }
    // Once a larger unit is present, smaller ones are kept even at zero, so 1 day and 5 minutes
    // reads 1d 0h 5m.
    if (days > 0 || hours > 0) {
        list_.push_back(Unit(hours, "h"));
    }
    if (days > 0 || hours > 0 || minutes > 0) {
        list_.push_back(Unit(minutes, "m"));
    }
    // Seconds fit only while fewer than three units are listed, which means they are dropped as
    // soon as days are shown.
    if (list_.size() < 3 && (days > 0 || hours > 0 || minutes > 0 || seconds > 0)) {
        list_.push_back(Unit(seconds, "s"));
    }
    return Join(list_, " ");
}

std::string TimeSpanToStringFormatter::FormatDigital(const Platform::TimeSpan& span) {
    list_.clear();
    const int hours = span.Hours();
    const int minutes = span.Minutes();
    const int seconds = span.Seconds();
    if (hours > 0) {
        list_.push_back(PadTwo(hours));
    }
    if (hours > 0 || minutes > 0) {
        list_.push_back(PadTwo(minutes));
    }
    // The same rule as above: 5 seconds gives "05", 65 seconds "01:05", and one hour "01:00:00".
    if (hours > 0 || minutes > 0 || seconds > 0) {
        list_.push_back(PadTwo(seconds));
    }
    return Join(list_, ":");
}
