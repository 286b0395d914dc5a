#pragma once

#include "core/Pattern.h"

#include <string_view>

// Reads plain text: comment lines starting with '!', then one line per row with '.' for a dead
// cell and 'O' or '*' for a live one. A row may leave out its trailing dead cells, and an empty
// line is a row of dead cells; empty lines at the end are not rows. Throws PatternError for
// anything else.
Pattern ReadPlainText(std::string_view text);
