/*
 * The Open chooser is a ChooserWindow with the OpenKinds list and edit captions. Its route passes
 * three things to Chooser::OpenRoute: the chosen kind, whether a trainee is current, and whether
 * any trainee exists.
 */
#include "ui/catalogue/frmOpenWhat.h"

#include "app/Guard.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"

frmOpenWhat::frmOpenWhat(const QString& trainee, QWidget* parent)
    : ChooserWindow({QStringLiteral("frmOpenWhat"), QStringLiteral("What do you want to edit?"),
                     QStringLiteral("Edit"), QStringLiteral("Open items for editing"),
                     QStringLiteral("Select the type of item you want to change"),
                     Chooser::OpenKinds()},
                    trainee, parent)
{
}

Chooser::Route frmOpenWhat::route() const
{
    bool traineesExist = true;
    // The table is read only for Trainee with no current trainee. Otherwise traineesExist stays
    // true.
    if (chosenKind() == QLatin1String("Trainee") && currentTrainee().isEmpty()) {
        // Silent on failure: the chooser then reports what it could not read.
        Guarded([&] { traineesExist = !TraineeNames(Tables()).isEmpty(); }, {});
    }
    return Chooser::OpenRoute(chosenKind(), !currentTrainee().isEmpty(), traineesExist);
}
