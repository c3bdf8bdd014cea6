// WM_OFFERMISSED: the runs missed while away, offered from the loop one offer at a time.
#pragma once

// Catch-up entries run by themselves; the rest go in one box, and the user's choices are carried
// out once it closes. Offers found while the box is open follow in a box of their own.
void offer_missed_runs();
