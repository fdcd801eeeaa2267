#include "ui/catalogue/frmOpenWhat.h"

#include "app/Guard.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/main/frmTrainees.h"
#include "ui/trainees/frmOpenTraineeFile.h"

frmOpenWhat::frmOpenWhat(frmTrainees* main)
    : ChooserWindow({QStringLiteral("frmOpenWhat"), QStringLiteral("What do you want to edit?"),
                     QStringLiteral("Edit"), QStringLiteral("Open items for editing"),
                     QStringLiteral("Select the type of item you want to change"),
                     Chooser::OpenKinds()},
                    main, main)
{
}

Chooser::Route frmOpenWhat::route() const
{
    bool traineesExist = true;
    if (chosenKind() == QLatin1String("Trainee") && currentTrainee().isEmpty()) {
        // Silent on failure: the chooser then reports what it could not read.
        Guarded([&] { traineesExist = !TraineeNames(Tables()).isEmpty(); }, {});
    }
    return Chooser::OpenRoute(chosenKind(), !currentTrainee().isEmpty(), traineesExist);
}

void frmOpenWhat::openTarget(const Chooser::Route& route)
{
    if (route.target == Chooser::Target::PersonalInformation)
        OpenPersonalInformation(mainWindow(), currentTrainee());
    else if (route.target == Chooser::Target::TraineeChooser)
        OpenTraineeFile(mainWindow());
}

void OpenOpenWhat(frmTrainees* main)
{
    frmOpenWhat window(main);
    window.exec();
}
