/*
 * Takes the remainder of a std::rand() draw, and returns early for n = 0, where the division would
 * be undefined.
 */
#include "core/Random.h"

#include <cstdlib>

int RandomBelow(int n) {
    if (n == 0) {
        return 0;
    }
    return std::rand() % n;
}
