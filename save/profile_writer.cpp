/*
 * Joins the mark and the serialized profile in memory before the replace starts, so a failure in
 * serialization leaves the old file untouched.
 */
#include "save/profile_writer.h"

#include "save/profile_codec.h"
#include "save/profile_file_access.h"

namespace Save {

std::string ProfileFileBytes(const SaveFileSnapshot& snapshot) {
    std::string bytes(kUtf8ByteOrderMark);
    bytes += SerializeProfile(snapshot);
    return bytes;
}

void WriteProfileFile(const std::string& path, const SaveFileSnapshot& snapshot) {
    ReplaceFileAtomically(path, ProfileFileBytes(snapshot));
}

}  // namespace Save
