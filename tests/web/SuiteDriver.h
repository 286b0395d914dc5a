/*
 * Lets C++ tests act on the web page and read its state back, as an int result or through buffers
 * the caller owns. C linkage keeps the names unmangled, so the script's functions can be matched
 * to them by name.
 */
#pragma once

// The web driver's page half (SuiteDriver.js). Handles are the backend's page objects; texts are
// UTF-8, written to out with at most capacity bytes.
extern "C" {
// The C++ compiler cannot check these signatures against the script, so a changed parameter has to
// be changed on both sides.
void life_suite_press(int form, double x, double y, int button, int buttons);
void life_suite_click(int handle);
void life_suite_type(int handle, const char* text);
void life_suite_choose(int handle, int index);
void life_suite_key(int handle, const char* key);
void life_suite_focus(int handle, int item);
void life_suite_tab(int shift);
void life_suite_focus_stop(int form);
int life_suite_stop_has_focus(int form);
void life_suite_focused_key(const char* key, int ctrl);
// The capacity covers only out; bounds comes without a length, so caller and script must agree on
// how many ints it holds.
int life_suite_focus_item(int form, char* out, int capacity, int* bounds);
int life_suite_grid_name(int form, char* out, int capacity);
int life_suite_grid_cell(int form, char* out, int capacity, int* numbers);
void life_suite_watch_announcements(int form);
int life_suite_announcement(int index, char* out, int capacity);
void life_suite_command(int handle, int which);
void life_suite_others_copy(const char* text);
void life_suite_read_clipboard();
int life_suite_clipboard_read(char* out, int capacity);
void life_suite_drop_files(int form, const char* names);
int life_suite_drop_text(int form, const char* text);
void life_suite_watch_downloads();
int life_suite_offered(char* out, int capacity);
void life_suite_answer_error_box();
int life_suite_error_box(int part, char* out, int capacity);
int life_suite_error_icon();
int life_suite_graphic(int form, const char* name, int* bounds);
int life_suite_has_focus(int handle);
// Returns nothing, so the caller has only the contents of out to go by.
void life_suite_value(int handle, char* out, int capacity);
int life_suite_thumb_length(int handle);
void life_suite_label(int handle, char* out, int capacity);
int life_suite_checked(int handle);
int life_suite_pixel(int form, int x, int y);
}
