/*
 * Turns the kind picked in the New or Open chooser into a Route: a main-window menu item to
 * trigger, a particular window, or a message. The kind lists are built once and returned by
 * reference. Both route functions compare `kind` against the same texts by exact match. A kind
 * they do not know, including the empty text, gets the "select an item" message with keepOpen set,
 * so the chooser stays up.
 */
#include "ui/catalogue/ChooserRouting.h"

namespace Chooser {

namespace {

const QString kSelectAnItem = QStringLiteral("You need to select an item.");

// A menu-item route has no message and never keeps the chooser open.
Route menuItem(const QString& name)
{
    return {Target::MenuItem, name, QString(), false};
}

Route message(const QString& text, bool keepOpen)
{
    return {Target::Message, QString(), text, keepOpen};
}

} // namespace

const QStringList& NewKinds()
{
    // Only the New chooser lists "Diary". OpenRoute has no Diary branch, so "Diary" there would
    // get the select-an-item message.
    static const QStringList kinds = {QStringLiteral("Trainee"), QStringLiteral("Routine"),
                                      QStringLiteral("Program"), QStringLiteral("Exercise"),
                                      QStringLiteral("Diary")};
    return kinds;
}

const QStringList& OpenKinds()
{
    static const QStringList kinds = {QStringLiteral("Trainee"), QStringLiteral("Routine"),
                                      QStringLiteral("Program"), QStringLiteral("Exercise")};
    return kinds;
}

Route NewRoute(const QString& kind, bool traineeCurrent)
{
    if (kind == QLatin1String("Trainee"))
        return menuItem(QStringLiteral("mnuNewTrainee"));
    if (kind == QLatin1String("Routine"))
        return menuItem(QStringLiteral("mnuNewRoutines"));
    if (kind == QLatin1String("Program"))
        return menuItem(QStringLiteral("mnuNewPrograms"));
    if (kind == QLatin1String("Exercise"))
        return menuItem(QStringLiteral("mnuNewExercise"));
    if (kind == QLatin1String("Diary")) {
        // Without a current trainee the Diary message closes the chooser (keepOpen false), unlike
        // the no-selection message.
        if (traineeCurrent)
            return {Target::DiaryWizard, QString(), QString(), false};
        return message(QStringLiteral("First select a trainee, and then run the Diary Wizard "
                                      "for the selected trainee."),
                       false);
    }
    return message(kSelectAnItem, true);
}

Route OpenRoute(const QString& kind, bool traineeCurrent, bool traineesExist)
{
    if (kind == QLatin1String("Trainee")) {
        // traineeCurrent is checked first, so traineesExist matters only when no trainee is
        // current. Only the no-trainees message keeps the chooser open.
        if (traineeCurrent)
            return {Target::PersonalInformation, QString(), QString(), false};
        if (!traineesExist)
            return message(QStringLiteral("There are no trainees to open. Press the New button "
                                          "to add a new trainee."),
                           true);
        return {Target::TraineeChooser, QString(), QString(), false};
    }
    if (kind == QLatin1String("Routine"))
        return menuItem(QStringLiteral("mnuRoutines"));
    if (kind == QLatin1String("Program"))
        return menuItem(QStringLiteral("mnuPrograms"));
    if (kind == QLatin1String("Exercise"))
        return menuItem(QStringLiteral("mnuExerciseSet"));
    return message(kSelectAnItem, true);
}

} // namespace Chooser
