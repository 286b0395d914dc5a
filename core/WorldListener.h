#pragma once

#include <cstdint>

// The only way the world reaches a display: every cell that a reset sets and every cell that
// a generation changes is reported here, in scan order (x outer, y inner), at the moment it is written.
class WorldListener {
public:
    virtual ~WorldListener() = default;
    virtual void CellReset(int x, int y, int value) = 0;
    // birthColour is the one the committing code gave the generation's births (0x00BBGGRR).
    virtual void CellCommitted(int x, int y, int value, std::uint32_t birthColour) = 0;
};

// Installs the listener (not owned); nullptr leaves the changes unreported.
void SetWorldListener(WorldListener* listener);
WorldListener* CurrentWorldListener();
