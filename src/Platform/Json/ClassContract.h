#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Core/AsciiCase.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonConverter.h"
#include "Platform/Json/JsonSettings.h"

namespace Platform::Json {

struct MemberOptions {
    // Overrides the settings for this member.
    std::optional<DefaultValueHandling> defaultValueHandling{};
    std::optional<NullValueHandling> nullValueHandling{};
    // Written but never read back (a computed value, a property without a setter).
    bool writeOnly = false;
    // The member's run-time type differs from its declared one: under TypeNameHandling::Auto the value
    // carries a "$type" marker with this name.
    std::string typeName{};
};

namespace Detail {

template <class T>
class MemberBase {
public:
    MemberBase(std::string name, MemberOptions options, bool readable)
        : name_(std::move(name)), options_(std::move(options)), readable_(readable && !options_.writeOnly) {}
    virtual ~MemberBase() = default;
    MemberBase(const MemberBase&) = delete;
    MemberBase& operator=(const MemberBase&) = delete;

    // Writes key and value, or nothing when the settings leave the value out.
    virtual void Write(const T& owner, JsonWriter& writer) const = 0;
    virtual bool Read(T& owner, JsonReader& reader) const = 0;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const MemberOptions& Options() const { return options_; }
    [[nodiscard]] bool Readable() const { return readable_; }

private:
    std::string name_;
    MemberOptions options_;
    bool readable_;
};

template <class V, class Conv>
void WriteMember(std::string_view name, const V& value, const MemberOptions& options, const Conv& converter,
                 JsonWriter& writer) {
    const JsonSettings& settings = writer.Settings();
    if (options.defaultValueHandling.value_or(settings.defaultValueHandling) ==
            DefaultValueHandling::Ignore &&
        JsonDefaultValue<V>::Is(value)) {
        return;
    }
    if constexpr (Nullable<V>) {
        if (options.nullValueHandling.value_or(settings.nullValueHandling) == NullValueHandling::Ignore &&
            !NullableTraits<V>::HasValue(value)) {
            return;
        }
    }
    writer.Key(name);
    if (!options.typeName.empty() && settings.typeNameHandling == TypeNameHandling::Auto) {
        writer.SetTypeName(options.typeName);
    }
    converter.Write(writer, value);
}

template <class V, class Conv>
bool ReadMember(V& value, const Conv& converter, JsonReader& reader) {
    const std::size_t end = reader.EndOfCurrent();
    if (!converter.Read(reader, value)) {
        return false;
    }
    return reader.Position() == end || reader.Fail("a converter did not read exactly one value");
}

template <class T, class Owner, class V, class Conv>
class FieldMember final : public MemberBase<T> {
public:
    FieldMember(std::string name, V Owner::*field, Conv converter, MemberOptions options)
        : MemberBase<T>(std::move(name), std::move(options), true),
          field_(field),
          converter_(std::move(converter)) {}
    void Write(const T& owner, JsonWriter& writer) const override {
        WriteMember(this->Name(), owner.*field_, this->Options(), converter_, writer);
    }
    bool Read(T& owner, JsonReader& reader) const override {
        return ReadMember(owner.*field_, converter_, reader);
    }

private:
    V Owner::*field_;
    Conv converter_;
};

template <class T, class Getter, class Setter, class Conv>
class PropertyMember final : public MemberBase<T> {
public:
    using V = std::remove_cvref_t<std::invoke_result_t<const Getter&, const T&>>;
    static constexpr bool kHasSetter = !std::is_same_v<Setter, std::nullptr_t>;

    PropertyMember(std::string name, Getter getter, Setter setter, Conv converter, MemberOptions options)
        : MemberBase<T>(std::move(name), std::move(options), kHasSetter),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          converter_(std::move(converter)) {}
    void Write(const T& owner, JsonWriter& writer) const override {
        const auto& value = std::invoke(getter_, owner);
        WriteMember(this->Name(), static_cast<const V&>(value), this->Options(), converter_, writer);
    }
    bool Read(T& owner, JsonReader& reader) const override {
        if constexpr (kHasSetter) {
            // Start from the current value, so members missing from a nested object keep theirs.
            V value(std::invoke(getter_, std::as_const(owner)));
            if (!ReadMember(value, converter_, reader)) {
                return false;
            }
            std::invoke(setter_, owner, std::move(value));
            return true;
        } else {
            reader.Skip();
            return true;
        }
    }

private:
    Getter getter_;
    Setter setter_;
    Conv converter_;
};

template <class T, class Base>
class InheritedMember final : public MemberBase<T> {
public:
    explicit InheritedMember(std::shared_ptr<const MemberBase<Base>> base)
        : MemberBase<T>(base->Name(), base->Options(), base->Readable()), base_(std::move(base)) {}
    void Write(const T& owner, JsonWriter& writer) const override {
        base_->Write(static_cast<const Base&>(owner), writer);
    }
    bool Read(T& owner, JsonReader& reader) const override {
        return base_->Read(static_cast<Base&>(owner), reader);
    }

private:
    std::shared_ptr<const MemberBase<Base>> base_;
};

}  // namespace Detail

// The JSON form of a class: one table of members, each with its JSON name, how to reach it and its
// options, plus the member that keeps unknown JSON members. The table is the mark: only listed members
// are written and read (list every public member for classes that serialise all of them). Members are
// written in table order, then the kept unknown members. On read a member missing from the JSON keeps
// its current value, names match exactly or else without regard to ASCII case, "$type" markers are
// skipped, and anything else unknown goes to the extension data (or is skipped without one).
//
//   const ClassContract<GeneralSave>& GeneralSave::JsonContract() {
//       static const auto contract = ClassContract<GeneralSave>()
//           .Field("Level", &GeneralSave::level_)
//           .FieldWith("lastSeen", &GeneralSave::lastSeen_, TickTimeConverter{})
//           .Property("Total", &GeneralSave::Total)  // no setter: written only
//           .Extension(&GeneralSave::unknownJsonFields);
//       return contract;
//   }
template <class T>
class ClassContract {
public:
    ClassContract() = default;

    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> ClassContract& Field(std::string name, V Owner::*field,
                                                              MemberOptions options = {}) {
        return FieldWith(std::move(name), field, DefaultConverter{}, std::move(options));
    }

    template <class V, class Owner, class Conv>
    requires std::is_base_of_v<Owner, T> ClassContract& FieldWith(std::string name, V Owner::*field,
                                                                  Conv converter,
                                                                  MemberOptions options = {}) {
        return Add(std::make_shared<Detail::FieldMember<T, Owner, V, Conv>>(
            std::move(name), field, std::move(converter), std::move(options)));
    }

    // A getter alone makes a member that is written but not read back.
    template <class Getter>
    requires std::invocable<const Getter&, const T&> ClassContract& Property(std::string name, Getter getter,
                                                                             MemberOptions options = {}) {
        return PropertyWith(std::move(name), std::move(getter), nullptr, DefaultConverter{},
                            std::move(options));
    }

    template <class Getter, class Setter>
    requires std::invocable<const Getter&, const T&> &&(!std::is_same_v<Setter, MemberOptions>)
        ClassContract& Property(std::string name, Getter getter, Setter setter, MemberOptions options = {}) {
        return PropertyWith(std::move(name), std::move(getter), std::move(setter), DefaultConverter{},
                            std::move(options));
    }

    // `setter` may be nullptr for a written-only member.
    template <class Getter, class Setter, class Conv>
    requires std::invocable<const Getter&, const T&> ClassContract& PropertyWith(std::string name,
                                                                                 Getter getter, Setter setter,
                                                                                 Conv converter,
                                                                                 MemberOptions options = {}) {
        return Add(std::make_shared<Detail::PropertyMember<T, Getter, Setter, Conv>>(
            std::move(name), std::move(getter), std::move(setter), std::move(converter), std::move(options)));
    }

    template <class Owner>
    requires std::is_base_of_v<Owner, T> ClassContract& Extension(ExtensionData Owner::*member) {
        extension_ = member;
        return *this;
    }

    // Appends the members of a base class's contract, and takes its extension member if this has none.
    template <class Base>
    requires std::is_base_of_v<Base, T> ClassContract& Inherit(const ClassContract<Base>& base) {
        for (const auto& member : base.members_) {
            Add(std::make_shared<Detail::InheritedMember<T, Base>>(member));
        }
        if (!extension_ && base.extension_) {
            extension_ = static_cast<ExtensionData T::*>(base.extension_);
        }
        return *this;
    }

    void Write(JsonWriter& writer, const T& value) const {
        writer.BeginObject();
        for (const auto& member : members_) {
            member->Write(value, writer);
        }
        if (extension_) {
            (value.*extension_).WriteMembers(writer);
        }
        writer.EndObject();
    }

    // Fills `value` from an object; null leaves it as it is.
    bool Read(JsonReader& reader, T& value) const {
        if (SkipNull(reader)) {
            return true;
        }
        if (!reader.BeginObject()) {
            return false;
        }
        std::string_view key;
        std::size_t hint = 0;
        while (reader.NextMember(key)) {
            if (const Detail::MemberBase<T>* member = Find(key, hint)) {
                if (member->Readable()) {
                    if (!member->Read(value, reader)) {
                        return false;
                    }
                } else {
                    reader.Skip();
                }
            } else if (key == "$type") {
                reader.Skip();
            } else if (extension_) {
                (value.*extension_).Read(key, reader);
            } else {
                reader.Skip();
            }
        }
        return true;
    }

    [[nodiscard]] std::size_t MemberCount() const { return members_.size(); }

private:
    template <class>
    friend class ClassContract;

    ClassContract& Add(std::shared_ptr<const Detail::MemberBase<T>> member) {
        for (const auto& existing : members_) {
            if (existing->Name() == member->Name()) {
                throw std::logic_error("ClassContract: member \"" + member->Name() + "\" listed twice");
            }
        }
        members_.push_back(std::move(member));
        return *this;
    }

    // Members usually arrive in table order, so the one after the last match is tried first.
    const Detail::MemberBase<T>* Find(std::string_view key, std::size_t& hint) const {
        const std::size_t count = members_.size();
        if (hint < count && members_[hint]->Name() == key) {
            return members_[hint++].get();
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (members_[i]->Name() == key) {
                hint = i + 1;
                return members_[i].get();
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (EqualsIgnoreAsciiCase(members_[i]->Name(), key)) {
                hint = i + 1;
                return members_[i].get();
            }
        }
        return nullptr;
    }

    std::vector<std::shared_ptr<const Detail::MemberBase<T>>> members_;
    ExtensionData T::*extension_ = nullptr;
};

// Where the serializer finds a class's contract: a public static `T::JsonContract()` by default;
// specialise for classes that cannot carry one.
template <class T>
struct JsonContractOf {
    static const ClassContract<T>& Get() requires requires {
        { T::JsonContract() } -> std::same_as<const ClassContract<T>&>;
    }
    { return T::JsonContract(); }
};

template <class T>
concept HasClassContract = requires {
    { JsonContractOf<T>::Get() } -> std::same_as<const ClassContract<T>&>;
};

template <HasClassContract T>
struct JsonConverter<T> {
    static void Write(JsonWriter& writer, const T& value) { JsonContractOf<T>::Get().Write(writer, value); }
    static bool Read(JsonReader& reader, T& value) { return JsonContractOf<T>::Get().Read(reader, value); }
};

}  // namespace Platform::Json
