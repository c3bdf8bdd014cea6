/*
 * Builds a complete environment for one test and takes it down again: time zone, core layer, back
 * end and resources. The constructor installs them in an order where later steps rely on earlier
 * ones, run() pumps messages until the loop ends, and the destructor reports leftovers before it
 * resets anything.
 */
#include "platform/headless/test_bed.h"

#include "platform/api/window.h"
#include "platform/core/backend/backend.h"
#include "platform/core/windows/registry.h"
#include "platform/core/windows/resource_registry.h"
#include "platform/headless/dialog_routing.h"
#include "platform/headless/local_time.h"
#include "platform/headless/test_bed_state.h"

#include <cstdlib>

namespace headless {

namespace {

    // Both outlive a single bed: the resources are read when a bed is built, the report function
    // when it ends.
    const ModuleResourceSet* g_default_resources = nullptr;
    std::function<void(const std::string&)> g_leftover_report;

} // namespace

void TestBed::set_default_resources(const ModuleResourceSet* resources)
{
    g_default_resources = resources;
}

void TestBed::set_leftover_report(std::function<void(const std::string&)> report)
{
    g_leftover_report = std::move(report);
}

TestBed::TestBed(
    const std::string& local_start, const std::string& tz, const ModuleResourceSet* resources)
    : m_state(std::make_unique<State>())
{
    // had_tz tells an unset TZ from one set to an empty string, so the destructor can restore
    // either.
    if (const char* old = std::getenv("TZ")) {
        m_state->had_tz = true;
        m_state->saved_tz = old;
    }
    // The zone must be in force before local_start is parsed, because the same text gives another
    // time_t in another zone.
    setenv("TZ", tz.c_str(), 1);
    tzset();
    core::reset_layer();
    m_state->programs_before = running_programs();
    m_state->wall_start = parse_local_time(local_start);
    m_state->backend = std::make_unique<HeadlessBackend>(m_state->wall_start, m_state->script);
    core::install_backend(m_state->backend.get());
    static const ModuleResourceSet none;
    // The caller's resources come first, then the default set, then an empty one.
    const ModuleResourceSet* chosen = resources ? resources : g_default_resources;
    core::install_resources(chosen ? *chosen : none);
}

TestBed::~TestBed()
{
    if (g_leftover_report) {
        // Asked while the layer still holds its windows and timers, and only when a report
        // function is set, so without one there is no wait for programs.
        for (const std::string& leftover :
            leftovers(open_message_boxes(), m_state->programs_before))
            g_leftover_report(leftover);
    }
    core::reset_layer();
    // Uninstalled here because m_state, which owns the back end, is destroyed after this body.
    core::install_backend(nullptr);
    if (m_state->had_tz)
        setenv("TZ", m_state->saved_tz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void TestBed::set_module_path(const std::string& path)
{
    m_state->backend->set_executable_path(path);
}

void TestBed::remove_printing() { m_state->backend->remove_printing(); }

void TestBed::run()
{
    m_state->backend->set_stop_when_done(true);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Dialogs get each message first; one they take is not translated or dispatched again.
        if (!dialog_took_message(msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    m_state->backend->set_stop_when_done(false);
}

} // namespace headless
