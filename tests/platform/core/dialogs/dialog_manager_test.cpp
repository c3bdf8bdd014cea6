/*
 * Scripts keys, clicks, mnemonics and messages against dialogs made from templates, then checks
 * where the focus lands and which commands come out. Steps are only queued when they are added to
 * the bed; they play once run() is called or a modal box starts its own loop. Functions such as
 * SetFocus act at once, so they set the starting state before the queued input. Tests share one
 * message log, which is cleared after the windows exist so that creation traffic does not count.
 */
#include "tests/platform/core/layer_fixture.h"

#include <gtest/gtest.h>

using namespace layer_test;

namespace {

// Members are built in the order they are declared: the bed first, then the main window, then the
// dialog that takes it as parent. Changing that order would create windows before there is a bed.
struct DialogBed {
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow main;
    HWND dialog = CreateDialog(1, "TESTDLG", main, test_dialog_proc);

    // The body runs after the member initialisers, so it drops what CreateDialog logged and leaves
    // the dialog and its focus as they are.
    DialogBed() { log().clear(); }
    // Runs the scripted steps, then returns the commands the dialog received.
    std::vector<std::pair<int, int>> run()
    {
        bed.run();
        return commands();
    }
};

using Commands = std::vector<std::pair<int, int>>;

} // namespace

TEST(DialogManager, InitDialogTrueFocusesTheFirstTabStopAndFalseLeavesTheFocus)
{
    {
        DialogBed d;
        EXPECT_EQ(d.bed.focused_id(), kNameEdit);
    }
    // The flag is read while the constructor creates the dialog, so it is set before the bed and
    // put back right after. Left at FALSE it would change the starting focus in later tests.
    init_dialog_result = FALSE;
    DialogBed d;
    init_dialog_result = TRUE;
    EXPECT_EQ(d.bed.focus(), 0);
}

TEST(DialogManager, TabWalksTabStopsSkippingDisabledAndLandsOnTheCheckedRadio)
{
    DialogBed d;
    // With B checked, Tab enters the radio group at B and not at its first button.
    CheckDlgButton(d.dialog, kRadioB, 1);
    std::vector<int> seen;
    // Runs as a step after each Tab, so it records the focus between keys and not just at the end.
    auto note = [&] { seen.push_back(d.bed.focused_id()); };
    for (int i = 0; i < 5; ++i)
        d.bed.key(VK_TAB).then(note);
    // The fifth Tab wrapped from kStop to kNameEdit; this sixth one goes backwards and wraps to
    // kStop again.
    d.bed.key(VK_TAB, true).then(note);
    d.run();
    EXPECT_EQ(seen, (std::vector<int> { kCheck, kRadioB, kGo, kStop, kNameEdit, kStop }));
}

TEST(DialogManager, ArrowsMoveWithinTheGroupAndCheckAutoRadios)
{
    DialogBed d;
    // The click checks A and notifies. Down then moves the focus to B, checks it, clears A and
    // notifies for B, which makes two commands in all.
    d.bed.click(kRadioA).key(VK_DOWN);
    Commands got = d.run();
    EXPECT_EQ(d.bed.focused_id(), kRadioB);
    EXPECT_EQ(d.bed.checked(kRadioA), 0u);
    EXPECT_EQ(d.bed.checked(kRadioB), 1u);
    EXPECT_EQ(got, (Commands { { kRadioA, BN_CLICKED }, { kRadioB, BN_CLICKED } }));
}

TEST(DialogManager, EnterEscapeSpaceAndMnemonics)
{
    struct Row {
        const char* name;
        int focus;
        WPARAM key;
        Commands expected;
    };
    const Row rows[] = {
        { "enter on a focused push button sends its id", kGo, VK_RETURN, { { kGo, BN_CLICKED } } },
        { "enter elsewhere sends the default button", kNameEdit, VK_RETURN,
            { { kStop, BN_CLICKED } } },
        { "escape sends IDCANCEL", kCheck, VK_ESCAPE, { { IDCANCEL, BN_CLICKED } } },
        { "space toggles a check box and notifies", kCheck, VK_SPACE, { { kCheck, BN_CLICKED } } },
        { "space clicks a push button", kGo, VK_SPACE, { { kGo, BN_CLICKED } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new bed for each row keeps a toggled box, a moved focus or a logged command from
        // reaching the next row.
        DialogBed d;
        SetFocus(GetDlgItem(d.dialog, row.focus));
        d.bed.key(row.key);
        EXPECT_EQ(d.run(), row.expected);
    }
}

TEST(DialogManager, DisabledDefaultButtonMakesEnterDoNothingAndNoDefaultGivesIdok)
{
    DialogBed d;
    // Enter on the check box still looks to kStop as the default button, but a disabled one sends
    // nothing, and IDOK does not take its place.
    EnableWindow(GetDlgItem(d.dialog, kStop), FALSE);
    SetFocus(GetDlgItem(d.dialog, kCheck));
    d.bed.key(VK_RETURN);
    EXPECT_TRUE(d.run().empty());

    DialogBed other;
    // With kStop gone the dialog has no default button, and only then does Enter fall back to
    // IDOK.
    DestroyWindow(GetDlgItem(other.dialog, kStop));
    SetFocus(GetDlgItem(other.dialog, kNameEdit));
    other.bed.key(VK_RETURN);
    EXPECT_EQ(other.run(), (Commands { { IDOK, BN_CLICKED } }));
}

TEST(DialogManager, MnemonicsClickButtonsAndStaticsFocusTheNextControl)
{
    DialogBed d;
    SetFocus(GetDlgItem(d.dialog, kCheck));
    // The letter g both focuses and clicks kGo. The letter n belongs to a static, which cannot be
    // clicked, so the focus moves on to the edit and no command is added.
    d.bed.mnemonic('g').then([&] { EXPECT_EQ(d.bed.focused_id(), kGo); }).mnemonic('n');
    EXPECT_EQ(d.run(), (Commands { { kGo, BN_CLICKED } }));
    EXPECT_EQ(d.bed.focused_id(), kNameEdit);
}

TEST(DialogManager, SettingStateFromCodeSendsNoClickAndAClickToggles)
{
    DialogBed d;
    CheckDlgButton(d.dialog, kCheck, 1);
    SetDlgItemText(d.dialog, kNameEdit, "typed");
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(IsDlgButtonChecked(d.dialog, kCheck), 1u);
    // The box was checked from code, so this click takes it from 1 to 0 and sends the single
    // command expected.
    d.bed.click(kCheck);
    EXPECT_EQ(d.run(), (Commands { { kCheck, BN_CLICKED } }));
    EXPECT_EQ(IsDlgButtonChecked(d.dialog, kCheck), 0u);
    EXPECT_EQ(d.bed.focused_id(), kCheck);
    // Four bytes hold three characters and the terminator, so "typed" comes back as "typ" with a
    // length of 3.
    char text[4];
    EXPECT_EQ(GetDlgItemText(d.dialog, kNameEdit, text, sizeof text), 3);
    EXPECT_STREQ(text, "typ");
}

TEST(DialogManager, FocusGivenToTheDialogGoesBackToItsLastControl)
{
    DialogBed d;
    SetFocus(GetDlgItem(d.dialog, kGo));
    SetFocus(d.main);
    // The dialog hands the focus on to the control that last had it, kGo, and not to its first tab
    // stop.
    SetFocus(d.dialog);
    EXPECT_EQ(d.bed.focused_id(), kGo);
}

TEST(DialogManager, NextDialogControlMessageMovesLikeTab)
{
    DialogBed d;
    // A posted message waits in the queue until run(), while the sent ones below act at once. With
    // a zero lParam, wParam 0 means next and 1 means previous; with a nonzero lParam, wParam is
    // the handle of the control to focus.
    PostMessage(d.dialog, WM_NEXTDLGCTL, 0, 0);
    d.run();
    EXPECT_EQ(d.bed.focused_id(), kCheck);
    SendMessage(d.dialog, WM_NEXTDLGCTL, 1, 0);
    EXPECT_EQ(d.bed.focused_id(), kNameEdit);
    SendMessage(d.dialog, WM_NEXTDLGCTL, GetDlgItem(d.dialog, kStop), 1);
    EXPECT_EQ(d.bed.focused_id(), kStop);
}

namespace {

// Escape arrives as an IDCANCEL command, and the 7 given to EndDialog becomes the result of
// DialogBox. TRUE for WM_INITDIALOG accepts the default focus.
BOOL ends_with_seven(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        EndDialog(dialog, 7);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

} // namespace

TEST(DialogManager, DialogBoxDisablesItsOwnerAndReturnsTheEndValue)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow main;
    bool ownerEnabledInside = true;
    // The steps have to be queued first, because DialogBox does not return until one of them ends
    // it. The flag starts as true, so the test also fails if the step never runs.
    bed.then([&] { ownerEnabledInside = IsWindowEnabled(main); }).key(VK_ESCAPE);
    // TESTDLG is a child template; a modal box of it still runs its own loop.
    int result = DialogBox(1, "TESTDLG", main, ends_with_seven);
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_TRUE(IsWindowEnabled(main));
    // A template that cannot be found gives -1 at once, without waiting for a step.
    EXPECT_EQ(DialogBox(1, "NOSUCHDLG", main, ends_with_seven), -1);
}

TEST(DialogManager, AFocusedWindowThatIsDestroyedLosesTheFocusFirst)
{
    headless::TestBed bed("2026-12-21 09:00:00", "UTC", &test_resources());
    const MainWindow main;
    SetFocus(main);
    log().clear();
    DestroyWindow(main);
    // An assertion and not an expectation, since the two lines below index the log.
    ASSERT_GE(log().size(), 2u);
    EXPECT_EQ(log()[0].message, WM_KILLFOCUS);
    EXPECT_EQ(log()[1].message, WM_DESTROY);
    EXPECT_EQ(GetFocus(), 0);
}

// A static that is a tab stop takes the focus by Tab, by its mnemonic from the accessibility
// table and by the mouse, and keeps the arrows and characters for itself; a plain static never
// takes it.
TEST(DialogManager, AStaticThatIsATabStopTakesTheFocusAndItsKeys)
{
    headless::TestBed bed { "2026-12-21 09:00:00", "UTC", &test_resources() };
    const MainWindow main;
    const HWND dialog = CreateDialog(1, "VALUEDLG", main, test_dialog_proc);
    std::vector<int> seen;
    auto note = [&] { seen.push_back(bed.focused_id()); };
    // The focus goes from kValue by Tab to kValueOk and by the mnemonic back to kValue, where the
    // arrows and the letter leave it. Clicking Ok and then the value ends on kValue again, and the
    // click on the plain label moves nothing.
    bed.then(note)
        .key(VK_TAB)
        .then(note)
        .mnemonic('v')
        .then(note)
        .key(VK_DOWN)
        .key(VK_LEFT)
        .character('o')
        .then(note)
        .click(kValueOk)
        .click(kValue)
        .then(note)
        .click(kValueLabel)
        .then(note);
    // The queued steps have not played yet, so this drops only what creating the dialog logged.
    log().clear();
    bed.run();

    EXPECT_EQ(seen, (std::vector<int> { kValue, kValueOk, kValue, kValue, kValue, kValue }));
    // The dialog manager asks for this code before it treats a key as its own; these two flags are
    // what keep Down, Left and the letter o with the static.
    EXPECT_EQ(SendMessage(GetDlgItem(dialog, kValue), WM_GETDLGCODE, 0, 0),
        DLGC_WANTARROWS | DLGC_WANTCHARS);
    EXPECT_EQ(SendMessage(GetDlgItem(dialog, kValueLabel), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    // Only the click on Ok is a command: its letter typed on the display is no mnemonic.
    EXPECT_EQ(commands(), (Commands { { kValueOk, BN_CLICKED } }));
}
