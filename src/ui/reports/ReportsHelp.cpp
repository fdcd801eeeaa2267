/*
 * Gives a window an F1 shortcut that, at each press, opens the help page of whatever topic the
 * window then carries.
 */
#include "ui/reports/ReportsHelp.h"

#include "app/HelpWindow.h"
#include "app/WhatsThis.h"

#include <QShortcut>
#include <QWidget>

void ReportsHelp::AddHelpKey(QWidget* window)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setObjectName(QStringLiteral("F1"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window,
                     [window] { ShowHelpTopic(HelpTopicOf(window)); });
}
