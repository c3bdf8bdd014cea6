// The File menu's Change Program and Delete Program items name their entries: "&1 Backup".
#pragma once

// Sets the ten items' texts from the titles in TheSched; called wherever a title may change.
void show_entry_titles_in_menu();
