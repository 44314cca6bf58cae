/*
 * Wraps POSIX calls and std::filesystem so that failures come back as IoError values naming the
 * action and the path. Reads go through ReadWhole and writes through WriteWhole, with the
 * byte-order mark handled on top. The filesystem calls use their error_code forms, and FromCode
 * turns those codes into the same kind of error. Move is the most involved: it tries an atomic
 * rename, then a checked one, then copy and delete.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/io/posix_io.h"
#include "engine/io/unique_fd.h"

namespace eng::fs {
namespace {

namespace stdfs = std::filesystem;

IoError FromCode(std::string_view what, const std::string& path, const std::error_code& ec) {
    // On POSIX systems the codes of failed file system calls carry errno values, so the number can
    // be passed on as one.
    return posix::Failure(what, path, ec.value());
}

IoResult<std::string> ReadWhole(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return posix::Failure("open", path, errno);
    }
    struct stat info {};
    // open with O_RDONLY succeeds on a folder, so this check gives the clear "is a directory"
    // reason before any read is tried.
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return posix::Failure("read", path, EISDIR);
    }
    return posix::ReadAll(fd.Get(), path);
}

// Takes head and body apart so that a byte-order mark can go in front without copying the text.
// Truncation happens at open, so a later failure leaves the file short or empty.
IoStatus WriteWhole(const std::string& path, std::string_view head, std::string_view body) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        return posix::Failure("open", path, errno);
    }
    if (IoStatus s = posix::WriteAll(fd.Get(), head, path); !s) {
        return s;
    }
    if (IoStatus s = posix::WriteAll(fd.Get(), body, path); !s) {
        return s;
    }
    // An explicit close, because a delayed write error may show up only here.
    if (!fd.Close()) {
        return posix::Failure("close", path, errno);
    }
    return {};
}

// stat follows links, so a link counts as what it points to and a dangling one matches no type.
bool StatIs(const std::string& path, mode_t type) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

// lstat does not follow links, so a dangling link still counts as present and Move will neither
// overlook it as a source nor overwrite it as a target.
bool Present(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
    return StatIs(path, S_IFREG);
}

bool FolderExists(const std::string& path) {
    return StatIs(path, S_IFDIR);
}

IoResult<std::string> ReadText(const std::string& path) {
    IoResult<std::string> text = ReadWhole(path);
    // The result is tested first, as a failed read has no text to look into.
    if (text && text->starts_with(kUtf8Bom)) {
        text->erase(0, kUtf8Bom.size());
    }
    return text;
}

IoResult<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
    IoResult<std::string> data = ReadWhole(path);
    if (!data) {
        return IoError{data.Error()};
    }
    return std::vector<std::uint8_t>(data->begin(), data->end());
}

IoStatus WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return WriteWhole(path, {},
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IoStatus WriteBytes(const std::string& path, std::string_view bytes) {
    return WriteWhole(path, {}, bytes);
}

IoStatus WriteText(const std::string& path, std::string_view text, Bom bom) {
    return WriteWhole(path, bom == Bom::With ? kUtf8Bom : std::string_view(), text);
}

IoStatus Move(const std::string& from, const std::string& to) {
    if (!Present(from)) {
        return posix::Failure("move", from, ENOENT);
    }
    // The kernel checks for the target and renames in one step, so nothing can appear at the
    // target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // A file system without no-replace renames: check first (a small window remains).
        if (Present(to)) {
            return posix::Failure("move onto", to, EEXIST);
        }
        if (std::rename(from.c_str(), to.c_str()) == 0) {
            return {};
        }
        // Takes the new errno, so an EXDEV from the plain rename still reaches the copy path
        // below.
        err = errno;
    }
    if (err == EEXIST) {
        return posix::Failure("move onto", to, EEXIST);
    }
    // EXDEV means source and target are on different file systems, the one failure that copying
    // can get round.
    if (err != EXDEV) {
        return posix::Failure("move " + from + " to", to, err);
    }
    // Another file system: copy everything over, then drop the source.
    std::error_code ec;
    // Recursive for folders; links are copied as links rather than as the files they point to.
    stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::copy_symlinks, ec);
    if (ec) {
        stdfs::remove_all(to, ec);
        return FromCode("copy " + from + " to", to, ec);
    }
    // Runs only after the copy has fully succeeded. If removal fails, the complete copy stays and
    // the error names the source.
    stdfs::remove_all(from, ec);
    if (ec) {
        return FromCode("remove the moved", from, ec);
    }
    return {};
}

IoStatus Copy(const std::string& from, const std::string& to, bool overwrite) {
    if (!FileExists(from)) {
        // Only regular files are copied, and a folder gets its own reason instead of "not found".
        return posix::Failure("copy", from, FolderExists(from) ? EISDIR : ENOENT);
    }
    std::error_code ec;
    auto options = overwrite ? stdfs::copy_options::overwrite_existing : stdfs::copy_options::none;
    // copy_file can return false, so a false result without a code is reported as an existing
    // target.
    if (!stdfs::copy_file(from, to, options, ec) || ec) {
        return FromCode("copy " + from + " to", to,
                        ec ? ec : std::make_error_code(std::errc::file_exists));
    }
    return {};
}

IoStatus Delete(const std::string& path) {
    std::error_code ec;
    // remove gives false without an error when nothing is there, so only ec tells of a failure.
    stdfs::remove(path, ec);
    if (ec) {
        return FromCode("delete", path, ec);
    }
    return {};
}

IoStatus MakeFolder(const std::string& path) {
    std::error_code ec;
    stdfs::create_directories(path, ec);
    // Judges by the outcome, not by ec: what counts is that a folder is there now, whoever made
    // it. A plain file of that name ends in the error below.
    if (FolderExists(path)) {
        return {};
    }
    return FromCode("make the folder", path,
                    ec ? ec : std::make_error_code(std::errc::file_exists));
}

IoResult<std::vector<std::string>> ListFolder(const std::string& path) {
    std::error_code ec;
    stdfs::directory_iterator it(path, ec);
    if (ec) {
        return FromCode("list", path, ec);
    }
    std::vector<std::string> names;
    // A failed increment turns the iterator into the end iterator, so the loop stops either way
    // and the test after it tells an error from a normal finish.
    for (; it != stdfs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) {
        return FromCode("list", path, ec);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace eng::fs
