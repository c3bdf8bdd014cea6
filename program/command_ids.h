// Command ids of the main window: the menu items, the change panel's return to the list, and
// the commands the program posts itself.
#pragma once

#include "platform/win16.h"

constexpr UINT IDM_MAINDSP = 1202;
// Posted when the history of runs could not be written: shows why, once no check is under way.
constexpr UINT IDM_HISTORYFAILED = 1203;
// Sent by the program list panel once a click has switched an entry: its tip is brought up to date.
constexpr UINT IDM_ENTRYSWITCHED = 1206;
constexpr UINT IDM_PRINT = 1410;
constexpr UINT IDM_PRINTSETUP = 1420;
constexpr UINT IDM_HISTORY = 1440;
constexpr UINT IDM_EXIT = 1450;
constexpr UINT IDM_CHANGE1 = 1901; // to IDM_CHANGE1 + 4 for entries 0 to 4
constexpr UINT IDM_DELETE1 = 1906; // to IDM_DELETE1 + 4 for entries 0 to 4
constexpr UINT IDM_HELPCONTENTS = 3050;
constexpr UINT IDM_ABOUT = 3100;
constexpr UINT IDM_HELPSEARCH = 3150;
constexpr UINT IDM_HELPONHELP = 3300;
