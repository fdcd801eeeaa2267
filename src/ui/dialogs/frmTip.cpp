/*
 * Builds the modeless tip window: a framed, pale-yellow label holding one workout tip, a "Don't
 * show tips" box and an OK button. The constructor counts the tips, asks ChooseTip which one to
 * show from the NextTip setting, and moves NextTip on in memory at once. A failed read puts the
 * error message in the label instead. OK writes ShowTips and, when that write succeeds, the saved
 * NextTip. OpenTipWindow creates the window with delete-on-close, so a caller must not use the
 * pointer after the window closes.
 */
#include "ui/dialogs/frmTip.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"
#include "ui/dialogs/DialogRules.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

frmTip::frmTip(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Workout tips"));
    SetWindowHelp(this, HelpTopic::TipWindow);

    lblTips = new QLabel(this);
    lblTips->setObjectName(QStringLiteral("lblTips"));
    lblTips->setWordWrap(true);
    lblTips->setFrameShape(QFrame::Box);
    lblTips->setMargin(10);
    lblTips->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTips->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTips->setAutoFillBackground(true);
    QPalette yellow = lblTips->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    yellow.setColor(QPalette::WindowText, Qt::black);
    lblTips->setPalette(yellow);
    // The width is 28 letter widths in the label's own font, so it follows the font size rather
    // than a pixel count.
    const int em = lblTips->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    lblTips->setFixedWidth(em * 28);
    lblTips->setMinimumHeight(lblTips->fontMetrics().height() * 6);
    chkTips = new QCheckBox(QStringLiteral("&Don't show tips"), this);
    chkTips->setObjectName(QStringLiteral("chkTips"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    for (QWidget* control : std::initializer_list<QWidget*>{lblTips, chkTips, cmdOK})
        InstallWhatsThis(control);

    auto* row = new QHBoxLayout;
    row->addWidget(chkTips);
    row->addStretch();
    row->addWidget(cmdOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblTips, 1);
    column->addLayout(row);
    // With a fixed-size constraint the window takes the layout's size hint and the user cannot
    // resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    CentreOverMainWindow(this);
    QString text;
    // A tip that cannot be read is said in the window's own text.
    Guarded(
        [&] {
            m_count = TipCount(Tables().database());
            // An empty answer leads to the no-tips message below. A chosen tip gives both the
            // position to read and the NextTip value that follows it.
            if (const auto choice = ChooseTip(Settings().NextTip, m_count)) {
                // A tip missing at that position leaves the label empty rather than raising an
                // error.
                text = TipAt(Tables().database(), choice->position).value_or(QString());
                // Counted in memory now: the next opening in this run shows the next tip.
                Settings().NextTip = choice->nextTip;
            } else {
                text = QStringLiteral("There are no workout tips yet. Add your own with "
                                      "Utilities > Maintenance > Workout tips.");
            }
        },
        [&](const DbError& error) {
            text = GuardMessage(QStringLiteral("The tips could not be read."), error);
        });
    // The accessible name repeats the tip, so a screen reader reads the tip itself.
    lblTips->setText(text);
    lblTips->setAccessibleName(text);
}

QString frmTip::tip() const
{
    return lblTips->text();
}

void frmTip::cmdOK_Click()
{
    // A checked box stores ShowTips as No. NextTip goes through SavedNextTip with the tip count
    // and is written only after ShowTips was. The window is accepted whatever either write
    // answered.
    if (ChangeSetting(this, QStringLiteral("ShowTips"), YesNo(!chkTips->isChecked())))
        ChangeSetting(this, QStringLiteral("NextTip"), SavedNextTip(Settings().NextTip, m_count));
    accept();
}

frmTip* OpenTipWindow(QWidget* parent, bool activate)
{
    auto* window = new frmTip(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Without activation the window appears while keyboard focus stays where it was.
    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window->show();
    return window;
}
