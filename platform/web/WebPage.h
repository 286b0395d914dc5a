#pragma once

#include <cstdint>

#include "platform/web/WebEvent.h"

// The functions of the page that the Web*.js libraries supply. Elements, timers and error boxes
// are page objects named by a handle; coordinates are in pixels of the picture; colours are
// picture pixels (0xFFRRGGBB); strings are UTF-8.
extern "C" {
int life_element_create(int kind, int parent);
void life_element_destroy(int element);
void life_element_bounds(int element, int left, int top, int width, int height);
void life_element_visible(int element, bool visible);
void life_element_caption(int element, const char* caption);
void life_element_font(int element, const char* family, int height, std::uint32_t colour);
void life_element_colour(int element, std::uint32_t colour);
void life_element_name(int element, const char* name);
// Puts the element next in its form's tab order, which the page's order of elements gives.
void life_element_tab(int element);
// A graphic control's element reads as text (a label's) or as an image with this name.
void life_graphic_describe(int element, bool text, const char* name);

void life_edit_text(int element, const char* text);
// The box's text as UTF-8 in out (at most capacity bytes with the zero); returns its whole length in bytes.
int life_edit_value(int element, char* out, int capacity);
void life_radio_clear(int element);
void life_radio_add(int element, const char* text);
void life_radio_index(int element, int index);
void life_range_limits(int element, int min, int max);
void life_range_position(int element, int position);
int life_range_value(int element);
void life_range_ticks(int element, int frequency, int thumbLength);

// The form's canvas shows width x height pixels in the canvas's byte order at rgba.
void life_form_size(int element, int width, int height, const std::uint32_t* rgba);
void life_form_show(int element);
void life_form_announce(int element, const char* text);
void life_form_invalidate(int element, int left, int top, int right, int bottom);
// A line of the picture's text over the box just invalidated, which the page draws again at its
// canvas's resolution when that is not the picture's; colours here are the design's (0x00BBGGRR).
// The boxes that follow it are pixels drawn over it since, shown as the picture holds them.
void life_form_text(int element, int left, int top, int right, int bottom, int x, int y, const char* family, int height,
                    std::uint32_t colour, std::uint32_t background, const char* text);
void life_form_overdrawn(int element, int left, int top, int right, int bottom);

int life_text_width(const char* family, int height, const char* text);
int life_text_height(const char* family, int height);
void life_draw_text(std::uint32_t* pixels, int stride, int clipLeft, int clipTop, int clipRight, int clipBottom, int x,
                    int y, const char* family, int height, std::uint32_t colour, const char* text);

void life_timer_start(int timer, int milliseconds);
void life_timer_stop(int timer);
void life_error_show(int box, const char* title, const char* message);

int life_events_waiting();
bool life_next_event(WebEvent* event);
// The text held with the event taken last, or by the call that returned last: its length in
// UTF-8 bytes (-1 for none), and a copy of it in out (at most capacity bytes with the zero).
int life_held_length();
void life_held_copy(char* out, int capacity);

// Patterns in and out: the form takes the page's paste, copy, key and drop events; the program's
// limit for pattern text; the page's link's pattern; the clipboard, with the text as it is or as a
// link to the page; the file input (a wait for the user), the name to save under and the download
// of a saved file. Those answering true hold a path.
void life_form_patterns(int form);
void life_pattern_limit(double bytes);
bool life_link_pattern();
void life_clipboard_write(const char* text, bool asLink);
bool life_open_file();
bool life_save_name(const char* suggested);
void life_file_saved(const char* path);
// The form's focus stop (WebFocusStop.js): made last in the form, placed and named, and told its
// focused item; rectangles in the form's pixels.
int life_focus_stop_create(int form);
void life_focus_stop_place(int stop, int left, int top, int width, int height, const char* name, int columns, int rows,
                           const char* hint);
void life_focus_stop_item(int stop, int left, int top, int width, int height, const char* text, int column, int row);
void life_focus_stop_destroy(int stop);
// These three, like life_open_file, let the browser run while the program waits: they return on
// a later turn of its event loop.
void life_wait_event();
void life_yield();
void life_sleep(unsigned milliseconds);
}
