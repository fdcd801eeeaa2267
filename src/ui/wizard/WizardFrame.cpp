#include "ui/wizard/WizardFrame.h"

#include "app/HelpWindow.h"
#include "app/Helpers.h"
#include "app/Prompt.h"
#include "app/WhatsThis.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The design's measures, in twips (1440 per inch).
constexpr int kSlideWidth = 1890;
constexpr int kSlideHeight = 3315;
constexpr int kPageWidth = 4590;
constexpr int kPageHeight = 3240;
constexpr int kLeftMargin = 400;
constexpr int kTopMargin = 200;
constexpr int kRightMargin = 200;
constexpr int kColumnGap = 400;  // between the picture column and the pages
constexpr int kRuleGap = 300;    // between the pictures and the etched rule
constexpr int kButtonsGap = 135; // between the rule and the buttons
constexpr int kBottomMargin = 200;
constexpr int kButtonWidth = 990;
constexpr int kSmallGap = 60;  // between "?" and Exit
constexpr int kGroupGap = 210; // before Back and before Finish
constexpr int kTextGap = 180;  // between the page text and the page's controls

int Pixels(int twips, int dpi)
{
    return TwipsToPixels(twips, dpi);
}

// The drawing area of a slide (inside its single border) at `dpiX` x `dpiY`.
QSize SlideArea(int dpiX, int dpiY)
{
    return {Pixels(kSlideWidth, dpiX) - 2, Pixels(kSlideHeight, dpiY) - 2};
}

// Windows that do not count as another window of the program when the focus
// comes back from them: message boxes and the standard dialogs.
bool IsMessageOrStandardDialog(const QWidget* window)
{
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFileDialog*>(window) ||
           qobject_cast<const QFontDialog*>(window) || qobject_cast<const QColorDialog*>(window) ||
           qobject_cast<const QAbstractPrintDialog*>(window) ||
           qobject_cast<const QInputDialog*>(window) ||
           qobject_cast<const QProgressDialog*>(window);
}

// Marks the text boxes given to watchTextBox.
const char* const kSelectsAllOnFocus = "wizardSelectsAllOnFocus";

} // namespace

WizardFrame::WizardFrame(const QString& name, const QString& title, int pageCount, QWidget* parent)
    : QDialog(parent), m_title(title), m_pageCount(std::max(1, pageCount))
{
    setObjectName(name);
    setWindowTitle(m_title);
    setModal(true);
    // F1 shows the contents until the wizard names its topic.
    SetWindowHelp(this, HelpTopic::Contents);

    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const auto tx = [dpiX](int twips) { return Pixels(twips, dpiX); };
    const auto ty = [dpiY](int twips) { return Pixels(twips, dpiY); };

    // The picture column: every slide in the same place, at most one showing.
    auto* slides = new QWidget(this);
    slides->setObjectName(QStringLiteral("fraSlides"));
    slides->setFixedSize(tx(kSlideWidth), ty(kSlideHeight));
    auto* slideGrid = new QGridLayout(slides);
    slideGrid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < m_pageCount; ++i) {
        auto* slide = new QLabel(slides);
        slide->setObjectName(QStringLiteral("imgSlide%1").arg(i));
        slide->setAccessibleName(tr("Wizard picture"));
        slide->setFrameStyle(QFrame::Box | QFrame::Plain);
        slide->setLineWidth(1);
        slide->setAlignment(Qt::AlignCenter);
        slide->hide();
        slideGrid->addWidget(slide, 0, 0);
        m_slides.append(slide);
    }

    // The pages: the page text at the top, the wizard's controls under it.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("tabWizard"));
    m_pages->setMinimumSize(tx(kPageWidth), ty(kPageHeight));
    for (int i = 0; i < m_pageCount; ++i) {
        auto* panel = new QWidget;
        panel->setObjectName(QStringLiteral("picPage%1").arg(i));
        auto* text = new QLabel(panel);
        text->setObjectName(QStringLiteral("lblPageText%1").arg(i));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The text wraps to the width of the page and never widens the window.
        QSizePolicy policy = text->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        text->setSizePolicy(policy);
        auto* content = new QWidget(panel);
        content->setObjectName(QStringLiteral("picPageContent%1").arg(i));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(ty(kTextGap));
        layout->addWidget(text);
        layout->addWidget(content, 1);
        m_pages->addWidget(panel);
        m_pagePanels.append(panel);
        m_pageContents.append(content);
        m_pageTexts.append(text);
    }

    auto* body = new QHBoxLayout;
    body->setContentsMargins(tx(kLeftMargin), ty(kTopMargin), tx(kRightMargin), 0);
    body->setSpacing(0);
    body->addWidget(slides, 0, Qt::AlignTop);
    body->addSpacing(tx(kColumnGap));
    body->addWidget(m_pages, 1);

    auto* wizLine0 = new QFrame(this);
    wizLine0->setObjectName(QStringLiteral("wizLine0"));
    wizLine0->setFrameShape(QFrame::HLine);
    wizLine0->setFrameShadow(QFrame::Sunken);

    const QStringList captions{QStringLiteral("?"), tr("E&xit"), tr("&Back"), tr("&Next"),
                               tr("&Finish")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions.at(i), this);
        button->setObjectName(QStringLiteral("cmdWizard%1").arg(i));
        button->setMinimumWidth(std::max(tx(kButtonWidth), button->sizeHint().width()));
        m_buttons.append(button);
    }
    m_buttons[0]->setAccessibleName(tr("Help"));
    m_buttons[0]->setToolTip(tr("Help"));
    m_buttons[0]->hide();
    m_buttons[2]->setEnabled(false);
    m_buttons[3]->setDefault(true);
    m_buttons[4]->setEnabled(false);
    connect(m_buttons[0], &QPushButton::clicked, this, &WizardFrame::help);
    connect(m_buttons[1], &QPushButton::clicked, this, &WizardFrame::exitWizard);
    connect(m_buttons[2], &QPushButton::clicked, this, &WizardFrame::back);
    connect(m_buttons[3], &QPushButton::clicked, this, &WizardFrame::next);
    connect(m_buttons[4], &QPushButton::clicked, this, &WizardFrame::finish);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(tx(kLeftMargin), 0, tx(kRightMargin), ty(kBottomMargin));
    buttons->setSpacing(0);
    buttons->addStretch(1);
    buttons->addWidget(m_buttons[0]);
    buttons->addSpacing(tx(kSmallGap));
    buttons->addWidget(m_buttons[1]);
    buttons->addSpacing(tx(kGroupGap));
    buttons->addWidget(m_buttons[2]);
    buttons->addWidget(m_buttons[3]);
    buttons->addSpacing(tx(kGroupGap));
    buttons->addWidget(m_buttons[4]);

    // The rule runs from edge to edge of the window.
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addLayout(body);
    top->addSpacing(ty(kRuleGap));
    top->addWidget(wizLine0);
    top->addSpacing(ty(kButtonsGap));
    top->addLayout(buttons);

    if (m_pageCount > 1)
        setSlidePicture(m_pageCount, closingPicture());

    // The text boxes' focus is seen before the controls' own handlers,
    // whichever control of the window has the focus.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WizardFrame::noteFocusWindow);
}

QWidget* WizardFrame::page(int n) const
{
    return n >= 1 && n <= m_pageCount ? m_pagePanels.at(n - 1) : nullptr;
}

QWidget* WizardFrame::pageContent(int n) const
{
    return n >= 1 && n <= m_pageCount ? m_pageContents.at(n - 1) : nullptr;
}

QVBoxLayout* WizardFrame::setPageColumn(int n, std::initializer_list<QWidget*> widgets,
                                        bool roomBelow)
{
    auto* column = new QVBoxLayout(pageContent(n));
    column->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        column->addWidget(widget);
    if (roomBelow)
        column->addStretch();
    return column;
}

QString WizardFrame::pageText(int n) const
{
    return n >= 1 && n <= m_pageCount ? m_pageTexts.at(n - 1)->text() : QString();
}

void WizardFrame::setSlidePicture(int n, const QPixmap& picture)
{
    if (n < 1 || n > m_pageCount)
        return;
    QLabel* slide = m_slides.at(n - 1);
    QPixmap shown = picture;
    if (!shown.isNull()) {
        // Stretched to the slide, keeping the picture's proportions.
        const QSize area = SlideArea(logicalDpiX(), logicalDpiY());
        const QSize size = shown.deviceIndependentSize().toSize();
        const QSize fitted = size.scaled(area, Qt::KeepAspectRatio);
        if (fitted != size) {
            const qreal ratio = shown.devicePixelRatio();
            shown = shown.scaled(fitted * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            shown.setDevicePixelRatio(ratio);
        }
    }
    slide->setPixmap(shown);
    if (isVisible())
        showSlideFor(m_page);
}

QPixmap WizardFrame::slidePicture(const QString& fileName)
{
    const QIcon picture = ProgramIcon(fileName);
    if (picture.isNull())
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpiX = screen ? qRound(screen->logicalDotsPerInchX()) : 96;
    const int dpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    // QIcon draws a vector picture at the size asked for, so it stays sharp.
    return picture.pixmap(SlideArea(dpiX, dpiY));
}

QPixmap WizardFrame::closingPicture()
{
    return slidePicture(QStringLiteral("icons/wizard-finish.svg"));
}

void WizardFrame::setFinishEarly(bool finishEarly)
{
    m_finishEarly = finishEarly;
    updateButtonsIfShown();
}

void WizardFrame::setItemLoaded(bool loaded)
{
    m_itemLoaded = loaded;
    updateButtonsIfShown();
}

void WizardFrame::setWindowHelpTopic(int topic)
{
    m_windowHelpTopic = topic;
    // The wizard's controls without a topic of their own use the window's.
    SetWindowHelp(this, topic);
    if (isVisible())
        showPageHelp(m_page);
    m_buttons[0]->setVisible(topic != 0);
}

QPushButton* WizardFrame::cmdWizard(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void WizardFrame::watchTextBox(QLineEdit* box)
{
    if (!box || box->property(kSelectsAllOnFocus).toBool())
        return;
    box->setProperty(kSelectsAllOnFocus, true);
    connect(box, &QLineEdit::textChanged, this, &WizardFrame::updateButtonsIfShown);
}

void WizardFrame::ShowWizardPage()
{
    const int n = m_page;
    setWindowTitle(QStringLiteral("%1 - Step %2 of %3")
                       .arg(m_title, QString::number(n), QString::number(m_pageCount)));
    m_pages->setCurrentIndex(n - 1);
    showSlideFor(n);

    drawPageText(n);
    showPageHelp(n);

    UpdateWizardButtons();
    focusFirstControl(n);
}

void WizardFrame::UpdateWizardButtons()
{
    const int n = m_page;
    const bool last = n >= m_pageCount;
    QPushButton* back = m_buttons[2];
    QPushButton* nextButton = m_buttons[3];
    QPushButton* finishButton = m_buttons[4];

    // Finish first, so that a focused Next being disabled hands the focus on
    // to an enabled button.
    finishButton->setEnabled(last || (m_finishEarly && m_itemLoaded));
    back->setEnabled(n > 1);
    nextButton->setEnabled(!last && !IsPageIncomplete(n));

    nextButton->setDefault(!last);
    finishButton->setDefault(last);
    if (last) {
        // The buttons are updated while the user types into a box of the last
        // page too; the focus goes to Finish unless a control of the page has
        // it. Leaving the page before hands the focus to the panel of this
        // page when it has no control to take it: Finish takes it then too.
        const QWidget* focus = focusWidget();
        const QWidget* content = m_pageContents.at(n - 1);
        const bool onControl = focus && focus != content && content->isAncestorOf(focus) &&
                               focus->isEnabled() && focus->isVisibleTo(this);
        if (!onControl)
            finishButton->setFocus();
    }
}

void WizardFrame::showPageHelp(int n)
{
    // F1 and "?" show the page's topic, else the window's, wherever the focus
    // is: the page's topic stands as the window's while the page is shown.
    SetWindowHelp(this, m_windowHelpTopic);
    SetWindowHelp(this, HelpTopicOf(page(n)));
}

void WizardFrame::help()
{
    ShowHelpTopic(HelpTopicOf(this));
}

void WizardFrame::exitWizard()
{
    const Prompt::Answer answer =
        Prompt::current().show(this, {tr("Are you sure you wish to exit?"), m_title,
                                      Prompt::Buttons::YesNo, Prompt::Icon::Information});
    if (answer == Prompt::Answer::Yes)
        QDialog::reject();
}

void WizardFrame::back()
{
    if (m_page <= 1)
        return;
    --m_page;
    ShowWizardPage();
}

void WizardFrame::next()
{
    if (m_page >= m_pageCount)
        return;
    if (!CheckPageBeforeNext(m_page))
        return;
    ++m_page;
    EnterWizardPage(m_page);
    ShowWizardPage();
}

void WizardFrame::finish()
{
    if (FinishWizard())
        accept();
}

QStringList WizardFrame::DrawPageText(int) const
{
    return {};
}

bool WizardFrame::IsPageIncomplete(int) const
{
    return false;
}

bool WizardFrame::CheckPageBeforeNext(int)
{
    return true;
}

void WizardFrame::EnterWizardPage(int) {}

void WizardFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_sized) {
        fitToPages();
        // The window takes its size only now: centre it for that size.
        CentreOverMainWindow(this);
    }
    ShowWizardPage();
}

void WizardFrame::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Coming back from another window of the program refreshes the page; coming
    // back from a message box or a standard dialog (or from another program)
    // leaves the page, and the focus, as they were.
    const CameFrom from = m_cameFrom;
    m_cameFrom = CameFrom::Nowhere;
    if (from == CameFrom::ProgramWindow && isVisible())
        ShowWizardPage();
}

bool WizardFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QDialog::eventFilter(watched, event);

    if (widget->property(kSelectsAllOnFocus).toBool()) {
        // Later, so that the click that brought the focus does not undo it.
        QTimer::singleShot(0, static_cast<QLineEdit*>(widget), &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void WizardFrame::reject()
{
    if (m_closingFromTitleBar)
        QDialog::reject();
    else
        exitWizard();
}

void WizardFrame::closeEvent(QCloseEvent* event)
{
    m_closingFromTitleBar = true;
    QDialog::closeEvent(event);
    m_closingFromTitleBar = false;
}

void WizardFrame::updateButtonsIfShown()
{
    // While the wizard is still loading, its hooks may look at controls it has
    // not made yet; showing the window updates the buttons anyway.
    if (isVisible())
        UpdateWizardButtons();
}

void WizardFrame::fitToPages()
{
    // Every page holds its text while the window takes its size, so the
    // window fits the tallest page and keeps its size from page to page.
    // The page is wide enough for the longest line of every page, so the
    // lines break where the wizard breaks them and nowhere else.
    int longest = 0;
    for (int n = 1; n <= m_pageCount; ++n) {
        drawPageText(n);
        const QLabel* text = m_pageTexts.at(n - 1);
        const QFontMetrics metrics = text->fontMetrics();
        const QMargins margins = text->contentsMargins();
        for (const QString& line : text->text().split(QLatin1Char('\n')))
            longest = std::max(longest, metrics.horizontalAdvance(line) + margins.left() +
                                            margins.right() + 2 * text->margin() +
                                            metrics.averageCharWidth());
    }
    m_pages->setMinimumWidth(std::max(m_pages->minimumWidth(), longest));
    // Texts a wizard gave its controls after building them (loaded from the
    // log, say) changed their sizes while their pages were hidden, and the
    // layouts of those pages still hold the old sizes: every control is
    // measured again before the window takes its size.
    for (QWidget* control : findChildren<QWidget*>())
        control->updateGeometry();
    for (QLayout* part : findChildren<QLayout*>())
        part->invalidate();
    layout()->activate();
    setFixedSize(layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize()));
    m_sized = true;
}

void WizardFrame::drawPageText(int n)
{
    QLabel* text = m_pageTexts.at(n - 1);
    const QString lines = DrawPageText(n).join(QLatin1Char('\n'));
    text->setText(lines);
    text->setAccessibleName(lines);
    text->setVisible(!lines.isEmpty());
}

void WizardFrame::showSlideFor(int n)
{
    int shown = -1;
    for (int k = n; k >= 1 && shown < 0; --k)
        if (!m_slides.at(k - 1)->pixmap().isNull())
            shown = k - 1;
    for (int i = 0; i < m_slides.size(); ++i)
        m_slides.at(i)->setVisible(i == shown);
}

void WizardFrame::focusFirstControl(int n)
{
    // The first control of the page in tab order that can take the focus; when
    // there is none the focus stays where it is.
    QWidget* content = m_pageContents.at(n - 1);
    QWidget* start = m_pagePanels.at(n - 1);
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!content->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isEnabled() ||
            !w->isVisibleTo(this))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

void WizardFrame::noteFocusWindow()
{
    // Called after the window that got the focus has become the active one.
    const QWidget* active = QApplication::activeWindow();
    if (!active || active == this)
        return;
    m_cameFrom = IsMessageOrStandardDialog(active) ? CameFrom::MessageBox : CameFrom::ProgramWindow;
}
