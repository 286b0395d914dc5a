#pragma once

#include "tests/backend/Duty.h"

// What each case of the backend suite did for its duty. A case counts for the duty it declares
// (LIFE_UNLESS_DRIVEN) when it ran to its end without being skipped and went through the backend
// under test: its driver, delivering input the platform's way or reading back what the platform
// shows, the backend's own calls, or its message pump; a case that only looks at the shared
// classes could not fail for the backend. At each case's end a line
// "[ DUTY     ] Case.Name Duty counted|not-counted OF total" is printed and, when the environment's
// LIFE_SUITE_RECORD names a folder, written there as a file of the case's name, so that cases
// run one to a process add up. tests/backend/check-duties.py holds them to the checklist.
class DutyRecord {
public:
    // The running case is one of this duty.
    static void CaseOf(Duty duty);
    // The running case went through the backend under test.
    static void BackendUsed();
};
