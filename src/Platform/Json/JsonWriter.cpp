/*
 * Builds JSON text by appending to a caller's string, with a stack of frames for the objects and
 * arrays still open. Values and opening brackets pass through BeforeValue, which places commas and
 * line breaks; Key does the same for members and sets `afterKey_`, so the value that follows adds
 * none. A type name set beforehand waits for the next object or array, and a scalar drops it.
 * Value walks an object model recursively through these same calls.
 */
#include "Platform/Json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Platform/Json/JsonSettings.h"

namespace Platform::Json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence at text[i], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The bounds test comes first, so a sequence cut off by the end of the text counts as invalid
    // instead of being read past.
    const auto continuation = [&](std::size_t k) { return k < text.size() && (byte(k) & 0xC0) == 0x80; };
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII, and 0x80
    // to 0xBF never lead a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return continuation(i + 1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(i + 1) || !continuation(i + 2)) {
            return 0;
        }
        const unsigned char second = byte(i + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) {
            return 0;  // overlong form or UTF-16 surrogate
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) {
            return 0;
        }
        const unsigned char second = byte(i + 1);
        // After 0xF0 a second byte below 0x90 is an overlong form; after 0xF4 one from 0x90 up
        // would pass U+10FFFF.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

// The shortest digits that read back as the same value, laid out like "%g": plain notation while the
// decimal point falls within (-4, 15] places of the first digit ("100000.0", "0.001"), exponent
// notation beyond ("1e+20", "1.5e-07"); whole numbers keep ".0" so they stay floating-point.
template <class F>
char* FormatShortest(char* out, F value) {
    // The scientific form supplies the digits and exponent, which are then laid out again. 1234.5
    // comes as "1.2345e+03": digits "12345", k = 5, exponent 3 and n = 4, so the point goes after
    // the fourth digit.
    char scientific[40];
    const auto [end, ec] =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const char* p = scientific;
    char* o = out;
    if (*p == '-') {
        *o++ = '-';
        ++p;
    }
    char digits[24];
    int k = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            digits[k++] = *p;
        }
    }
    int exponent = 0;
    // `p` stands on the 'e'. A plus sign has to be stepped over because from_chars does not accept
    // one, while a minus sign is read as part of the number.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    const int n = exponent + 1;  // position of the decimal point relative to the first digit
    constexpr int kMinExp = -4;
    constexpr int kMaxExp = 15;
    // No digit falls behind the point: 100000 has k = 1 and n = 6, so five zeros and ".0" follow
    // the "1". Zero has k = 1 and n = 1 and gives "0.0".
    if (k <= n && n <= kMaxExp) {
        o = std::copy(digits, digits + k, o);
        o = std::fill_n(o, n - k, '0');
        *o++ = '.';
        *o++ = '0';
    } else if (0 < n && n <= kMaxExp) {
        o = std::copy(digits, digits + n, o);
        *o++ = '.';
        o = std::copy(digits + n, digits + k, o);
    } else if (kMinExp < n && n <= 0) {
        *o++ = '0';
        *o++ = '.';
        // 0.001 has n = -2, so two zeros stand between the point and the "1".
        o = std::fill_n(o, -n, '0');
        o = std::copy(digits, digits + k, o);
    } else {
        *o++ = digits[0];
        if (k > 1) {
            *o++ = '.';
            o = std::copy(digits + 1, digits + k, o);
        }
        *o++ = 'e';
        int e = n - 1;
        *o++ = e < 0 ? '-' : '+';
        e = e < 0 ? -e : e;
        // The exponent has at least two digits: 7 is written "07", and 100 takes the three-digit
        // branch.
        if (e >= 100) {
            *o++ = static_cast<char>('0' + e / 100);
            e %= 100;
            *o++ = static_cast<char>('0' + e / 10);
        } else {
            *o++ = static_cast<char>('0' + e / 10);
        }
        *o++ = static_cast<char>('0' + e % 10);
    }
    // No terminator is written; the returned end marks the length of the text.
    return o;
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view value) {
    out.push_back('"');
    std::size_t run = 0;  // start of the current stretch of bytes copied as they are
    for (std::size_t i = 0; i < value.size();) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A valid sequence simply joins the current run and is copied unchanged.
            if (const std::size_t length = Utf8SequenceLength(value, i); length != 0) {
                i += length;
                continue;
            }
        }
        // Flushes the bytes before the one being replaced, which would otherwise be lost when
        // `run` moves on.
        out.append(value.data() + run, i - run);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            default:
                if (c < 0x20) {
                    out.append("\\u00");
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.append("\xEF\xBF\xBD");  // a byte that starts no valid UTF-8 sequence
                }
                break;
        }
        // Only one byte is passed over, so the bytes E2 82 41 give two replacement characters and
        // then keep the "A".
        ++i;
        run = i;
    }
    out.append(value.data() + run, value.size() - run);
    out.push_back('"');
}

// The string and the settings are held by reference, so both must outlive the writer.
JsonWriter::JsonWriter(std::string& out, const JsonSettings& settings)
    : out_(out), settings_(settings), indented_(settings.formatting == Formatting::Indented) {
    stack_.reserve(16);
}

// The indentation follows the stack depth, so an end method must pop its frame first for the
// closing bracket to line up with its opening line.
void JsonWriter::NewLine() {
    out_.push_back('\n');
    out_.append(stack_.size() * static_cast<std::size_t>(settings_.indentSize), ' ');
}

// Works on the frame of the enclosing object or array, so it must run before a new frame is
// pushed. After a key the separators are already in place, and a root value has none.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) {
        return;
    }
    Frame& frame = stack_.back();
    if (!frame.empty) {
        out_.push_back(',');
    }
    frame.empty = false;
    if (indented_) {
        NewLine();
    }
}

void JsonWriter::Key(std::string_view name) {
    if (stack_.empty() || stack_.back().isArray || afterKey_) {
        throw std::logic_error("JsonWriter::Key outside an object or right after another key");
    }
    Frame& frame = stack_.back();
    if (!frame.empty) {
        out_.push_back(',');
    }
    frame.empty = false;
    if (indented_) {
        NewLine();
    }
    AppendQuoted(out_, name);
    out_.push_back(':');
    if (indented_) {
        out_.push_back(' ');
    }
    afterKey_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_.push_back('{');
    // The frame must be on the stack before the marker is written, since Key demands an open
    // object. The marker also makes the frame non-empty, so the next member gets its comma.
    stack_.push_back(Frame{false, true, false});
    if (hasPendingTypeName_) {
        hasPendingTypeName_ = false;
        Key("$type");
        String(pendingTypeName_);
    }
}

void JsonWriter::EndObject() {
    // A key still waiting for its value is refused too, as closing here would leave a name without
    // a value.
    if (stack_.empty() || stack_.back().isArray || afterKey_) {
        throw std::logic_error("JsonWriter::EndObject without a matching BeginObject");
    }
    const bool empty = stack_.back().empty;
    stack_.pop_back();
    if (indented_ && !empty) {
        NewLine();
    }
    out_.push_back('}');
}

// With the type name "T" pending, the compact text starts {"$type":"T","$values":[ and two frames
// are pushed, so Depth() grows by two.
void JsonWriter::BeginArray() {
    bool wrapped = false;
    if (hasPendingTypeName_) {
        BeginObject();  // writes the marker
        Key("$values");
        wrapped = true;
    }
    BeforeValue();
    out_.push_back('[');
    // `wrapped` is kept in the array's own frame, so nested arrays each know whether they must
    // close an extra object.
    stack_.push_back(Frame{true, true, wrapped});
}

void JsonWriter::EndArray() {
    if (stack_.empty() || !stack_.back().isArray) {
        throw std::logic_error("JsonWriter::EndArray without a matching BeginArray");
    }
    // Copied because the frame is still needed after the pop.
    const Frame frame = stack_.back();
    stack_.pop_back();
    if (indented_ && !frame.empty) {
        NewLine();
    }
    out_.push_back(']');
    if (frame.wrapped) {
        EndObject();
    }
}

// The name is copied, so the view need not outlive the call. A second call before the next value
// replaces the first name.
void JsonWriter::SetTypeName(std::string_view name) {
    pendingTypeName_.assign(name);
    hasPendingTypeName_ = true;
}

void JsonWriter::Null() {
    // A scalar cannot carry a marker; dropping the name keeps it from landing on a later,
    // unrelated object or array.
    hasPendingTypeName_ = false;
    BeforeValue();
    out_.append("null");
}

void JsonWriter::Bool(bool value) {
    hasPendingTypeName_ = false;
    BeforeValue();
    out_.append(value ? "true" : "false");
}

void JsonWriter::Int(int64_t value) {
    // Large enough for any 64-bit integer: the longest, -9223372036854775808, takes 20 characters.
    char buffer[24];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteNumberText(buffer, ptr);
}

void JsonWriter::UInt(uint64_t value) {
    char buffer[24];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteNumberText(buffer, ptr);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    char buffer[40];
    WriteNumberText(buffer, FormatShortest(buffer, value));
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    char buffer[40];
    // The float is formatted as a float: 0.1f gives "0.1", whereas widened to double it would need
    // many more digits to read back.
    WriteNumberText(buffer, FormatShortest(buffer, value));
}

void JsonWriter::WriteNumberText(const char* begin, const char* end) {
    hasPendingTypeName_ = false;
    BeforeValue();
    out_.append(begin, end);
}

void JsonWriter::String(std::string_view value) {
    hasPendingTypeName_ = false;
    BeforeValue();
    AppendQuoted(out_, value);
}

void JsonWriter::Value(const JsonValue& value) {
    switch (value.type()) {
        // Binary and discarded values have no JSON form, so they become null and the output still
        // parses.
        case JsonValue::value_t::null:
        case JsonValue::value_t::discarded:
        case JsonValue::value_t::binary:
            Null();
            break;
        case JsonValue::value_t::boolean:
            Bool(value.get<bool>());
            break;
        case JsonValue::value_t::number_integer:
            Int(value.get<int64_t>());
            break;
        case JsonValue::value_t::number_unsigned:
            UInt(value.get<uint64_t>());
            break;
        case JsonValue::value_t::number_float:
            Double(value.get<double>());
            break;
        case JsonValue::value_t::string:
            // Taken by reference to avoid copying the string.
            String(value.get_ref<const std::string&>());
            break;
        case JsonValue::value_t::object:
            BeginObject();
            for (const auto& [key, member] : value.items()) {
                Key(key);
                Value(member);
            }
            EndObject();
            break;
        case JsonValue::value_t::array:
            BeginArray();
            for (const auto& element : value) {
                Value(element);
            }
            EndArray();
            break;
    }
}

}  // namespace Platform::Json
