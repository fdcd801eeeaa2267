#pragma once

#include "app/HelpTopics.h"

#include <QObject>
#include <QPoint>
#include <Qt>

class QMenu;
class QWidget;

// Context help on the right mouse button. Releasing the right button over a
// control that takes part opens the popup menu mnuWhatsThis with its single
// item "Whats This" (mnuWhatsThisHelp); choosing the item shows the control's
// help topic in the help window.
//
// A control's topic is its int property "helpTopic"; a control without one uses
// the topic of the nearest parent that has one. The topics are those of
// app/HelpTopics.h.

// Gives `window` its help: its topic, which its controls without one of their
// own share, and F1, which shows the topic of the control with the focus (F1
// with Shift, Ctrl or Alt does nothing). Calling it again changes the topic.
void SetWindowHelp(QWidget* window, int topic);
// What F1 in `window` shows: the topic of its control with the focus, or its own.
int WindowHelpTopic(const QWidget* window);

// The topic of a single control of a window.
void SetHelpTopic(QWidget* control, int topic);
// The topic of `control` or its nearest parent with one; 0 (the contents) for none.
int HelpTopicOf(const QWidget* control);

// Opens the What's This menu at `globalPos` for `control` when `button` is the
// right button, and returns it; any other button does nothing and returns
// nullptr. The menu is a popup, so the call returns while it is open.
QMenu* WhatsThisPopup(QWidget* control, Qt::MouseButton button, const QPoint& globalPos);
// The control whose help is about to be shown; nullptr except while the menu is open.
QWidget* WhatsThisTarget();
// What choosing "Whats This" does: shows the target's topic in the help window.
void ShowWhatsThisHelp();
// The menu mnuWhatsThis, a child of the main window, created on first use.
QMenu* WhatsThisMenu();

// Makes `control` take part: releasing the right button over it calls
// WhatsThisPopup, in place of the control's own context menu.
void InstallWhatsThis(QWidget* control);

// The event filter InstallWhatsThis puts on a control and on the parts of it
// that receive its mouse events (the viewport of a list or tree, the line edit
// of a combo box).
class WhatsThisFilter : public QObject
{
    Q_OBJECT

public:
    explicit WhatsThisFilter(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
};
