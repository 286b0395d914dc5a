#pragma once

// A value in 0..n-1 from the C library's generator (the one srand seeds); 0 without a draw when n is 0.
int RandomBelow(int n);
