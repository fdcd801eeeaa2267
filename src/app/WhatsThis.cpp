/*
 * Stores help topics as a dynamic property on widgets and finds a control's topic by walking up
 * its parents. Right-button releases reach WhatsThisFilter, which calls WhatsThisPopup. That call
 * records the control in a shared target slot and opens the single mnuWhatsThis menu, whose action
 * shows the target's topic. The target is cleared one event-loop turn after the menu hides, so the
 * action, which fires after the hide, still finds it. F1 shortcuts resolve the focused control's
 * topic when the key is pressed.
 */
#include "app/WhatsThis.h"

#include "app/HelpWindow.h"
#include "app/Helpers.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVariant>

namespace {
// The dynamic property that holds a topic; HelpTopicOf reads it back as an int.
const char* const kTopicProperty = "helpTopic";

// A function-local static shared by every call. Because it is a QPointer, it reads null once the
// widget is destroyed, so a deleted control is never used as the target.
QPointer<QWidget>& TargetSlot()
{
    static QPointer<QWidget> target;
    return target;
}

// The single menu, also held as a QPointer: deleting it or its parent window leaves the slot null,
// and the next WhatsThisMenu call builds a new menu.
QPointer<QMenu>& MenuSlot()
{
    static QPointer<QMenu> menu;
    return menu;
}
} // namespace

void SetHelpTopic(QWidget* control, int topic)
{
    if (control)
        control->setProperty(kTopicProperty, topic);
}

void SetWindowHelp(QWidget* window, int topic)
{
    if (!window)
        return;
    SetHelpTopic(window, topic);
    const QString name = QStringLiteral("F1");
    // The shortcut is found by its object name among the window's direct children. Repeated calls
    // therefore only update the topic property and never stack a second F1 shortcut.
    if (window->findChild<QShortcut*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setObjectName(name);
    help->setContext(Qt::WindowShortcut);
    // The lambda looks up the topic when F1 is pressed, so a later topic change or a focus change
    // takes effect without reconnecting.
    QObject::connect(help, &QShortcut::activated, window,
                     [window] { ShowHelpTopic(WindowHelpTopic(window)); });
}

int WindowHelpTopic(const QWidget* window)
{
    const QWidget* focus = window ? window->focusWidget() : nullptr;
    // When the window has no focus widget, or the focus widget lies outside the window, the
    // window's own topic is used.
    return HelpTopicOf(focus && window->isAncestorOf(focus) ? focus : window);
}

int HelpTopicOf(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        bool ok = false;
        // An unset property is an invalid QVariant and converts with ok false, so the walk goes on
        // to the parent. A topic explicitly set to 0 still stops the walk.
        const int topic = w->property(kTopicProperty).toInt(&ok);
        if (ok)
            return topic;
    }
    return 0;
}

QMenu* WhatsThisMenu()
{
    QPointer<QMenu>& menu = MenuSlot();
    // A menu built for an earlier main window is deleted. This nulls the QPointer, so the block
    // below builds a menu for the current main window.
    if (menu && menu->parentWidget() != MainWindow())
        delete menu.data();
    if (!menu) {
        menu = new QMenu(MainWindow());
        menu->setObjectName(QStringLiteral("mnuWhatsThis"));
        QAction* item = menu->addAction(QObject::tr("Whats This"));
        item->setObjectName(QStringLiteral("mnuWhatsThisHelp"));
        QObject::connect(item, &QAction::triggered, menu, [] { ShowWhatsThisHelp(); });
        // Choosing an item closes the menu before the item is triggered, so the
        // target is let go only once the events of the closing have run.
        QMenu* self = menu;
        QObject::connect(menu, &QMenu::aboutToHide, menu, [self] {
            // Using self as the context drops the deferred call if the menu is deleted first. The
            // visibility check keeps the target when the menu was reopened before the call ran.
            QTimer::singleShot(0, self, [self] {
                if (!self->isVisible())
                    TargetSlot() = nullptr;
            });
        });
    }
    return menu;
}

QMenu* WhatsThisPopup(QWidget* control, Qt::MouseButton button, const QPoint& globalPos)
{
    if (button != Qt::RightButton || !control)
        return nullptr;
    QMenu* menu = WhatsThisMenu();
    // The target is stored before popup because popup returns at once, and the action's handler
    // reads the target later.
    TargetSlot() = control;
    menu->popup(globalPos);
    return menu;
}

QWidget* WhatsThisTarget()
{
    return TargetSlot().data();
}

void ShowWhatsThisHelp()
{
    if (const QWidget* target = WhatsThisTarget())
        ShowHelpTopic(HelpTopicOf(target));
}

void InstallWhatsThis(QWidget* control)
{
    // The filter is a child of the control, so finding one among its direct children shows the
    // control is already set up.
    if (!control || control->findChild<WhatsThisFilter*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new WhatsThisFilter(control);
    QList<QWidget*> receivers{control};
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        receivers << area->viewport();
    if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control))
        if (auto* edit = control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            receivers << edit;
    for (QWidget* receiver : receivers) {
        // PreventContextMenu stops the receiver's own context menu, which would otherwise open
        // beside the What's This menu.
        receiver->setContextMenuPolicy(Qt::PreventContextMenu);
        receiver->installEventFilter(filter);
    }
}

WhatsThisFilter::WhatsThisFilter(QWidget* control) : QObject(control), m_control(control) {}

bool WhatsThisFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only a right-button release is consumed, and the popup always targets m_control even when
    // the event reached a viewport or inner line edit. Presses and other events pass on unchanged.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            WhatsThisPopup(m_control, mouse->button(), mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
