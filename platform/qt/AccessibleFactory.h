#pragma once

// Lets assistive technology see the graphic controls that the form and its groups paint. Safe to
// call more than once; only the first call installs anything.
void InstallAccessibleFactory();
