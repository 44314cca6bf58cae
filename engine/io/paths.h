#pragma once
// Path text helpers: joining folder and file names, and telling a plain file name from one
// that could reach outside its folder.

#include <string>
#include <string_view>

namespace eng::fs {

// folder + "/" + name, with exactly one separator between them. An empty folder gives name;
// an empty name gives folder.
std::string JoinPath(std::string_view folder, std::string_view name);

// True for a name that stays inside the folder it is joined to: not empty or blank, no "/" or
// "\\", no NUL, no drive prefix such as "C:", and not "." or "..".
bool IsPlainFileName(std::string_view name);

}  // namespace eng::fs
