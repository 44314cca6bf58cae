/*
 * Writes the new content to a hidden temporary file beside the target, flushes and closes it, and
 * renames it over the target. A TemporaryFile object owns the descriptor and the name, so an early
 * return at any step removes the leftover through its destructor. Release ends that ownership once
 * the rename has succeeded. The injection hook is asked before the real step and returns through
 * the same cleanup.
 */
#include "engine/io/atomic_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/io/posix_io.h"
#include "engine/io/unique_fd.h"

namespace eng::fs {
namespace {

// The temporary file of one replace: removed again unless it took the target's place.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        fd_.Close();
        // The path is empty when Create failed or after Release, so only a file this object still
        // owns is unlinked.
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }

    // Creates "<folder>/.<name>.tmp-XXXXXX" with a unique ending.
    IoStatus Create(const std::string& target) {
        // The slash stays with the folder part: "save/a.json" gives "save/.a.json.tmp-XXXXXX", and
        // a bare "a.json" gives ".a.json.tmp-XXXXXX". Sharing the target's folder keeps the later
        // rename within one folder.
        std::size_t slash = target.rfind('/');
        std::string folder =
            slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
        std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        std::string pattern = folder + "." + name + ".tmp-XXXXXX";
        // mkostemp overwrites the X characters in place, so it needs a writable, null-terminated
        // buffer, from which the final name is then read back.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
        if (fd < 0) {
            return posix::Failure("create a temporary file for", target, errno);
        }
        fd_ = UniqueFd(fd);
        path_.assign(buffer.data());
        return {};
    }

    int Fd() const { return fd_.Get(); }
    const std::string& Path() const { return path_; }
    bool Close() { return fd_.Close(); }
    // The file now lives under the target's name: nothing to clean.
    void Release() { path_.clear(); }

private:
    UniqueFd fd_;
    std::string path_;
};

// Makes the rename itself durable; a folder that cannot be synced costs only that.
void SyncFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    // "saves/a" gives "saves", "/a" gives "/" and "a" gives ".". Cutting at slash 0 without the
    // special case would leave an empty name.
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) {
        ::fsync(fd.Get());
    }
}

bool Injected(const AtomicWriteOptions& options, AtomicStep step) {
    // An empty std::function tests false, so with default options no step is made to fail.
    return options.injectFailure && options.injectFailure(step);
}

IoStatus InjectedFailure(std::string_view what, const std::string& path) {
    return IoError{"Cannot " + std::string(what) + " " + path + ": failure injected"};
}

}  // namespace

IoStatus ReplaceAtomically(const std::string& path, std::string_view data,
                           const AtomicWriteOptions& options) {
    if (Injected(options, AtomicStep::CreateTemporary)) {
        return InjectedFailure("create a temporary file for", path);
    }
    TemporaryFile temp;
    if (IoStatus s = temp.Create(path); !s) {
        return s;
    }

    // The new file keeps the old one's permissions; mkstemp alone would leave it owner-only.
    struct stat old {};
    // The mask keeps the permission bits with set-id and sticky bits and drops the file type. A
    // target that cannot be examined, such as a new one, gets 0644.
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(temp.Fd(), mode);

    // Split so that a failure can be injected with the file really part-written: 5 bytes go out as
    // 2 and then 3.
    std::size_t half = data.size() / 2;
    if (IoStatus s = posix::WriteAll(temp.Fd(), data.substr(0, half), temp.Path()); !s) {
        return s;
    }
    if (Injected(options, AtomicStep::Write)) {
        return InjectedFailure("write", temp.Path());
    }
    if (IoStatus s = posix::WriteAll(temp.Fd(), data.substr(half), temp.Path()); !s) {
        return s;
    }

    if (Injected(options, AtomicStep::Flush)) {
        return InjectedFailure("flush", temp.Path());
    }
    // Has to precede the rename; otherwise a crash could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(temp.Fd()) != 0) {
        return posix::Failure("flush", temp.Path(), errno);
    }
    // Closed by hand because close can still report a write error, which the destructor would have
    // no way to return.
    if (!temp.Close()) {
        return posix::Failure("close", temp.Path(), errno);
    }

    if (Injected(options, AtomicStep::Rename)) {
        return InjectedFailure("replace", path);
    }
    if (std::rename(temp.Path().c_str(), path.c_str()) != 0) {
        return posix::Failure("replace", path, errno);
    }
    // From here the temporary name is no longer ours, so the destructor must not unlink it.
    temp.Release();
    SyncFolderOf(path);
    return {};
}

IoStatus ReplaceAtomically(const std::string& path, std::span<const std::uint8_t> data,
                           const AtomicWriteOptions& options) {
    return ReplaceAtomically(
        path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), options);
}

}  // namespace eng::fs
