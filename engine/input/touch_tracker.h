#pragma once
// Turns finger down/move/up events into per-frame touch phases. A finger that goes down and
// up between two frames is reported Began in one frame and Ended in the next, so no tap is
// ever lost; a held finger is Moved or Stationary depending on whether it moved.

#include <cstdint>
#include <vector>

#include "engine/input/touch.h"

namespace eng {

class TouchTracker {
public:
    void Down(std::int64_t finger, Vec2 position);
    void Move(std::int64_t finger, Vec2 position);
    void Up(std::int64_t finger, Vec2 position);
    void Cancel(std::int64_t finger);
    void CancelAll();

    // The touches of the frame that just ended its events, in the order they went down.
    void BuildFrame(std::vector<Touch>& out);

    int ActiveCount() const { return static_cast<int>(records_.size()); }

private:
    enum class Finish : std::uint8_t { None, Ended, Canceled };
    struct Record {
        std::int64_t finger = 0;
        int id = 0;
        int index = 0;
        Vec2 start{0.0f};
        Vec2 position{0.0f};
        Vec2 lastReported{0.0f};
        bool reported = false;  // has been in a snapshot (so Began is behind it)
        Finish finish = Finish::None;
    };
    Record* Live(std::int64_t finger);
    int FreeIndex() const;

    std::vector<Record> records_;
    int nextId_ = 1;
};

}  // namespace eng
