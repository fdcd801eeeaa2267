/*
 * Shows a frameless, fixed-size introduction dialog: three white panels, one for each main view,
 * over a painted gradient. The heading is not a widget; paintEvent draws it, and the constructor's
 * top margin leaves room for it. A tick box without its own text sits next to a separate white
 * label, and an event filter on that label toggles the box on click. OK stores the "GetStarted"
 * setting as the inverse of the tick and accepts; ShowGetStarted runs the dialog modally as a
 * local object.
 */
#include "ui/dialogs/frmGetStarted.h"

#include "app/Helpers.h"
#include "app/Settings.h"
#include "ui/dialogs/DialogRules.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// This heading is painted in paintEvent rather than placed in the layout.
const QString kHeading = QStringLiteral("There are three main views of Liftwise.");

// Several families and a serif style hint are given so that a serif face is still chosen when the
// first family is not installed.
QFont bookFont(qreal points, bool italic = false)
{
    QFont font(QStringLiteral("Book Antiqua"));
    font.setStyleHint(QFont::Serif);
    font.setFamilies({QStringLiteral("Book Antiqua"), QStringLiteral("TeX Gyre Pagella"),
                      QStringLiteral("Palatino"), QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(points);
    font.setItalic(italic);
    return font;
}

// One white panel: a picture, a coloured title and three grey italic lines.
QWidget* panel(QWidget* parent, int index, const QString& icon, const QString& title,
               const QColor& colour, const QStringList& lines)
{
    auto* frame = new QFrame(parent);
    // The index is appended to "Picture1", so panel 0 is named "Picture10".
    frame->setObjectName(QStringLiteral("Picture1%1").arg(index));
    // Without a filled white Window background, the panel would show the dialog's gradient through
    // it.
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);
    frame->setAccessibleName(title);
    auto* picture = new QLabel(frame);
    // A 48-pixel icon centred in a 56-pixel box leaves 4 pixels on each side.
    picture->setPixmap(ProgramIcon(QStringLiteral("icons/") + icon).pixmap(48, 48));
    picture->setFixedSize(56, 56);
    picture->setAlignment(Qt::AlignCenter);
    auto* heading = new QLabel(title, frame);
    heading->setFont(bookFont(15.75));
    // colour.name() gives the "#rrggbb" form, so QColor(0xC0, 0, 0) becomes "color: #c00000;".
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(heading);
    for (const QString& line : lines) {
        auto* label = new QLabel(line, frame);
        label->setFont(bookFont(12, true));
        label->setStyleSheet(QStringLiteral("color: #606060;"));
        text->addWidget(label);
    }
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 4, 10, 4);
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addSpacing(8);
    row->addLayout(text, 1);
    return frame;
}

} // namespace

frmGetStarted::frmGetStarted(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmGetStarted"));
    setWindowTitle(QStringLiteral("Getting started"));
    SetWindowHelp(this, HelpTopic::GetStarted);
    const int dpi = logicalDpiX();
    // A twip is 1/1440 inch, so at 96 dpi 9375 by 6240 twips comes to 625 by 416 pixels.
    setFixedSize(TwipsToPixels(9375, dpi), TwipsToPixels(6240, dpi));

    auto* column = new QVBoxLayout(this);
    // The top margin equals the 16-pixel offset of the painted heading, plus its font height, plus
    // a 16-pixel gap; it must stay in step with band in paintEvent.
    column->setContentsMargins(24, 16 + QFontMetrics(bookFont(15.75)).height() + 16, 24, 12);
    column->setSpacing(8);
    column->addWidget(
        panel(this, 0, QStringLiteral("browser.svg"), QStringLiteral("Liftwise Browser"),
              QColor(0xC0, 0, 0),
              {QStringLiteral("Browse the Internet"), QStringLiteral("Preset web sports sites"),
               QStringLiteral("Full navigation")}));
    column->addWidget(panel(this, 1, QStringLiteral("diary.svg"), QStringLiteral("Diary"),
                            QColor(0x80, 0, 0),
                            {QStringLiteral("Integrated word processor"),
                             QStringLiteral("Easily track diet, successes"),
                             QStringLiteral("Font and color control")}));
    column->addWidget(panel(
        this, 2, QStringLiteral("log.svg"), QStringLiteral("Liftwise Log"), QColor(0, 0, 0xC0),
        {QStringLiteral("Full database of routines, programs, exercises"),
         QStringLiteral("Track growth and personal bests"),
         QStringLiteral("Workout wizard assigns routine based on personal goals")}));
    column->addStretch();

    chkNoShow = new QCheckBox(this);
    chkNoShow->setObjectName(QStringLiteral("chkNoShow"));
    chkNoShow->setAccessibleName(QStringLiteral("Do not show again"));
    Label2 = new QLabel(QStringLiteral("Do &not show again"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The label is white because it sits on the gradient; its buddy makes Alt+N move focus to the
    // tick box.
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    Label2->setBuddy(chkNoShow);
    // The label itself does not react to clicks, so the filter below turns a click on it into a
    // toggle.
    Label2->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(chkNoShow);
    row->addWidget(Label2);
    row->addStretch();
    row->addWidget(cmdOK);
    column->addLayout(row);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    CentreOverMainWindow(this);
}

void frmGetStarted::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintGradient(painter, this, false, false, true);
    painter.setFont(bookFont(15.75));
    // The band starts 16 pixels down and is one heading line tall, matching the margin the
    // constructor reserved.
    const QRect band(0, 16, width(), painter.fontMetrics().height());
    painter.setPen(Qt::red);
    // The red copy is drawn first, offset 2 pixels right and down, and the white text is drawn
    // over it to give a shadow.
    painter.drawText(band.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, kHeading);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, kHeading);
}

bool frmGetStarted::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the label is handled; the event is consumed, and every other
    // event goes to the base filter.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        chkNoShow->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmGetStarted::cmdOK_Click()
{
    // The setting stores "show again", so a ticked box writes YesNo(false). It is written only on
    // OK; leaving the dialog with Escape writes nothing.
    ChangeSetting(this, QStringLiteral("GetStarted"), YesNo(!chkNoShow->isChecked()));
    accept();
}

void ShowGetStarted(QWidget* parent)
{
    // The dialog lives on the stack, so it is destroyed as soon as exec returns.
    frmGetStarted window(parent);
    window.exec();
}
