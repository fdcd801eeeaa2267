/*
 * Shows a fixed-size dialog that turns a typed weight into the plates per side. It uses the bar
 * and plates from the current training settings and the current weight unit. The constructor
 * builds the weight field, a label naming the setup, a bold answer label and an OK button. Each
 * edit of the field re-reads the settings and sets the answer through Toolbox::PlateText. The
 * constructor runs the change handler once at its end, so the answer label starts with its prompt.
 */
#include "ui/main/frmPlateCalculator.h"

#include "app/HelpTopics.h"
#include "app/Helpers.h"
#include "app/Units.h"
#include "app/WhatsThis.h"
#include "data/Numeric.h"
#include "ui/main/Toolbox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPlateCalculator::frmPlateCalculator(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPlateCalculator"));
    setWindowTitle(QStringLiteral("Plate calculator"));
    SetWindowHelp(this, HelpTopic::PlateCalculator);

    const Units units = Units::current();
    // These settings are read once and fill only the setup label; the answer reads them again on
    // every change.
    const Toolbox::TrainingSettings settings = Toolbox::CurrentTrainingSettings();

    txtWeight = new QLineEdit(this);
    txtWeight->setObjectName(QStringLiteral("txtWeight"));
    const QString caption = QStringLiteral("&Weight (") + units.weight() + QLatin1Char(')');
    // The accessible name drops the mnemonic ampersand, so "&Weight (kg)" becomes "Weight (kg)".
    txtWeight->setAccessibleName(QString(caption).remove(u'&'));
    txtWeight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The field is wide enough for seven digits plus 16 pixels of margin.
    txtWeight->setFixedWidth(txtWeight->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                             16);
    connect(txtWeight, &QLineEdit::textChanged, this, &frmPlateCalculator::txtWeight_Change);

    lblSetup = new QLabel(
        units.weightText(settings.plateSetup.bar) + QStringLiteral(" bar; plates: ") +
            Toolbox::PlatesText(settings.plateSetup.plates) + QLatin1Char(' ') + units.weight(),
        this);
    lblSetup->setObjectName(QStringLiteral("lblSetup"));
    lblSetup->setAccessibleName(lblSetup->text());

    lblPlates = new QLabel(this);
    lblPlates->setObjectName(QStringLiteral("lblPlates"));
    // Plain text keeps the answer from being read as rich text.
    lblPlates->setTextFormat(Qt::PlainText);
    lblPlates->setWordWrap(true);
    QFont bold = lblPlates->font();
    bold.setBold(true);
    lblPlates->setFont(bold);
    // Room for the longest answer, so the window does not change size as one types.
    lblPlates->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(
        QStringLiteral("888.88 kg cannot be loaded: nearest 888.88 kg or 888.88 kg")));
    // Two lines of height leave room for a long answer that wraps.
    lblPlates->setMinimumHeight(QFontMetrics(bold).lineSpacing() * 2);
    lblPlates->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* form = new QFormLayout;
    form->addRow(caption, txtWeight);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblSetup);
    column->addLayout(form);
    column->addWidget(lblPlates);
    column->addLayout(buttons);
    // A fixed size constraint keeps the dialog at its layout's size hint, so the user cannot
    // resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    CentreOverMainWindow(this);
    // This fills the answer label with the prompt, because the field starts empty.
    txtWeight_Change();
}

void frmPlateCalculator::txtWeight_Change()
{
    double weight = 0;
    QString text = QStringLiteral("Type a weight to see the plates per side.");
    // Text that does not parse, is empty, or is 0 or below (such as "abc" or "0") keeps the
    // prompt.
    if (ParseNumeric(txtWeight->text(), &weight) && weight > 0)
        text = Toolbox::PlateText(weight, Toolbox::CurrentTrainingSettings().plateSetup,
                                  Units::current());
    lblPlates->setText(text);
    // The accessible name follows the visible answer, so screen readers announce each new result.
    lblPlates->setAccessibleName(text);
}
