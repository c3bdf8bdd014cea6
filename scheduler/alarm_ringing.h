// The sounds of open alarm boxes. An alarm's sound rings over and over from the moment its box
// opens until the box is answered or its ring time (RingMinutes) is up; the box stays open
// after. Of several alarms open at once, the one whose sound is playing goes on ringing, as a
// new sound never cuts off one that plays; when it stops, the newest alarm still within its ring
// time rings in its place.
#pragma once

#include "platform/win16.h"

#include <string>

// The main window's timer that ends the rings whose time is up.
constexpr UINT kRingTimerId = 1236;

// Starts ringing `sound` for an alarm box about to open; the number to stop it with.
int start_ringing(const std::string& sound);
// The alarm's box was answered.
void stop_ringing(int ring);
// WM_TIMER kRingTimerId: rings past their time fall silent.
void end_rings_past_their_time();
