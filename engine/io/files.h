#pragma once
// Whole-file reads and writes and the folder operations the game needs. Paths are UTF-8
// text. Nothing here throws: every failure comes back as a one-line reason.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace eng::fs {

// The UTF-8 byte-order mark that text files of the game begin with.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

enum class Bom { Without, With };

bool FileExists(const std::string& path);    // a regular file (or a link to one)
bool FolderExists(const std::string& path);  // a folder (or a link to one)

// The whole file as text, its UTF-8 byte-order mark dropped when it has one.
IoResult<std::string> ReadText(const std::string& path);
// The whole file as bytes, exactly as stored.
IoResult<std::vector<std::uint8_t>> ReadBytes(const std::string& path);

// Writes the whole file in place, creating or truncating it. Not safe against a crash
// half-way; ReplaceAtomically is for files that must never be found cut.
IoStatus WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
IoStatus WriteBytes(const std::string& path, std::string_view bytes);
IoStatus WriteText(const std::string& path, std::string_view text, Bom bom = Bom::Without);

// Renames a file or folder. Fails when `to` already exists, so nothing is ever lost to a
// move; across file systems it copies and then deletes the source.
IoStatus Move(const std::string& from, const std::string& to);
// Copies one file. Fails when `to` exists unless overwrite is true.
IoStatus Copy(const std::string& from, const std::string& to, bool overwrite = false);
// Deletes a file or an empty folder. Deleting what is not there succeeds.
IoStatus Delete(const std::string& path);
// Makes a folder and any missing parents. Succeeds when the folder is already there.
IoStatus MakeFolder(const std::string& path);
// Names of the entries of a folder (files and folders), in byte order.
IoResult<std::vector<std::string>> ListFolder(const std::string& path);

}  // namespace eng::fs
