#pragma once
// The profile's dates: local wall-clock time as "yyyy/MM/dd HH:mm:ss" (what sessions and the
// profile store) and as "yyyyMMdd_HHmmss" (the stamp of a set-aside file), and the strict
// reading of the stored form that picks the latest session.

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace Save {

std::tm LocalNow();
std::string FormatSaveDate(const std::tm& local);
std::string FormatFileStamp(const std::tm& local);

// True only for text exactly in the stored form, with a real calendar date and time of day;
// no white space around it.
bool ParseSaveDate(std::string_view text, std::chrono::local_seconds& date);

}  // namespace Save
