// The module's resources, one builder per resource; ModuleResources() assembles them.
#pragma once

#include "platform/win16.h"

DialogTemplate main_dialog_template(); // "MAINDLG", the program list panel
DialogTemplate change_dialog_template(); // "CHANGEDLG", the change panel
DialogTemplate about_dialog_template(); // "ABOUTDLG"
DialogTemplate history_dialog_template(); // "HISTORYDLG", the History window
DialogTemplate print_report_dialog_template(); // "PRINTREPORT", the box shown while printing
DialogTemplate missed_runs_dialog_template(); // "MISSEDDLG", the runs missed while away
MenuTemplate main_menu_template(); // "KORVALEN"
IconTemplate main_icon_template(); // "KORVALEN"
