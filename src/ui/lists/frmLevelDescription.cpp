/*
 * Edits the descriptions of the five expertise levels, one line box each in level order. The
 * constructor fills the boxes from the levels table, placing each row by ListRules::LevelBoxIndex.
 * Apply, or Enter in any box, gathers the five texts, lets LevelDescriptionsRefusal reject them,
 * and otherwise writes them through UpdateLevelDescriptions, which asks for the text of each row's
 * level. Reading and writing use the same LevelBoxIndex mapping, so each row goes back to the box
 * it was read into.
 */
#include "ui/lists/frmLevelDescription.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"
#include "ui/lists/ListRules.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

frmLevelDescription::frmLevelDescription(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmLevelDescription"));
    setWindowTitle(QStringLiteral("Level descriptions"));
    SetWindowHelp(this, HelpTopic::LevelDescriptions);

    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 5; ++i) {
        // Labels read Level 1 to Level 5 while object names count from 0, so box i holds level i +
        // 1.
        auto* label = new QLabel(QStringLiteral("Level &%1").arg(i + 1), this);
        label->setObjectName(QStringLiteral("lblLevel%1").arg(i));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtLevelDescription%1").arg(i));
        box->setAccessibleName(QStringLiteral("Level %1").arg(i + 1));
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);
        box->installEventFilter(this);
        label->setBuddy(box);
        InstallWhatsThis(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1, 1, 3);
        txtLevelDescription << box;
    }
    cmdApplyLevel = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApplyLevel->setObjectName(QStringLiteral("cmdApplyLevel"));
    cmdApplyLevel->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    InstallWhatsThis(cmdApplyLevel);
    InstallWhatsThis(cmdOK);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApplyLevel);
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    // The window takes its size from its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdApplyLevel, &QPushButton::clicked, this, [this] { cmdApplyLevel_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // A row whose Level is not 1 to 4 (5, Null or text) lands in box 4; when several rows map to
    // one box, the last one read is shown.
    Guarded(this, QStringLiteral("An error occurred loading the level descriptions."), [&] {
        const QList<LevelRow> rows = LevelRows(Tables().database());
        for (const LevelRow& row : rows)
            txtLevelDescription[ListRules::LevelBoxIndex(row.level)]->setText(row.description);
    });
    CentreOverMainWindow(this);
}

bool frmLevelDescription::cmdApplyLevel_Click()
{
    QStringList texts;
    for (QLineEdit* box : std::as_const(txtLevelDescription))
        texts << box->text();
    // Every level keeps a description the lists can tell from the others.
    if (const auto refusal = ListRules::LevelDescriptionsRefusal(texts)) {
        ShowInformation(this, refusal->message);
        // Focus goes to the box named by the refusal, with its text selected for retyping.
        QLineEdit* box = txtLevelDescription.at(refusal->box);
        box->setFocus();
        box->selectAll();
        return false;
    }
    BusyPointer busy;
    return Guarded(this, QStringLiteral("An error occurred saving the level descriptions."), [&] {
        // Each row's Level is mapped to a box as on load, so a row with Level 5 or an unusual
        // Level gets the fifth box's text.
        UpdateLevelDescriptions(Tables().database(), [&texts](const QVariant& level) {
            return texts.at(ListRules::LevelBoxIndex(level));
        });
    });
}

bool frmLevelDescription::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // Selects the box's text after the focus event has been handled, so a click that places
        // the cursor does not undo it.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain Return or Enter applies, the keypad modifier allowed; with Shift, Ctrl or
        // Alt the key reaches the box as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            // Enter in a box applies the descriptions, as in the personal
            // information window; the window stays open.
            cmdApplyLevel_Click();
            // Consuming the key keeps it from reaching the default OK button, which would close
            // the window.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
