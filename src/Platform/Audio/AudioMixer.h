#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Audio {

class AudioMixerGroup;

// The mixing desk sources play through: named groups, and exposed float parameters that scripts set by
// name. A volume parameter is the level of one group in decibels (-80 dB and below is silence, 0 dB
// unchanged, at most +20 dB); a pitch parameter is a factor for the whole mixer (1 unchanged, kept in
// [0.01, 10]) that a source takes when it starts. Shared by every copy of the template that holds it.
// Main thread only.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float SilentDb = -80;

    static std::shared_ptr<AudioMixer> Create(std::string name, const std::vector<std::string>& groupNames);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }
    // Null when the mixer has no group of that name.
    [[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Throws std::invalid_argument for an unknown group or a name exposed already.
    void ExposeVolume(std::string parameter, std::string_view groupName);
    void ExposePitch(std::string parameter);

    // False when no parameter has that name or the value is not a number. A group volume reaches the
    // sources playing through it at once.
    bool SetFloat(std::string_view name, float value);
    // False (value untouched) when no parameter has that name.
    bool GetFloat(std::string_view name, float& value) const;

    // The pitch a source starting now plays at: the pitch parameter, 1 without one.
    [[nodiscard]] float Pitch() const;

    // The factor for a level in decibels: 0 at or below SilentDb.
    [[nodiscard]] static float DbToGain(float volumeDb);

    explicit AudioMixer(std::string name);

private:
    struct Parameter {
        std::shared_ptr<AudioMixerGroup> group;  // null for the pitch
        float value = 0;
    };

    void Expose(std::string parameter, Parameter entry);

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::string pitchParameter_;
};

}  // namespace Platform::Audio
