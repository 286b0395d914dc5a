#pragma once

// What the user asks of the window through the platform's own standard shortcuts (Ctrl+C, or
// Cmd+C on a Mac, the page's copy event), raised by the form's peer rather than spelt as keys, so
// the window binds commands whatever keys a platform gives them. CopyLink is the page's: a link
// that opens the program with the world; the desktop has no address to link to.
enum class FormCommand { Copy, Paste, Open, Save, CopyLink };
