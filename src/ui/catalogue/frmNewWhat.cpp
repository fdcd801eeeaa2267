/*
 * Builds the chooser window shared by New and Open, then the New chooser itself. ChooserWindow
 * lays out one tab holding an icon list of the kinds it is given and tracks the chosen kind in
 * m_kind through MakeChoiceList. On OK it asks the subclass's route() where that kind leads. A
 * route that is only a message is shown and may keep the chooser open. Any other route is emitted
 * through routeChosen before the chooser hides and accepts. frmNewWhat supplies its captions and
 * the NewKinds list, and routes by the chosen kind and whether a trainee is current.
 */
#include "ui/catalogue/frmNewWhat.h"

#include "app/Helpers.h"
#include "app/Prompt.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The picture of each kind of item.
QIcon kindIcon(const QString& kind)
{
    // A kind missing from this table passes an empty file name to ProgramIcon.
    static const QHash<QString, QString> files = {
        {QStringLiteral("Trainee"), QStringLiteral("icons/trainee.svg")},
        {QStringLiteral("Routine"), QStringLiteral("icons/routine.svg")},
        {QStringLiteral("Program"), QStringLiteral("icons/program.svg")},
        {QStringLiteral("Exercise"), QStringLiteral("icons/exercise.svg")},
        {QStringLiteral("Diary"), QStringLiteral("icons/diary.svg")}};
    return ProgramIcon(files.value(kind));
}

} // namespace

ChooserWindow::ChooserWindow(const Look& look, const QString& trainee, QWidget* parent)
    : QDialog(parent), m_trainee(trainee)
{
    setObjectName(look.name);
    setWindowTitle(look.caption);
    setModal(true);
    SetWindowHelp(this, HelpTopic::Choosers);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    auto* page = new QWidget(TabStrip1);
    lvNew = new QListWidget(page);
    lvNew->setObjectName(QStringLiteral("lvNew"));
    lvNew->setAccessibleName(look.tab + QStringLiteral(" items"));
    lvNew->setViewMode(QListView::IconMode);
    lvNew->setIconSize(QSize(32, 32));
    // Each cell is 1100 twips wide at the screen's horizontal DPI, about 73 pixels at 96 DPI, and
    // 64 pixels tall.
    lvNew->setGridSize(QSize(TwipsToPixels(1100, logicalDpiX()), 64));
    lvNew->setMovement(QListView::Static);
    lvNew->setResizeMode(QListView::Adjust);
    lvNew->setWrapping(true);
    // The least size is 5800 by 1500 twips, about 387 by 100 pixels at 96 DPI. BuildItems uses
    // this width to count the items per row.
    lvNew->setMinimumSize(TwipsToPixels(5800, logicalDpiX()), TwipsToPixels(1500, logicalDpiY()));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(lvNew);
    TabStrip1->addTab(page, look.tab);
    // Index 0 is the single tab added just above.
    TabStrip1->setTabToolTip(0, look.tabTip);

    Label1 = new QLabel(look.label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(lvNew);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel never becomes the default, so Enter always presses OK.
    cmdCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(TabStrip1, 1);
    column->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Runs before MakeChoiceList so that the list is already filled when its choice is wired up.
    BuildItems(look.kinds);
    // Clicking or moving to an item chooses it; only OK (or Enter) opens a window.
    MakeChoiceList(TabStrip1, lvNew, [this](const QString& kind) { m_kind = kind; });
    adjustSize();
    CentreOverMainWindow(this);
}

void ChooserWindow::BuildItems(const QStringList& kinds)
{
    for (const QString& kind : kinds)
        new QListWidgetItem(kindIcon(kind), kind, lvNew);
    // m_kind is set only through MakeChoiceList's callback.
    m_kind.clear();
    // As tall as its rows of items at the list's least width, with no empty
    // band below them.
    const int frame = 2 * lvNew->frameWidth();
    // Take a 387-pixel width, a 1-pixel frame on each side and 73-pixel cells: perRow is (387 - 2)
    // / 73 = 5. Five items then fill 1 row and six need 2. The qMax calls keep at least one item
    // per row and one row even when the list is empty.
    const int perRow = qMax(1, (lvNew->minimumWidth() - frame) / lvNew->gridSize().width());
    const int rows = qMax(1, (lvNew->count() + perRow - 1) / perRow);
    // The height is the rows times 64, plus the frame, twice the spacing and 4 pixels.
    lvNew->setFixedHeight(rows * lvNew->gridSize().height() + frame + 2 * lvNew->spacing() + 4);
}

void ChooserWindow::cmdOK_Click()
{
    const Chooser::Route chosen = route();
    switch (chosen.target) {
    case Chooser::Target::Message:
        // A message route shows its text. With keepOpen, the chooser stays open so that another
        // kind can be chosen.
        ShowInformation(this, chosen.message);
        if (chosen.keepOpen)
            return;
        break;
    default:
        // The window opens over the main window while the chooser stays
        // behind it.
        emit routeChosen(chosen);
        break;
    }
    hide();
    accept();
    // The main window repaints before it goes on.
    QCoreApplication::processEvents();
}

// The Look fields in order: object name, title, tab text, tab tooltip, label and kinds.
frmNewWhat::frmNewWhat(const QString& trainee, QWidget* parent)
    : ChooserWindow({QStringLiteral("frmNewWhat"), QStringLiteral("New..."), QStringLiteral("New"),
                     QStringLiteral("Create new items"),
                     QStringLiteral("Select the type of new item you want to create"),
                     Chooser::NewKinds()},
                    trainee, parent)
{
    // The buttons offer their context help on the right button.
    InstallWhatsThis(findChild<QPushButton*>(QStringLiteral("cmdOK")));
    // findChild depends on the object names set in the ChooserWindow constructor.
    InstallWhatsThis(findChild<QPushButton*>(QStringLiteral("cmdCancel")));
}

Chooser::Route frmNewWhat::route() const
{
    // The route depends on the chosen kind and on whether a trainee is current.
    return Chooser::NewRoute(chosenKind(), !currentTrainee().isEmpty());
}
