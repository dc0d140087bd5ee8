// Small helpers every window shares.
#include "kit/GuiHelpers.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace mingshu::gui {

namespace {

// The one family every window's text uses, bold included: the first of these the machine has, looked up once.
// A font naming only this family resolves at once, where a list of families the machine lacks would be looked
// up again, face by face, for every font the windows make.
const QString &SongFamily() {
    static const QString family = [] {
        const QString preferred[] = {QStringLiteral("宋体"), QStringLiteral("SimSun"),
                                     QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                                     QStringLiteral("WenQuanYi Micro Hei")};
        for (const QString &name : preferred)
            if (QFontDatabase::hasFamily(name))
                return name;
        return QFont().family();
    }();
    return family;
}

} // namespace

QFont SongFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({SongFamily()});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void CentreOnScreen(QWidget *window) {
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QStringList ToQt(const std::vector<std::string> &lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto &line : lines)
        out << QString::fromStdString(line);
    return out;
}

QString JoinedLines(const std::vector<std::string> &lines) {
    return ToQt(lines).join(QLatin1Char('\n'));
}

void CloseOnEscape(QWidget *window) {
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
}

bool StageActionKey(QWidget *stage, QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        stage->window()->close();
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return false;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

} // namespace mingshu::gui
