/*
 * Passes the wait to the backend of the global Application, which must exist before the first
 * call.
 */
#include "platform/Delay.h"

#include "platform/Backend.h"
#include "platform/TApplication.h"

void Sleep(unsigned milliseconds) { Application->PlatformBackend().Sleep(milliseconds); }
