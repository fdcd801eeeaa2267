/*
 * Shows every trainee as an icon in a single-tab list and opens the one the user picks.
 * MakeChoiceList reports each choice into m_chosen, which BuildItems clears, so OK refuses until a
 * choice is made. OK or a double-click emits traineeChosen and runs the personal information
 * window over this dialog. Only after that window closes does this dialog accept.
 */
#include "ui/trainees/frmOpenTraineeFile.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/trainees/frmOpenTrainees.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

frmOpenTraineeFile::frmOpenTraineeFile(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpenTraineeFile"));
    setWindowTitle(QStringLiteral("Open a trainee file"));
    setModal(true);
    SetWindowHelp(this, HelpTopic::TraineeChooser);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    auto* page = new QWidget(TabStrip1);
    lvTrainees = new QListWidget(page);
    lvTrainees->setObjectName(QStringLiteral("lvTrainees"));
    lvTrainees->setAccessibleName(QStringLiteral("Trainees"));
    lvTrainees->setViewMode(QListView::IconMode);
    lvTrainees->setIconSize(QSize(32, 32));
    // Twips are converted at the screen's resolution. At 96 dpi, 1500 twips is 100 pixels, and the
    // 5000 by 2500 twip minimum is about 333 by 167 pixels.
    lvTrainees->setGridSize(QSize(TwipsToPixels(1500, logicalDpiX()), 64));
    lvTrainees->setWordWrap(true);
    lvTrainees->setMovement(QListView::Static);
    lvTrainees->setResizeMode(QListView::Adjust);
    lvTrainees->setMinimumSize(TwipsToPixels(5000, logicalDpiX()),
                               TwipsToPixels(2500, logicalDpiY()));
    InstallWhatsThis(lvTrainees);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(lvTrainees);
    TabStrip1->addTab(page, QStringLiteral("Trainee"));
    TabStrip1->setTabToolTip(0, QStringLiteral("Select a trainee"));

    Label1 = new QLabel(QStringLiteral("Select a trainee and then press OK"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(lvTrainees);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    InstallWhatsThis(cmdOK);
    InstallWhatsThis(cmdCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(TabStrip1, 1);
    column->addLayout(buttons);

    // A double-click goes through the same check as OK.
    connect(lvTrainees, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    BuildItems();
    // Set up after BuildItems, so the entries exist; a choice is the only way m_chosen gets
    // filled.
    MakeChoiceList(TabStrip1, lvTrainees, [this](const QString& name) { m_chosen = name; });
    adjustSize();
    CentreOverMainWindow(this);
}

void frmOpenTraineeFile::BuildItems()
{
    BusyPointer busy;
    const QIcon icon = ProgramIcon(QStringLiteral("icons/trainee.svg"));
    Guarded(
        [&] {
            for (const QString& name : TraineeNames(Tables()))
                new QListWidgetItem(icon, name, lvTrainees);
        },
        [this](const DbError& error) {
            ShowInformation(this, QStringLiteral("An error occurred building the list.\n\n") +
                                      error.text() + QStringLiteral("\n\nPlease report this."));
        });
    m_chosen.clear();
}

void frmOpenTraineeFile::cmdOK_Click()
{
    if (m_chosen.isEmpty()) {
        ShowInformation(this, QStringLiteral("You need to select a trainee from the list"));
        return;
    }
    emit traineeChosen(m_chosen);
    // The personal information window runs modally here, so this dialog stays open underneath
    // until it closes.
    OpenPersonalInformation(this, m_chosen);
    accept();
}

void OpenPersonalInformation(QWidget* parent, const QString& trainee)
{
    // Runs the window on the stack; exec returns only when it is closed.
    frmOpenTrainees window(trainee, parent);
    window.exec();
}
