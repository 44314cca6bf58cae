#pragma once
// Small POSIX helpers shared by the file functions: reading and writing a whole descriptor
// through short transfers and interrupted calls, and readable failure lines.

#include <string>
#include <string_view>

#include "engine/io/io_result.h"

namespace eng::fs::posix {

// "Cannot <what> <path>: <system reason>" for the errno value err.
IoError Failure(std::string_view what, const std::string& path, int err);

// Everything up to end of file.
IoResult<std::string> ReadAll(int fd, const std::string& path);

// All of data, retrying short writes and interruptions.
IoStatus WriteAll(int fd, std::string_view data, const std::string& path);

}  // namespace eng::fs::posix
