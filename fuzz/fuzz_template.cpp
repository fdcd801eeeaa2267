// libFuzzer target: the report template reader. Any file must give a template
// or a refusal naming the file, without a crash, a hang or a leak.
#include "ui/reports/ReportTemplate.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ReportTemplates::ReadResult read = ReportTemplates::Read(bytes, QStringLiteral("f.rpt"));
    if (read.ok &&
        (read.report.columns.isEmpty() || read.report.columns.size() > ReportTemplates::MaxColumns))
        __builtin_trap();
    if (!read.ok && read.error.isEmpty())
        __builtin_trap();
    return 0;
}
