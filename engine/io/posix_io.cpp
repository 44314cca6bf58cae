/*
 * Loops over single read and write system calls until the whole transfer is done. The first error
 * other than an interruption ends the loop and becomes a line built by Failure.
 */
#include "engine/io/posix_io.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng::fs::posix {

// Takes the errno value as an argument, so the string building here cannot disturb it.
IoError Failure(std::string_view what, const std::string& path, int err) {
    std::string message = "Cannot ";
    message.append(what);
    message += ' ';
    message += path;
    message += ": ";
    message += std::generic_category().message(err);
    return IoError{std::move(message)};
}

IoResult<std::string> ReadAll(int fd, const std::string& path) {
    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure("read", path, errno);
        }
        // Zero bytes means end of file; an empty file gives an empty string, not an error.
        if (got == 0) {
            return data;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
}

IoStatus WriteAll(int fd, std::string_view data, const std::string& path) {
    while (!data.empty()) {
        ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Failure("write", path, errno);
        }
        // If 4 of 10 bytes were taken, the next pass offers the remaining 6.
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return {};
}

}  // namespace eng::fs::posix
