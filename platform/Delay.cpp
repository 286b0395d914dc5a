#include "Delay.h"

#include "Backend.h"
#include "TApplication.h"

void Sleep(unsigned milliseconds) { Application->PlatformBackend().Sleep(milliseconds); }
