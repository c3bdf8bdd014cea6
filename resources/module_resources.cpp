/*
 * Gathers the dialog, menu and icon templates into one set.
 */
#include "resources/templates.h"

const ModuleResourceSet& ModuleResources()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ModuleResourceSet resources {
        {
            main_dialog_template(),
            change_dialog_template(),
            about_dialog_template(),
            print_report_dialog_template(),
            missed_runs_dialog_template(),
            history_dialog_template(),
        },
        { main_menu_template() },
        { main_icon_template() },
    };
    return resources;
}
