/*
 * Keeps one listener for the whole program; installing another replaces it, and the pointer must
 * stay valid while installed.
 */
#include "core/WorldListener.h"

namespace {
WorldListener* currentListener = nullptr;
}

void SetWorldListener(WorldListener* listener) { currentListener = listener; }

WorldListener* CurrentWorldListener() { return currentListener; }
