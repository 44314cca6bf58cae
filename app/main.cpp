// Marrowfen: picks the backend, builds the game scene and runs the frame loop.
#include "engine/base/log.h"

int main(int, char**) {
    eng::log::Info("Marrowfen starting");
    return 0;
}
