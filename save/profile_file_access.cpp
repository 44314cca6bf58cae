#include "save/profile_file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace Save {

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

std::runtime_error Failure(const std::string& what, const std::string& path, int error) {
    return std::runtime_error(what + " '" + path + "': " + Reason(error));
}

// Closes the descriptor on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }
    // Closing can report a write the disk refused late, so callers check it.
    int Close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Failure("Could not write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string ParentFolder(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is only durable once the folder that records it is flushed too.
void SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) {
        ::fsync(dir.Get());
    }
}

// Writes a new file with exactly these bytes, flushed to the disk.
void WriteNewFile(const std::string& path, std::string_view bytes, int extraFlags) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | extraFlags, 0644));
    if (fd.Get() < 0) {
        throw Failure("Could not create", path, errno);
    }
    try {
        WriteAll(fd.Get(), bytes, path);
        if (::fsync(fd.Get()) != 0) {
            throw Failure("Could not flush", path, errno);
        }
        if (fd.Close() != 0) {
            throw Failure("Could not close", path, errno);
        }
    } catch (...) {
        // A cut file under this name would pass for a whole one.
        ::unlink(path.c_str());
        throw;
    }
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) {
    return path + ".tmp";
}

std::string ReadWholeFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        throw Failure("Could not open", path, errno);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Failure("Could not read", path, errno);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    std::string folder = ParentFolder(path);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw std::runtime_error("Could not make the folder '" + folder + "': " + ec.message());
    }
    std::string temporary = TemporaryPathFor(path);
    WriteNewFile(temporary, bytes, O_TRUNC);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        throw Failure("Could not replace", path, error);
    }
    SyncFolder(folder);
}

ProfileFileAccess ProfileFileAccess::Disk() {
    ProfileFileAccess access;
    access.move = [](const std::string& from, const std::string& to) -> std::string {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return Reason(errno);
        }
        SyncFolder(ParentFolder(to));
        return {};
    };
    access.copy = [](const std::string& from, const std::string& to) -> std::string {
        try {
            // O_EXCL: a copy never lands on a file that is already there.
            WriteNewFile(to, ReadWholeFile(from), O_EXCL);
            SyncFolder(ParentFolder(to));
            return {};
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    access.exists = [](const std::string& path) {
        struct stat info;
        return ::lstat(path.c_str(), &info) == 0;
    };
    access.read = [](const std::string& path) { return ReadWholeFile(path); };
    return access;
}

}  // namespace Save
