#include "Platform/Json/JsonValue.h"

#include "Platform/Json/AsciiCase.h"
#include "Platform/Json/JsonWriter.h"
#include "Platform/Json/ParseErrorText.h"

namespace Platform::Json {

namespace {

// The library's own tree builder, with a depth limit in front of it.
class LimitedDomBuilder {
public:
    using Inner = nlohmann::detail::json_sax_dom_parser<JsonValue>;
    using number_integer_t = JsonValue::number_integer_t;
    using number_unsigned_t = JsonValue::number_unsigned_t;
    using number_float_t = JsonValue::number_float_t;
    using string_t = JsonValue::string_t;
    using binary_t = JsonValue::binary_t;

    LimitedDomBuilder(JsonValue& root, std::size_t maxDepth) : inner_(root, false), maxDepth_(maxDepth) {}

    bool null() { return inner_.null(); }
    bool boolean(bool value) { return inner_.boolean(value); }
    bool number_integer(number_integer_t value) { return inner_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return inner_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& raw) { return inner_.number_float(value, raw); }
    bool string(string_t& value) { return inner_.string(value); }
    bool binary(binary_t& value) { return inner_.binary(value); }
    bool key(string_t& value) { return inner_.key(value); }
    bool start_object(std::size_t size) { return Open() && inner_.start_object(size); }
    bool end_object() {
        --depth_;
        return inner_.end_object();
    }
    bool start_array(std::size_t size) { return Open() && inner_.start_array(size); }
    bool end_array() {
        --depth_;
        return inner_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& ex) {
        error_ = JsonError{ParseErrorText(ex.what()), {}, position};
        inner_.parse_error(position, lastToken, ex);
        return false;
    }

    [[nodiscard]] const std::optional<JsonError>& Error() const { return error_; }

private:
    bool Open() {
        if (++depth_ > maxDepth_) {
            error_ = JsonError{
                "the document is nested deeper than " + std::to_string(maxDepth_) + " levels", {}, {}};
            return false;
        }
        return true;
    }

    Inner inner_;
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::optional<JsonError> error_;
};

template <class J>
J* FindMemberIn(J& object, std::string_view name) {
    if (!object.is_object()) {
        return nullptr;
    }
    using Object = typename std::remove_const_t<J>::object_t;
    using ObjectRef = std::conditional_t<std::is_const_v<J>, const Object&, Object&>;
    auto& members = object.template get_ref<ObjectRef>();
    for (auto& [key, value] : members) {
        if (key == name) {
            return &value;
        }
    }
    for (auto& [key, value] : members) {
        if (EqualsIgnoreAsciiCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace

JsonResult<JsonValue> Parse(std::string_view text, const JsonSettings& settings) {
    JsonValue root;
    LimitedDomBuilder builder(root, settings.maxDepth);
    const char* begin = text.data();
    const bool ok = JsonValue::sax_parse(begin, begin + text.size(), &builder);
    if (!ok) {
        if (builder.Error()) {
            return *builder.Error();
        }
        return JsonError{"the text is not valid JSON", {}, {}};
    }
    return root;
}

std::string Dump(const JsonValue& value, Formatting formatting, int indentSize) {
    JsonSettings settings;
    settings.formatting = formatting;
    settings.indentSize = indentSize;
    std::string out;
    JsonWriter writer(out, settings);
    writer.Value(value);
    return out;
}

const JsonValue* FindMember(const JsonValue& object, std::string_view name) {
    return FindMemberIn(object, name);
}

JsonValue* FindMember(JsonValue& object, std::string_view name) {
    return FindMemberIn(object, name);
}

}  // namespace Platform::Json
