/*
 * Holds the page on using help as one HTML literal built into the program, so it needs no help
 * file.
 */
#include "platform/qt/help/help_on_help.h"

#include <QString>

namespace qt {

QString help_on_help_html()
{
    // The button names and keys are written out by hand from the help window's toolbar and
    // shortcuts, so a change there needs one here. The title element ends up in the window's title
    // bar.
    return QStringLiteral(R"(<html><head><title>Using Help</title></head><body>
<h1>Using Help</h1>
<p>The help window shows the help of the program you are using. Its toolbar has these
buttons:</p>
<table cellpadding="4">
<tr><td><b>Contents</b></td><td>shows the start of the help, with its list of topics.</td></tr>
<tr><td><b>Search</b></td><td>shows or hides the search list beside the text.</td></tr>
<tr><td><b>Back</b></td><td>goes back to the page you saw before.</td></tr>
<tr><td><b>Forward</b></td><td>goes forward again after Back.</td></tr>
<tr><td><b>Help on Help</b></td><td>shows this page.</td></tr>
</table>
<h2>Finding a topic</h2>
<p>Click an underlined link to go to the topic it names. Back brings you where you were.</p>
<p>To search, type a word into the field above the search list. The list moves to the first
keyword that starts like the word you type. Press Enter, or double-click a keyword, to show
its topic.</p>
<h2>Keys</h2>
<p>Alt+Left goes back and Alt+Right goes forward. Page Up, Page Down and the arrow keys scroll
the text. Ctrl+F puts the cursor in the search field.</p>
<p>Close the help window at any time; the program opens it again when you ask for help. It
closes by itself when the program ends.</p>
</body></html>)");
}

} // namespace qt
