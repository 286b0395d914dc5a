#pragma once

#include "platform/FormDesign.h"

// The main window's design: every control with its parent, place, size, caption, properties,
// tab order and the handlers its events call, in creation order.
const FormDesign& MainWindowDesign();
