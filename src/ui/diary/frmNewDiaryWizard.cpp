/*
 * Builds the two-page diary wizard for one trainee and, on Finish, writes that trainee's new diary
 * file with a dated header. An existing file or link at the diary's path is deleted only when the
 * user says yes; the file is then created anew, readable and writable by its owner alone.
 * OpenNewDiaryWizard is the entry point and runs the wizard modally, only once a trainee is
 * chosen.
 */
#include "ui/diary/frmNewDiaryWizard.h"

#include "app/Clock.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "ui/diary/DiaryFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
}

frmNewDiaryWizard::frmNewDiaryWizard(const QString& trainee, QWidget* parent)
    : WizardFrame(QStringLiteral("frmNewDiaryWizard"),
                  QStringLiteral("Diary Wizard for ") + trainee, 2, parent),
      m_trainee(trainee)
{
    setSlidePicture(1, slidePicture(QStringLiteral("icons/wizard-diary.svg")));
    setWindowHelpTopic(HelpTopic::DiaryWizard);
    CentreOverMainWindow(this);
    ShowWizardPage();
}

QStringList frmNewDiaryWizard::DrawPageText(int n) const
{
    // Page 1 gets the introduction; any other page number gets the finishing text.
    if (n == 1)
        return {QStringLiteral("A workout diary can be used to record a variety of information."),
                QString(), QStringLiteral("For example, you can use it to record diet and "),
                QStringLiteral("supplement information.")};
    return {QStringLiteral("Press the finish button to create the diary file."), QString(),
            QStringLiteral("After the file is created, you can edit your diary "),
            QStringLiteral("by selecting View / Diary."),
            QStringLiteral("Then press the Open button to edit your diary.")};
}

QByteArray frmNewDiaryWizard::NewDiaryText(const QDate& today)
{
    // The date is in the system's short format; the last line is a single space, and each line is
    // written as UTF-8 ending in CR LF.
    const QString lines[] = {
        QStringLiteral("Liftwise diary created ") +
            QLocale::system().toString(today, QLocale::ShortFormat),
        QString(),
        QStringLiteral("You can use your diary for anything you want like to document how you "
                       "feel, what you eat, or whatever."),
        QStringLiteral(" ")};
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + "\r\n";
    return text;
}

bool frmNewDiaryWizard::FinishWizard()
{
    // The trainee's own file in the data folder, whatever the name holds.
    const QString path = DiaryFilePath(m_trainee);
    const QString name = DiaryFileName(m_trainee);
    // A link of that name counts as a file, even one leading nowhere: the
    // diary is never written through it to another place.
    if (const QFileInfo existing(path); existing.exists() || existing.isSymLink()) {
        const Prompt::Answer answer =
            Prompt::current().show(this, {QStringLiteral("A file already exists by the name of ") +
                                              name + QStringLiteral(". Do you want to delete it? "),
                                          AppTitle(), Prompt::Buttons::YesNo, Prompt::Icon::None});
        // Declining is not a failure: after the message the answer is true, with the old file kept
        // and no new one written.
        if (answer != Prompt::Answer::Yes) {
            ShowInformation(this, QStringLiteral("The file ") + name +
                                      QStringLiteral(" was not deleted. You will need to create "
                                                     "your own diary file."));
            return true;
        }
        QFile old(path);
        // A failed delete answers false, so nothing is written over the old file.
        if (!old.remove()) {
            ShowError(this, QStringLiteral("Sorry, unable to delete file."));
            return false;
        }
    }
    // Made afresh (never an existing name, nor a link put there meanwhile),
    // readable by the user alone.
    QFile file(path);
    // NewOnly makes the open fail when anything has appeared at the path since the check, so no
    // existing file or link is written through; any failed step, down to the flush, gives the one
    // error message and false.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(NewDiaryText(Clock::today())) < 0 || !file.flush()) {
        file.close();
        ShowError(this, QStringLiteral("Sorry, unable to create the diary file ") + name +
                            QStringLiteral("."));
        return false;
    }
    file.close();
    ShowInformation(this, QStringLiteral("A diary has been created for ") + m_trainee +
                              QStringLiteral(".\nThe name of the diary is ") + name +
                              QStringLiteral("."));
    return true;
}

void OpenNewDiaryWizard(QWidget* parent, const QString& trainee)
{
    // The wizard is never built without a trainee to name the diary for.
    if (trainee.isEmpty()) {
        ShowInformation(parent, QStringLiteral("First select a trainee, and then run the Diary "
                                               "Wizard for the selected trainee."));
        return;
    }
    // On the stack: exec blocks until the wizard closes, then it is destroyed.
    frmNewDiaryWizard wizard(trainee, parent);
    wizard.exec();
}
