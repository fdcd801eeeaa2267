/*
 * Builds one fixed-size dialog that plays one of two roles, chosen by aboutMode: a start-up
 * progress display or an about box. The constructor puts a picture beside a text column. One slot
 * in that column shows either the progress frame or the disk-space group; the progress frame is a
 * label and a bar driven from outside through setDescription, setProgressRange and
 * setProgressValue. In about mode, OK hides the dialog and a System Info button starts the program
 * found at construction. The disk figures are read once, in the constructor, and are not refreshed
 * while the dialog stays open.
 */
#include "ui/dialogs/frmAbout.h"

#include "app/Helpers.h"
#include "app/ProgramDirectory.h"
#include "app/Version.h"
#include "ui/dialogs/DialogRules.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons, so the splash cannot be dismissed from its frame.
frmAbout::frmAbout(bool aboutMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_aboutMode(aboutMode)
{
    setObjectName(QStringLiteral("frmAbout"));
    // completeBaseName drops only the last suffix: an executable named "tool.v2.exe" gives the
    // title "About tool.v2".
    setWindowTitle(QStringLiteral("About ") +
                   QFileInfo(QApplication::applicationFilePath()).completeBaseName());

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(LiftwiseIcon().pixmap(64, 64));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lbProgram = new QLabel(QStringLiteral("Liftwise"), this);
    lbProgram->setObjectName(QStringLiteral("lbProgram"));
    // The label's own font is copied and then enlarged, so the family still follows the
    // application font.
    QFont big = lbProgram->font();
    big.setPointSize(18);
    big.setBold(true);
    lbProgram->setFont(big);

    lbVersion = new QLabel(
        QStringLiteral("Version: ") + FormatVersion(AppMajor, AppMinor, AppRevision), this);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbCopyright = new QLabel(QStringLiteral("Copyright \u00A9 2026 the Liftwise developers"), this);
    lbCopyright->setObjectName(QStringLiteral("lbCopyright"));
    lbComments =
        new QLabel(QStringLiteral("A weight-training and fitness log for serious lifters."), this);
    lbComments->setObjectName(QStringLiteral("lbComments"));
    lbComments->setWordWrap(true);

    lbInfo = new QLabel(PlatformText(), this);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));
    lbInfo->setWordWrap(true);
    auto* Label1 = new QLabel(QStringLiteral("maintainers@liftwise.org"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter);
    // The address lines can be selected and copied with the mouse, but they are plain text, not
    // clickable links.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* Label2 = new QLabel(QStringLiteral("https://liftwise.org/"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter);
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* text = new QVBoxLayout;
    text->addWidget(lbProgram);
    text->addWidget(lbVersion);
    text->addWidget(lbCopyright);
    text->addWidget(lbInfo);
    text->addWidget(lbComments);
    text->addWidget(Label1);
    text->addWidget(Label2);

    // The space of the file system that holds the user's data.
    fraDiskSpace = new QGroupBox(QStringLiteral("Disk space information"), this);
    fraDiskSpace->setObjectName(QStringLiteral("fraDiskSpace"));
    auto* space = new QGridLayout(fraDiskSpace);
    // The figures describe the file system holding the data path, not the program's own folder;
    // when the query fails, valid is false.
    const DiskSpace disk = DiskSpaceOf(ProgramDirectory::dataPath());
    // The captions carry a trailing space for spacing in the grid; trimmed() removes it again for
    // the accessible name, giving for example "Free bytes: unknown".
    const QList<QPair<QString, qint64>> figures = {{QStringLiteral("Free "), disk.free},
                                                   {QStringLiteral("Used "), disk.used},
                                                   {QStringLiteral("Total "), disk.total}};
    QList<QLabel*> values;
    for (int i = 0; i < figures.size(); ++i) {
        auto* caption = new QLabel(figures[i].first, fraDiskSpace);
        auto* value =
            new QLabel(disk.valid ? FormatByteCount(figures[i].second) : QStringLiteral("unknown"),
                       fraDiskSpace);
        value->setFrameShape(QFrame::StyledPanel);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Every box gets the same minimum width, that of a fifteen-digit grouped number plus 8
        // pixels, so the three columns line up whatever their text is.
        value->setMinimumWidth(
            value->fontMetrics().horizontalAdvance(QStringLiteral("000,000,000,000,000")) + 8);
        value->setAccessibleName(figures[i].first.trimmed() + QStringLiteral(" bytes: ") +
                                 value->text());
        caption->setBuddy(value);
        // Captions go in row 0 and values in row 1, one column per figure.
        space->addWidget(caption, 0, i);
        space->addWidget(value, 1, i);
        values << value;
    }
    // These indices follow the order of figures; reordering that list would attach the wrong
    // object names to the labels.
    lblFree = values[0];
    lblUsed = values[1];
    lblTotal = values[2];
    lblFree->setObjectName(QStringLiteral("lblFree"));
    lblUsed->setObjectName(QStringLiteral("lblUsed"));
    lblTotal->setObjectName(QStringLiteral("lblTotal"));

    fraConnectToDatabases = new QFrame(this);
    fraConnectToDatabases->setObjectName(QStringLiteral("fraConnectToDatabases"));
    fraConnectToDatabases->setFrameShape(QFrame::StyledPanel);
    lblDescription = new QLabel(fraConnectToDatabases);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setMinimumWidth(320);
    pbConnectToDatabases = new QProgressBar(fraConnectToDatabases);
    pbConnectToDatabases->setObjectName(QStringLiteral("pbConnectToDatabases"));
    pbConnectToDatabases->setTextVisible(false);
    pbConnectToDatabases->setAccessibleName(QStringLiteral("Start-up progress"));
    auto* progress = new QVBoxLayout(fraConnectToDatabases);
    progress->addWidget(lblDescription);
    progress->addWidget(pbConnectToDatabases);
    // The two frames share one place: progress while starting, disk space after.
    fraConnectToDatabases->setVisible(!aboutMode);
    fraDiskSpace->setVisible(aboutMode);
    text->addSpacing(8);
    text->addWidget(fraConnectToDatabases);
    text->addWidget(fraDiskSpace);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also takes Enter.
    cmdOK->setDefault(true);
    cmdOK->setVisible(aboutMode);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::hide);
    // The path is looked up once here; an empty result hides the System Info button for the
    // dialog's lifetime.
    m_sysInfo = FindSystemInfoProgram();
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Turning off auto-default keeps Enter going to OK even when System Info has focus.
    cmdSysInfo->setAutoDefault(false);
    cmdSysInfo->setVisible(aboutMode && !m_sysInfo.isEmpty());
    connect(cmdSysInfo, &QPushButton::clicked, this,
            [this] { QProcess::startDetached(m_sysInfo, {}); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSysInfo);
    buttons->addWidget(cmdOK);
    text->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->addWidget(Image1);
    top->addSpacing(12);
    top->addLayout(text, 1);
    // SetFixedSize sizes the dialog to its layout and prevents resizing; the hidden frame takes no
    // room.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // Opened as the splash, the window takes no F1.
    if (aboutMode)
        SetWindowHelp(this, HelpTopic::About);
    else
        SetHelpTopic(this, HelpTopic::About);
    // Centring comes last, once the layout and therefore the final size exist.
    CentreOverMainWindow(this);
}

void frmAbout::setDescription(const QString& text)
{
    lblDescription->setText(text);
    // The accessible name is updated together with the text, so assistive tools announce each new
    // start-up step.
    lblDescription->setAccessibleName(text);
}

void frmAbout::setProgressRange(int minimum, int maximum)
{
    // In QProgressBar, a range of 0 to 0 shows a busy indicator instead of a fraction.
    pbConnectToDatabases->setRange(minimum, maximum);
}

void frmAbout::setProgressValue(int value)
{
    pbConnectToDatabases->setValue(value);
}

QString frmAbout::description() const
{
    // Returns the label's current text, which stays empty until setDescription is first called.
    return lblDescription->text();
}
