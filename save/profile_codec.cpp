/*
 * Joins the snapshot's JSON conversion with the text reader and writer, passing through a tree in
 * both directions.
 */
#include "save/profile_codec.h"

#include "save/json_document_reader.h"
#include "save/save_json.h"

namespace Save {

std::string SerializeProfile(const SaveFileSnapshot& profile, JsonLayout layout) {
    nlohmann::ordered_json tree = profile;
    return WriteJsonText(tree, layout);
}

std::optional<SaveFileSnapshot> DeserializeProfile(std::string_view text) {
    // Stripped first, so a file holding just the mark counts as blank.
    if (text.starts_with(eng::fs::kUtf8Bom)) {
        text.remove_prefix(eng::fs::kUtf8Bom.size());
    }
    std::optional<nlohmann::ordered_json> tree = ReadJsonDocument(text);
    if (!tree) {
        return std::nullopt;
    }
    return tree->get<SaveFileSnapshot>();
}

}  // namespace Save
