// The ids of the dialog controls that the program, its templates and its tests address.
#pragma once

// MAINDLG, the program list panel: check box kFirstProgramBox + i stands for entry i of TheSched.
constexpr int kFirstProgramBox = 101;

// CHANGEDLG, the change panel.
constexpr int kOkButton = 301;
constexpr int kCancelButton = 302;
constexpr int kFirstDayBox = 310; // kFirstDayBox + d is weekday d, 0 (Sunday) to 6
constexpr int kSkipNextBox = 317;
constexpr int kTitleEdit = 318;
constexpr int kProgramEdit = 319;
constexpr int kRunOnceBox = 320;
constexpr int kTimeStatic = 321;
constexpr int kHourArrows = 322;
constexpr int kMinuteArrows = 323;
constexpr int kAmButton = 324;
constexpr int kPmButton = 325;
constexpr int kAlarmOnlyBox = 326;
constexpr int kCatchUpBox = 327;
constexpr int kProgramLabel = 328;
constexpr int kBrowseButton = 329;
constexpr int kEntryLabel = 330; // which entry the panel edits, "Entry n"

// HISTORYDLG, the History window: the set's run records, newest first, one a line.
constexpr int kHistoryLabel = 450;
constexpr int kHistoryList = 451;
constexpr int kHistoryCloseButton = 452;

// ABOUTDLG: the static that receives the build's date and time when the box opens.
constexpr int kBuildDateStatic = 201;

// MISSEDDLG, the box that offers the runs missed while away.
constexpr int kMissedHeading = 400;
constexpr int kMissedList = 401;
constexpr int kMissedRunNow = 402;
constexpr int kMissedSkip = 403;
