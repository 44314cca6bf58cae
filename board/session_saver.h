#pragma once
// The running game as the merge run reaches it: the session save that ends every run. The
// running game's state implements it and the run finds it in the application's state table,
// so the board needs nothing from the layers above it.

#include "engine/routine/task.h"

namespace Grid {

class SessionSaver {
public:
    virtual ~SessionSaver() = default;
    // Builds the session record now and writes it in the background.
    virtual eng::Task<void> SaveGame() = 0;
};

}  // namespace Grid
