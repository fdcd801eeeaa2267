#include "ui/dialogs/frmAbout.h"

#include "app/Helpers.h"
#include "app/Version.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(bool aboutMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_aboutMode(aboutMode)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") +
                   QFileInfo(QApplication::applicationFilePath()).completeBaseName());

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(LiftwiseIcon().pixmap(64, 64));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lbProgram = new QLabel(QStringLiteral("Liftwise"), this);
    lbProgram->setObjectName(QStringLiteral("lbProgram"));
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

    auto* text = new QVBoxLayout;
    text->addWidget(lbProgram);
    text->addWidget(lbVersion);
    text->addWidget(lbCopyright);
    text->addWidget(lbComments);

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
    fraConnectToDatabases->setVisible(!aboutMode);
    text->addSpacing(8);
    text->addWidget(fraConnectToDatabases);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setVisible(aboutMode);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    text->addLayout(buttons);

    auto* top = new QHBoxLayout(this);
    top->addWidget(Image1);
    top->addSpacing(12);
    top->addLayout(text, 1);
    top->setSizeConstraint(QLayout::SetFixedSize);

    CentreOverMainWindow(this);
}

void frmAbout::setDescription(const QString& text)
{
    lblDescription->setText(text);
    lblDescription->setAccessibleName(text);
}

void frmAbout::setProgressRange(int minimum, int maximum)
{
    pbConnectToDatabases->setRange(minimum, maximum);
}

void frmAbout::setProgressValue(int value)
{
    pbConnectToDatabases->setValue(value);
}

QString frmAbout::description() const
{
    return lblDescription->text();
}
