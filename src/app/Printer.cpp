/*
 * Keeps one page set-up per session in a function-local static. setUp() fills it only when the
 * dialog is accepted, applySetup() copies it onto each job's printer, pageLayout() reads it
 * through a fresh printer, and forgetSetup() clears it.
 */
#include "app/Printer.h"

#include "app/Prompt.h"

#include <QPageLayout>
#include <QPrinter>
#include <optional>

namespace {
struct Setup
{
    std::optional<QPageLayout> page;
    QString printer;
};
Setup& setup()
{
    static Setup chosen;
    return chosen;
}
} // namespace

namespace Printer {

bool setUp(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer);
    if (!Prompt::current().setUpPage(parent, printer))
        return false;
    setup().page = printer.pageLayout();
    // The printer name is kept only when the dialog left native output; choosing file output
    // clears it.
    setup().printer =
        printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    return true;
}

void applySetup(QPrinter& printer)
{
    const Setup& chosen = setup();
    // No layout means no set-up was ever accepted, so the printer keeps its defaults.
    if (!chosen.page)
        return;
    if (!chosen.printer.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        printer.setPrinterName(chosen.printer);
    printer.setPageLayout(*chosen.page);
}

QPageLayout pageLayout()
{
    QPrinter printer(QPrinter::HighResolution);
    applySetup(printer);
    return printer.pageLayout();
}

void forgetSetup()
{
    setup() = {};
}

} // namespace Printer
