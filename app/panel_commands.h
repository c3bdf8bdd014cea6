// The main window's commands that swap the two panels and delete entries.
#pragma once

#include "platform/win16.h"

#include <cstdint>

// Destroys the panel when there is one and clears its handle.
void destroy_panel(HWND& panel);

// Replaces the change panel with the program list panel (the change panel's Ok and Cancel).
void show_list_panel();

// Replaces whichever panel is open, unsaved, with a change panel for `entry`.
void show_change_panel(std::int16_t entry);

// Resets `entry` to a blank "Program n", shows it in the open panel and saves the set.
void delete_program(std::int16_t entry);
