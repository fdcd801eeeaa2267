/*
 * Provides a dialog that reassigns the ten sport-site menu slots. The left column holds one
 * checkable button per slot, labelled from Settings().SportSite. Clicking a slot enables the New
 * SportSite group and preselects that slot's site in a combo box filled with every site menu name
 * from the database. Choosing a site shows its menu name, URL and description. Apply writes the
 * chosen name into the slot's setting and emits sportSitesChanged. iMenuItem is the state the slot
 * click and Apply share.
 */
#include "ui/browser/frmSportSiteManager.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"
#include "ui/browser/BrowserRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

QLabel* detail(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A read-only panel whose text can be selected, at least 24 'M' widths wide: with an 'M' 10
    // pixels wide, the minimum is 240 pixels.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    return label;
}

} // namespace

frmSportSiteManager::frmSportSiteManager(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSportSiteManager"));
    setWindowTitle(QStringLiteral("SportSite Manager"));
    SetWindowHelp(this, HelpTopic::SportSiteManager);

    auto* Label1 = new QLabel(QStringLiteral("SportSites"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    auto* slotColumn = new QVBoxLayout;
    slotColumn->setSpacing(2);
    slotColumn->addWidget(Label1);
    // Slots are indexed 0 to 9 in lblSiteName, named lblSiteName0 to lblSiteName9, and described
    // to assistive tools as 1 to 10.
    for (int i = 0; i < 10; ++i) {
        auto* siteSlot = new QPushButton(this);
        siteSlot->setObjectName(QStringLiteral("lblSiteName%1").arg(i));
        siteSlot->setCheckable(true);
        // With auto-default off, Enter in the dialog presses OK, the default button, rather than a
        // slot.
        siteSlot->setAutoDefault(false);
        siteSlot->setFlat(true);
        siteSlot->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 3px 8px; "
                           "border: 1px solid transparent; }"
                           "QPushButton:checked { border: 1px solid palette(text); "
                           "background: palette(base); }"
                           "QPushButton:focus { text-decoration: underline; }"));
        siteSlot->setAccessibleDescription(QStringLiteral("Sport site %1").arg(i + 1));
        // i is captured by value, so each button reports its own slot index.
        connect(siteSlot, &QPushButton::clicked, this, [this, i] { lblSiteName_Click(i); });
        slotColumn->addWidget(siteSlot);
        lblSiteName << siteSlot;
    }
    auto* Label7 = new QLabel(QStringLiteral("click on the SportSite to be changed"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont serif(QStringLiteral("serif"));
    // Example: a 10-point label font gives a 9-point serif.
    serif.setPointSizeF(Label7->font().pointSizeF() * 0.9);
    Label7->setFont(serif);
    slotColumn->addWidget(Label7);
    slotColumn->addStretch();

    fraNewSportSite = new QGroupBox(QStringLiteral("New SportSite"), this);
    fraNewSportSite->setObjectName(QStringLiteral("fraNewSportSite"));
    cboNewSportSite = new QComboBox(fraNewSportSite);
    cboNewSportSite->setObjectName(QStringLiteral("cboNewSportSite"));
    cboNewSportSite->setAccessibleName(QStringLiteral("Select a new site"));
    lblMenuName = detail(fraNewSportSite, QStringLiteral("lblMenuName"));
    lblURL = detail(fraNewSportSite, QStringLiteral("lblURL"));
    lblDescription = detail(fraNewSportSite, QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setMinimumHeight(lblDescription->fontMetrics().height() * 3);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), fraNewSportSite);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setAutoDefault(false);
    auto* form = new QFormLayout(fraNewSportSite);
    form->addRow(QStringLiteral("&Select a new site"), cboNewSportSite);
    form->addRow(QStringLiteral("Menu name"), lblMenuName);
    form->addRow(QStringLiteral("URL"), lblURL);
    form->addRow(QStringLiteral("Site description"), lblDescription);
    auto* applyRow = new QHBoxLayout;
    applyRow->addStretch();
    applyRow->addWidget(cmdApply);
    form->addRow(applyRow);
    // Disabled until a slot is clicked, so Apply cannot run before iMenuItem names a chosen slot.
    fraNewSportSite->setEnabled(false);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* right = new QVBoxLayout;
    right->addWidget(fraNewSportSite);
    right->addStretch();
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    right->addLayout(okRow);
    auto* row = new QHBoxLayout(this);
    row->addLayout(slotColumn);
    row->addSpacing(12);
    row->addLayout(right, 1);
    // The dialog takes the layout's size and cannot be resized.
    row->setSizeConstraint(QLayout::SetFixedSize);

    // This also fires when the code changes the index, which is how a slot click refreshes the
    // details.
    connect(cboNewSportSite, &QComboBox::currentIndexChanged, this,
            [this] { cboNewSportSite_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    CentreOverMainWindow(this);
    GetSportSites();
    GetMenuNames();
    // Slot 0 until a slot is clicked.
    iMenuItem = 0;
}

void frmSportSiteManager::GetSportSites()
{
    // Signals are blocked during the refill, so the details are not looked up for each item added.
    const QSignalBlocker quiet(cboNewSportSite);
    cboNewSportSite->clear();
    // Item 0 is the none entry; throughout the dialog an index of 0 or less means no site is
    // chosen.
    cboNewSportSite->addItem(NoneItem());
    Guarded(this, QStringLiteral("An error occurred loading the sport sites."),
            [&] { cboNewSportSite->addItems(SportSiteMenuNames(Tables().database())); });
    cboNewSportSite->setCurrentIndex(0);
    // After a refill a slot has to be clicked again before the group can be used.
    fraNewSportSite->setEnabled(false);
}

void frmSportSiteManager::GetMenuNames()
{
    // The loop runs over the buttons, so it reads SportSite entries 0 to 9.
    for (int i = 0; i < lblSiteName.size(); ++i) {
        lblSiteName[i]->setText(Settings().SportSite[i]);
        lblSiteName[i]->setAccessibleName(Settings().SportSite[i]);
    }
}

void frmSportSiteManager::lblSiteName_Click(int index)
{
    if (index < 0 || index >= lblSiteName.size())
        return;
    PlayWave(QStringLiteral("click.wav"));
    // One slot is left checked by setting every button by hand.
    for (int i = 0; i < lblSiteName.size(); ++i)
        lblSiteName[i]->setChecked(i == index);
    fraNewSportSite->setEnabled(true);
    iMenuItem = index;
    // The slot's text has to match an item exactly, case included; an empty or unknown slot
    // selects the none item.
    const int found = cboNewSportSite->findText(lblSiteName[index]->text(),
                                                Qt::MatchExactly | Qt::MatchCaseSensitive);
    cboNewSportSite->setCurrentIndex(found >= 0 ? found : 0);
    // Called directly because currentIndexChanged does not fire when the index stays the same, and
    // the details must still follow the slot.
    cboNewSportSite_Click();
}

void frmSportSiteManager::cboNewSportSite_Click()
{
    const QString chosen = cboNewSportSite->currentText();
    // An index of 0 (the none item) or -1 (an empty box) clears the details.
    if (cboNewSportSite->currentIndex() <= 0) {
        lblMenuName->clear();
        lblURL->clear();
        lblDescription->clear();
        return;
    }
    Guarded(this, QStringLiteral("An error occurred reading the sport site."), [&] {
        if (const auto site = FindSportSite(Tables().database(), chosen)) {
            lblMenuName->setText(site->menuName);
            lblURL->setText(site->url);
            lblDescription->setText(site->description);
        }
    });
}

void frmSportSiteManager::cmdApply_Click()
{
    // The none item cannot be applied.
    if (cboNewSportSite->currentIndex() <= 0) {
        ShowInformation(this, QStringLiteral("A new site must be selected"));
        return;
    }
    const QString site = cboNewSportSite->currentText();
    // Setting keys count from 1, so slot 0 writes SportSiteKey(1). When ChangeSetting returns
    // false, the button and the signal are left as they were.
    if (!ChangeSetting(this, SportSiteKey(iMenuItem + 1), site))
        return;
    lblSiteName[iMenuItem]->setText(site);
    lblSiteName[iMenuItem]->setAccessibleName(site);
    // Emitted only after the setting has changed and the slot's button shows the new name.
    emit sportSitesChanged();
}
