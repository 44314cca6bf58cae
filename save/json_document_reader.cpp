/*
 * Turns text into a tree by letting the JSON library's streaming parser report tokens to a
 * builder. Put stores a value where the parse currently stands, and Enter makes a newly stored
 * container the place for what follows, until its end event steps back out. Problems leave as
 * SaveFormatError exceptions, so the parser's return value is not needed.
 */
#include "save/json_document_reader.h"

#include <string>
#include <vector>

#include "engine/io/float_text.h"
#include "save/save_format_error.h"

namespace Save {

namespace {

using Json = nlohmann::ordered_json;

// Builds the tree as the library's own builder does, plus the depth guard and exact floats.
class BoundedTreeBuilder {
public:
    explicit BoundedTreeBuilder(Json& root) : root_(root) {}

    bool null() {
        Put(nullptr);
        return true;
    }
    bool boolean(bool v) {
        Put(v);
        return true;
    }
    bool number_integer(Json::number_integer_t v) {
        Put(v);
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        Put(v);
        return true;
    }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        // Every float in a save file is single precision; reading its text through double
        // first would round twice and can land on the neighbouring float.
        if (std::optional<float> f = eng::ParseFloatText(text)) {
            // Widening the float to double is exact, so narrowing it again when the tree is
            // written gives back the same float.
            Put(static_cast<double>(*f));
        } else {
            Put(v);
        }
        return true;
    }
    bool string(Json::string_t& v) {
        Put(std::move(v));
        return true;
    }
    bool binary(Json::binary_t&) {
        Put(nullptr);
        return true;
    }
    bool start_object(std::size_t) {
        Enter(Put(Json::value_t::object));
        return true;
    }
    bool key(Json::string_t& k) {
        // Finds or appends the key, so a repeated key reuses its slot and the later value wins.
        // The value event comes before this object can gain another key and move the slot.
        slot_ = &(*stack_.back())[k];
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Enter(Put(Json::value_t::array));
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        throw SaveFormatError(ex.what());
    }

private:
    template <typename V>
    Json* Put(V&& v) {
        if (stack_.empty()) {
            // Parentheses matter here: with braces the library could build a one-element array
            // around the value.
            root_ = Json(std::forward<V>(v));
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.emplace_back(std::forward<V>(v));
            return &parent.back();
        }
        *slot_ = Json(std::forward<V>(v));
        return slot_;
    }

    void Enter(Json* container) {
        // With 64 containers open the next one throws, so depth 64 passes and 65 fails.
        if (static_cast<int>(stack_.size()) >= kMaxJsonDepth) {
            throw SaveFormatError("JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                                  " levels");
        }
        // The pointers stay valid because only the innermost open container grows.
        stack_.push_back(container);
    }

    Json& root_;
    std::vector<Json*> stack_;
    Json* slot_ = nullptr;
};

bool IsJsonWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<Json> ReadJsonDocument(std::string_view text) {
    bool blank = true;
    for (char c : text) {
        if (!IsJsonWhiteSpace(c)) {
            blank = false;
            break;
        }
    }
    // The parser would report blank text as an error, but callers expect it to mean no value.
    if (blank) {
        return std::nullopt;
    }
    Json root;
    BoundedTreeBuilder builder(root);
    // The last two arguments demand that nothing but white space follows the value and keep
    // comments an error.
    Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, false);
    if (root.is_null()) {
        return std::nullopt;
    }
    return root;
}

}  // namespace Save
