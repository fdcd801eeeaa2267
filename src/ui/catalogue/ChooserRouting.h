#pragma once

#include <QString>
#include <QStringList>

// Where the New and Open choosers lead: for each kind of item, the window it
// opens, without widgets. Most kinds open what a menu item of the main window
// opens, named here by the item's object name.
namespace Chooser {

enum class Target
{
    MenuItem,            // the main window's menu item `menuItem`
    DiaryWizard,         // the diary wizard for the current trainee
    PersonalInformation, // the current trainee's personal information
    TraineeChooser,      // the trainee chooser
    Message,             // only `message`
};

struct Route
{
    Target target = Target::Message;
    QString menuItem;      // for MenuItem
    QString message;       // for Message
    bool keepOpen = false; // after the message, the chooser stays open
};

// The kinds each chooser lists, in order.
const QStringList& NewKinds();
const QStringList& OpenKinds();

// The New chooser's route for `kind` ("" when none is chosen), with or
// without a current trainee.
Route NewRoute(const QString& kind, bool traineeCurrent);
// The Open chooser's route for `kind`, with or without a current trainee,
// and whether any trainee exists.
Route OpenRoute(const QString& kind, bool traineeCurrent, bool traineesExist);

} // namespace Chooser
