// lw_rtf: reads a diary (or any RTF file) with the program's own reader, for
// reading a diary without the program and for checking files by script.
//
//   lw_rtf --json FILE          the text, the runs and the paragraphs as JSON
//   lw_rtf --text FILE          the plain text
//   lw_rtf --roundtrip IN OUT   reads IN and writes OUT with the program's writer
//
// A file the reader refuses gives exit status 1 and one line on standard error.
#include "app/rtf/Rtf.h"
#include "app/rtf/RtfSummary.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

namespace {

const char kUsage[] = "usage: lw_rtf --json FILE | --text FILE | --roundtrip IN OUT\n";

int fail(const QString& file, const QString& reason)
{
    std::fprintf(stderr, "lw_rtf: %s: %s\n", qUtf8Printable(file),
                 qUtf8Printable(QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    return 1;
}

// Qt's own diagnostics would add lines to standard error.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void print(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 &&
        (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const QString mode = args.value(0);
    const bool roundTrip = mode == QLatin1String("--roundtrip");
    if (!(args.size() == 2 &&
          (mode == QLatin1String("--json") || mode == QLatin1String("--text"))) &&
        !(args.size() == 3 && roundTrip)) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    QTextDocument document;
    QString error;
    if (!Rtf::readFile(args[1], &document, &error))
        return fail(args[1], error);
    if (mode == QLatin1String("--json")) {
        print(Rtf::toJson(Rtf::summarize(&document)));
    } else if (mode == QLatin1String("--text")) {
        print(Rtf::summarize(&document).text.toUtf8() + '\n');
    } else if (!Rtf::writeFile(args[2], &document, &error)) {
        return fail(args[2], error);
    }
    std::fflush(stdout);
    return std::ferror(stdout) ? 1 : 0;
}
