#pragma once

#include "platform/FormDesign.h"

// The fault window's design, which its form loads and the end-to-end suite reads.
const FormDesign& FaultWindowDesign();
