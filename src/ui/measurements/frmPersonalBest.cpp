/*
 * Shows one trainee's personal bests in a modal dialog: the construction order is fixed.
 * buildControls creates a single QStandardItemModel that both views share, loadBests fills it, and
 * fitToContents sizes the window to the filled columns. An icon list and a column tree sit in a
 * stacked widget. The toolbar's three exclusive actions pick the visible view and the icon layout
 * through Toolbar1_ButtonClick. Because the model is shared, a header click in the tree re-sorts
 * the model, and that also reorders the icons.
 */
#include "ui/measurements/frmPersonalBest.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "app/Units.h"
#include "data/SharedTables.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

using namespace PersonalBest;

namespace {

// What a column sorts by: numbers and dates by their value, texts without
// regard to case.
constexpr int kSortRole = Qt::UserRole + 1;

// Stores the case-folded text under kSortRole, so "Bench" and "bench" sort as equals.
QStandardItem* textItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(text.toCaseFolded(), kSortRole);
    item->setEditable(false);
    return item;
}

// Shows `text` but sorts by `sortValue`, so numbers compare by value: 9 before 10, where text
// order would put "10" first.
QStandardItem* valueItem(const QString& text, const QVariant& sortValue)
{
    auto* item = new QStandardItem(text);
    item->setData(sortValue, kSortRole);
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

frmPersonalBest::frmPersonalBest(const QString& trainee, QWidget* parent)
    : QDialog(parent), m_trainee(trainee)
{
    BusyPointer busy;
    setObjectName(QStringLiteral("frmPersonalBest"));
    setWindowTitle(QStringLiteral("Personal best"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetWindowHelp(this, HelpTopic::PersonalBest);
    // Must precede loadBests, because addItem appends to m_model, which buildControls creates.
    buildControls();
    loadBests();
    // Runs after loading so that resizeColumnToContents measures the real rows, not only the
    // headers.
    fitToContents();
    CentreOverMainWindow(this);
}

void frmPersonalBest::buildControls()
{
    // The sort role makes m_model->sort compare the kSortRole values set by textItem and valueItem
    // instead of the display text.
    m_model = new QStandardItemModel(0, ColumnCount, this);
    m_model->setSortRole(kSortRole);
    // The weights are in the unit the user chose: the headers say which.
    const QString unit = QStringLiteral(" (") + Units::current().weight() + u')';
    // Only the Value and EstimatedMax headings get the suffix; with a unit text of "kg" they read
    // "… (kg)".
    for (int c = 0; c < ColumnCount; ++c)
        m_model->setHeaderData(c, Qt::Horizontal,
                               ColumnTitle(c) +
                                   (c == Value || c == EstimatedMax ? unit : QString()));

    Toolbar1 = new QToolBar(QStringLiteral("View"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* group = new QActionGroup(this);
    const QList<std::pair<QString, QString>> buttons{
        {QStringLiteral("Large"), QStringLiteral("Lar&ge icons")},
        {QStringLiteral("Small"), QStringLiteral("&Small icons")},
        {QStringLiteral("List"), QStringLiteral("&List")},
    };
    // Each caption yields a plain text ("Lar&ge icons" becomes "Large icons"), the mnemonic's key
    // sequence as a shortcut, and a tooltip with that shortcut in native text; the key is stored
    // as data so Toolbar1_ButtonClick can tick the matching action.
    for (const auto& [key, caption] : buttons) {
        // Tool buttons show no access keys: the key works as a shortcut.
        QAction* action = Toolbar1->addAction(QString(caption).remove(QLatin1Char('&')));
        action->setShortcut(QKeySequence::mnemonic(caption));
        action->setToolTip(action->text() + QStringLiteral(" (") +
                           action->shortcut().toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
        action->setObjectName(QStringLiteral("tbr") + key);
        action->setData(key);
        action->setCheckable(true);
        group->addAction(action);
        // `key` is captured by value, so each action passes its own identifier after the loop has
        // moved on.
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        m_viewButtons << action;
    }

    lvPersonalBestIcons = new QListView(this);
    lvPersonalBestIcons->setObjectName(QStringLiteral("lvPersonalBestIcons"));
    lvPersonalBestIcons->setAccessibleName(QStringLiteral("Personal best"));
    lvPersonalBestIcons->setModel(m_model);
    lvPersonalBestIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Adjust lays the items out again when the view is resized, so wrapping follows the width.
    lvPersonalBestIcons->setResizeMode(QListView::Adjust);

    lvPersonalBest = new QTreeView(this);
    lvPersonalBest->setObjectName(QStringLiteral("lvPersonalBest"));
    lvPersonalBest->setAccessibleName(QStringLiteral("Personal best"));
    lvPersonalBest->setModel(m_model);
    lvPersonalBest->setRootIsDecorated(false);
    lvPersonalBest->setUniformRowHeights(true);
    lvPersonalBest->setAllColumnsShowFocus(true);
    lvPersonalBest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPersonalBest->header()->setSectionsClickable(true);
    lvPersonalBest->header()->setStretchLastSection(true);
    // Room for the sort arrow in every header from the start; no column is
    // sorted until a header is clicked.
    lvPersonalBest->header()->setSortIndicatorShown(true);
    // Section -1 puts the arrow on no column.
    lvPersonalBest->header()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(lvPersonalBest->header(), &QHeaderView::sectionClicked, this,
            &frmPersonalBest::lvPersonalBest_ColumnClick);

    // Both views hold the same model, so the order set in the list also orders the icons.
    m_views = new QStackedWidget(this);
    m_views->addWidget(lvPersonalBestIcons);
    m_views->addWidget(lvPersonalBest);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* toolRow = new QHBoxLayout;
    toolRow->addStretch();
    toolRow->addWidget(Toolbar1);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(cmdOK);
    auto* top = new QVBoxLayout(this);
    top->addLayout(toolRow);
    top->addWidget(m_views, 1);
    top->addLayout(okRow);

    InstallWhatsThis(lvPersonalBest);
    InstallWhatsThis(lvPersonalBestIcons);
    InstallWhatsThis(cmdOK);
    // The list with its columns shows first.
    Toolbar1_ButtonClick(QStringLiteral("List"));
}

void frmPersonalBest::loadBests()
{
    // When Guarded reports a DbError, the handler shows the message and the dialog opens empty.
    if (!Guarded([&] { m_entries = Bests(WeightedLogRows(Tables().database(), m_trainee)); },
                 [&](const DbError&) { ShowInformation(this, ErrorMessage()); }))
        return;
    // With no exercises the dialog still opens, empty, after the message.
    if (m_entries.isEmpty()) {
        ShowInformation(this, NoExercisesMessage(m_trainee));
        return;
    }
    // Loaded once and shared by every row's first item.
    const QIcon picture = ProgramIcon(QStringLiteral("icons/records.svg"));
    const QString unit = Units::current().weight();
    for (const Entry& entry : std::as_const(m_entries))
        addItem(entry, picture, unit);
}

void frmPersonalBest::addItem(const Entry& entry, const QIcon& picture, const QString& unit)
{
    // First column: the entry's text plus the unit name; for example, item text "100" and unit
    // "kg" give "100 kg", sorted as text.
    QStandardItem* best = textItem(ItemText(entry) + u' ' + unit);
    best->setIcon(picture);
    // An invalid date shows nothing but still sorts by its QDate; the left alignment overrides
    // valueItem's right alignment.
    QStandardItem* date = valueItem(
        entry.date.isValid() ? QLocale().toString(entry.date, QLocale::ShortFormat) : QString(),
        entry.date);
    date->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A set without an estimate sorts below every estimate.
    QStandardItem* estimate =
        entry.bestEstimate ? valueItem(EstimateText(*entry.bestEstimate), *entry.bestEstimate)
                           : valueItem(QString(), -1.0);
    // The items must follow the column order whose titles ColumnTitle gives, so that the unit
    // suffixes land over the weight and the estimate.
    m_model->appendRow({best, date, textItem(entry.exercise),
                        valueItem(WeightText(entry.weight), entry.weight), estimate,
                        textItem(entry.note)});
}

void frmPersonalBest::fitToContents()
{
    for (int c = 0; c < ColumnCount; ++c)
        lvPersonalBest->resizeColumnToContents(c);
    // Twice the frame width plus 24 pixels of slack, then each column's fitted width.
    int width = lvPersonalBest->frameWidth() * 2 + 24;
    for (int c = 0; c < ColumnCount; ++c)
        width += lvPersonalBest->columnWidth(c);
    const QScreen* screen = this->screen();
    // The cap is 90% of the available screen width (1728 on a 1920-pixel-wide area), or 1200
    // pixels without a screen.
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : 1200;
    // At least the designed 8790 x 4785 twips.
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // The upper bound is max(most, minimum), so the clamp's bounds never cross on a screen
    // narrower than the design. 8790 twips is about 586 pixels at 96 dpi, and the height is fixed
    // at 4785 twips, about 319 pixels.
    resize(
        std::clamp(width + layout()->contentsMargins().left() + layout()->contentsMargins().right(),
                   TwipsToPixels(8790, dpiX), std::max(most, TwipsToPixels(8790, dpiX))),
        TwipsToPixels(4785, dpiY));
}

void frmPersonalBest::Toolbar1_ButtonClick(const QString& key)
{
    // Keeps the checked action in step when this is called directly, as the constructor does.
    for (QAction* button : std::as_const(m_viewButtons))
        button->setChecked(button->data().toString() == key);
    if (key == QLatin1String("List")) {
        m_views->setCurrentWidget(lvPersonalBest);
        return;
    }
    // "Large" gives a wrapping icon grid of 32-pixel icons with word wrap; "Small" gives 16-pixel
    // rows flowing top to bottom and wrapping into columns.
    const bool large = key == QLatin1String("Large");
    lvPersonalBestIcons->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    lvPersonalBestIcons->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    lvPersonalBestIcons->setWordWrap(large);
    lvPersonalBestIcons->setFlow(large ? QListView::LeftToRight : QListView::TopToBottom);
    lvPersonalBestIcons->setWrapping(true);
    lvPersonalBestIcons->setSpacing(large ? 8 : 2);
    m_views->setCurrentWidget(lvPersonalBestIcons);
}

void frmPersonalBest::lvPersonalBest_ColumnClick(int column)
{
    // One flag serves every column and alternates on each click: a click on column A sorts it
    // ascending, and a following click on column B sorts B descending.
    m_ascending = !m_ascending;
    const Qt::SortOrder order = m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_model->sort(column, order);
    lvPersonalBest->header()->setSortIndicatorShown(true);
    lvPersonalBest->header()->setSortIndicator(column, order);
}

void OpenPersonalBest(QWidget* parent, const QString& trainee)
{
    // exec blocks until the dialog closes; the dialog lives on the stack and is destroyed on
    // return.
    frmPersonalBest window(trainee, parent);
    window.exec();
}
