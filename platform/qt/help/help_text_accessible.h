// How a screen reader finds the help text: a document named by the page's title whose text
// reads as the page does (no marks of the text engine's frames in it), with one heading or
// paragraph object for each of its blocks, so that a reader can move from heading to heading.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace qt {

// An accessibility factory (QAccessible::installFactory) for the help window's text browser.
QAccessibleInterface* accessible_help_text(const QString& class_name, QObject* object);

} // namespace qt
