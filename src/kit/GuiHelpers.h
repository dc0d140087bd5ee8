// Small helpers every window shares: the program's font, centring a window on its screen, colour values, window
// frames and the conversions between the logic's UTF-8 strings and Qt's strings.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QKeyEvent;
class QWidget;

namespace mingshu::gui {

// 宋体 where it exists, then the CJK faces Debian ships, so Chinese never falls back to Japanese glyph forms.
QFont SongFont(int pixels = 12, bool bold = false);
// Moves a window so that its frame is centred on the available area of its screen.
void CentreOnScreen(QWidget *window);

// A UTF-8 string of the logic as a Qt string.
inline QString Q(const std::string &utf8) {
    return QString::fromStdString(utf8);
}
// Lines of the logic as a Qt string list, and joined into one text with line feeds.
QStringList ToQt(const std::vector<std::string> &lines);
QString JoinedLines(const std::vector<std::string> &lines);

// Colour values keep red in the low byte, then green, then blue.
inline QColor WinColour(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A window with the system menu and the close box only: no minimise or maximise box.
inline Qt::WindowFlags SystemMenuOnly() {
    return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
           Qt::CustomizeWindowHint;
}

// Escape closes a window, wherever the focus is inside it.
void CloseOnEscape(QWidget *window);

// How an animated stage (the lot cylinder, the moon blocks) takes a key: used there or ignored, never handed on
// to be sent back. Escape closes the stage's window; modifier keys, Tab and shortcuts (Ctrl, Alt, Meta held)
// belong to the desktop and the input method and are ignored. True for any other key: the stage's own action.
bool StageActionKey(QWidget *stage, QKeyEvent *event);

} // namespace mingshu::gui
