/*
 * Walks a JSON tree recursively and appends its text to one output string. Writer::Value picks the
 * form for a node by its type and hands containers to Object and Array, which call Value again one
 * level deeper. Both layouts take the same path; they differ in what Break adds and in the blank
 * after a colon. Object keys come out in the order they were inserted.
 */
#include "save/json_text_writer.h"

#include <cmath>
#include <cstdio>

#include "engine/io/float_text.h"

namespace Save {

namespace {

using Json = nlohmann::ordered_json;

void WriteString(std::string& out, const std::string& text) {
    out += '"';
    for (char ch : text) {
        // Unsigned, because where char is signed a UTF-8 byte such as 0xC3 would be negative and
        // fall under the control-character test below.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

class Writer {
public:
    Writer(std::string& out, JsonLayout layout)
        : out_(out), indented_(layout == JsonLayout::Indented) {}

    void Value(const Json& v, int depth) {
        switch (v.type()) {
            case Json::value_t::object:
                Object(v, depth);
                break;
            case Json::value_t::array:
                Array(v, depth);
                break;
            case Json::value_t::string:
                WriteString(out_, v.get_ref<const std::string&>());
                break;
            case Json::value_t::boolean:
                out_ += v.get<bool>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                out_ += std::to_string(v.get<std::int64_t>());
                break;
            case Json::value_t::number_unsigned:
                out_ += std::to_string(v.get<std::uint64_t>());
                break;
            case Json::value_t::number_float: {
                // The tree holds doubles, but the text is made for the float: 0.699999988079071
                // narrows to 0.7f and is written as 0.7.
                float f = static_cast<float>(v.get<double>());
                if (std::isfinite(f)) {
                    out_ += eng::FloatText(f);
                } else {
                    // JSON has no number token for these, so the text goes in quotes.
                    WriteString(out_, eng::FloatText(f));
                }
                break;
            }
            default:
                // Null lands here, and so would the library's binary values.
                out_ += "null";
        }
    }

private:
    void Break(int depth) {
        if (indented_) {
            out_ += '\n';
            out_.append(static_cast<std::size_t>(depth) * 2, ' ');
        }
    }

    void Object(const Json& v, int depth) {
        // Empty containers stay on one line in both layouts.
        if (v.empty()) {
            out_ += "{}";
            return;
        }
        out_ += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            Break(depth + 1);
            WriteString(out_, it.key());
            out_ += indented_ ? ": " : ":";
            Value(it.value(), depth + 1);
        }
        // The closing brace returns to the container's own depth: indented, {"a":1} at depth 0 has
        // its key after two spaces and its brace at the start of a line.
        Break(depth);
        out_ += '}';
    }

    void Array(const Json& v, int depth) {
        if (v.empty()) {
            out_ += "[]";
            return;
        }
        out_ += '[';
        bool first = true;
        for (const Json& element : v) {
            if (!first) {
                out_ += ',';
            }
            first = false;
            Break(depth + 1);
            Value(element, depth + 1);
        }
        Break(depth);
        out_ += ']';
    }

    std::string& out_;
    bool indented_;
};

}  // namespace

std::string WriteJsonText(const Json& value, JsonLayout layout) {
    std::string out;
    Writer(out, layout).Value(value, 0);
    return out;
}

}  // namespace Save
