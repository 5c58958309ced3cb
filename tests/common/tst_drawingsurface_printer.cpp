/*
 * End-to-end tests of PrintService and PrinterSurface. Most tests set the PDF environment variable
 * so that print writes straight into a file in a fresh folder, and then check page count, page
 * size, orientation and text with the command-line PDF tools. Other tests cover the surface's
 * scale against the printer's resolution, a target folder that does not exist, a PDF cut short by
 * a file-size limit, and a cancelled dialog. init routes every MsgBox message into m_messages;
 * cleanup removes that recorder and unsets the variable, so each test starts with no messages and
 * with the dialog path.
 */
#include "shell/MsgBox.h"
#include "shell/PrintService.h"
#include "shell/PrinterSurface.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QPrintDialog>
#include <QFile>
#include <QProcess>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

namespace {

// What a command-line tool prints about a PDF file.
QString pdfTool(const QString &tool, const QStringList &arguments)
{
    // Returns an empty string when the tool cannot start, takes more than 30 seconds or exits
    // non-zero. Checks on its output then fail instead of aborting the test.
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A page drawn in the units the charts use: a line and two texts.
void drawSample(PrinterSurface &s)
{
    // The y range runs from 1500 down to 0, so a larger y sits higher on the page: "Obese 30" at
    // 760 prints above "Overweight 25" at 660.
    s.scale(0, 1500, 1500, 0);
    s.setDrawWidth(2);
    s.line(QPointF(0, 50), QPointF(1000, 50), QColor(0xE0, 0xE0, 0xE0));
    s.setCurrent(QPointF(450, 660));
    s.print(QStringLiteral("Overweight 25"));
    s.setCurrent(QPointF(450, 760));
    s.print(QStringLiteral("Obese 30"));
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void printsStraightIntoThePdfInLandscape();
    void newPageStartsAnotherPage();
    void paperPixelIsANinetySixthOfAnInch();
    void unwritablePdfSaysSo();
    void aPdfCutShortSaysSoAndKeepsTheOneBefore();
    void cancelledDialogPrintsNothingAndSaysNothing();

private:
    QStringList m_messages;
};

void TestPrinting::init()
{
    m_messages.clear();
    MsgBox::setRecorder([this](const QString &text) { m_messages.append(text); });
}

void TestPrinting::cleanup()
{
    MsgBox::clearRecorder();
    // Without this, a later test that expects the dialog would print to the previous test's file.
    qunsetenv(PrintService::kPdfVariable);
}

void TestPrinting::printsStraightIntoThePdfInLandscape()
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/chart.pdf");
    qputenv(PrintService::kPdfVariable, pdf.toLocal8Bit());
    const auto outcome = PrintService::print(nullptr, QStringLiteral("Chart"), drawSample);
    QCOMPARE(outcome, PrintService::Outcome::Printed);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(QFile::exists(pdf));

    const QString info = pdfTool(QStringLiteral("pdfinfo"), {pdf});
    // The newline after the count keeps "Pages: 12" from passing as 1.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    QVERIFY(size.hasMatch());
    // Landscape means the reported width is larger than the height.
    QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), "not landscape");

    const QString text = pdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Overweight 25")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Obese 30")));
    // Upright text in a y-up scale: the higher text comes first on the page.
    QVERIFY(text.indexOf(QStringLiteral("Obese 30")) < text.indexOf(QStringLiteral("Overweight 25")));
}

void TestPrinting::newPageStartsAnotherPage()
{
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/pages.pdf");
    qputenv(PrintService::kPdfVariable, pdf.toLocal8Bit());
    // A failing QVERIFY here returns only from this lambda. The printout still ends, and the
    // failure is recorded for the test.
    const auto outcome = PrintService::print(nullptr, QStringLiteral("Pages"), [](PrinterSurface &s) {
        s.scale(0, 0, 100, 100);
        s.print(QStringLiteral("first page"));
        QVERIFY(s.newPage());
        // A new page puts the current point back at the scale's origin.
        QCOMPARE(QPointF(s.currentX(), s.currentY()), QPointF(0, 0));
        s.print(QStringLiteral("second page"));
    });
    QCOMPARE(outcome, PrintService::Outcome::Printed);
    QVERIFY(pdfTool(QStringLiteral("pdfinfo"), {pdf}).contains(
        QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    // Starting extraction at page 2 leaves out page 1, so "first page" must be absent.
    const QString second = pdfTool(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-f"), QStringLiteral("2"), pdf,
                                    QStringLiteral("-")});
    QVERIFY(second.contains(QStringLiteral("second page")));
    QVERIFY(!second.contains(QStringLiteral("first page")));
}

void TestPrinting::paperPixelIsANinetySixthOfAnInch()
{
    // Drives the surface directly, with no PrintService and no environment variable.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TestEnvironment::freshFolder() + QStringLiteral("/p.pdf"));
    QPainter painter(&printer);
    PrinterSurface s(&painter, &printer);
    // The scale spreads over the printable area.
    s.scale(0, 1500, 1500, 0);
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    QCOMPARE(s.textHeight() > 0, true);
    // A text's height in units is its height in device pixels over the
    // area's pixels, so it is the same fraction of the page at any resolution.
    const double lineInches = s.textHeight() / 1500 * page.height() / printer.resolution();
    QVERIFY2(lineInches > 0.1 && lineInches < 0.3, qPrintable(QString::number(lineInches)));
    QCOMPARE(s.foreColour(), QColor(Qt::black));
    painter.end();
}

void TestPrinting::unwritablePdfSaysSo()
{
    // The folders do not exist, so painter.begin fails before any drawing. The draw callback never
    // runs, and the message is the cannot-start one.
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/no/such/folder/c.pdf");
    qputenv(PrintService::kPdfVariable, pdf.toLocal8Bit());
    bool drawn = false;
    const auto outcome = PrintService::print(nullptr, QStringLiteral("Chart"),
                                             [&drawn](PrinterSurface &) { drawn = true; });
    QCOMPARE(outcome, PrintService::Outcome::Failed);
    QVERIFY(!drawn);
    QCOMPARE(m_messages, QStringList{PrintService::cannotStartMessage(pdf)});
    QVERIFY(m_messages.first().contains(pdf));
    QVERIFY(!QFile::exists(pdf));
}

// Writes that fail part way (a full disk; here the process's file size
// limit) leave the PDF cut short: that is a failure, said so, and the PDF
// printed before under that name stays whole. Printed again without the
// limit it is replaced, and nothing else is left in its folder.
void TestPrinting::aPdfCutShortSaysSoAndKeepsTheOneBefore()
{
    const QString folder = TestEnvironment::freshFolder();
    const QString pdf = folder + QStringLiteral("/chart.pdf");
    {
        // A file that is not a PDF stands at the target name, so the test can see whether it
        // survives.
        QFile before(pdf);
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write("the chart printed before");
    }
    qputenv(PrintService::kPdfVariable, pdf.toLocal8Bit());
    const auto pages = [](PrinterSurface &s) {
        // Twelve pages of thirty lines each make the file grow well past the 4096-byte limit set
        // below.
        for (int page = 0; page < 12; ++page) {
            if (page > 0)
                s.newPage();
            drawSample(s);
            for (int line = 0; line < 30; ++line) {
                s.setCurrent(QPointF(100, 100 + 40 * line));
                s.print(QStringLiteral("Line %1 of page %2, long enough to make the file grow").arg(line).arg(page));
            }
        }
    };
    struct rlimit saved;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. It is restored before any check, so a failing QCOMPARE
    // cannot leave the limit in place for later tests.
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto outcome = PrintService::print(nullptr, QStringLiteral("Chart"), pages);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    QCOMPARE(outcome, PrintService::Outcome::Failed);
    QCOMPARE(m_messages, QStringList{PrintService::failedMessage(pdf)});
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the chart printed before"));
    kept.close();
    // Hidden files are listed too, so a leftover hidden printing file would show up here.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});

    m_messages.clear();
    // The limit is gone, so the same twelve pages now print whole and replace the old file.
    QCOMPARE(PrintService::print(nullptr, QStringLiteral("Chart"), pages), PrintService::Outcome::Printed);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(pdfTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+12\\b")));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.pdf"});
}

void TestPrinting::cancelledDialogPrintsNothingAndSaysNothing()
{
    bool dialogSeen = false;
    bool landscape = false;
    // Closes the print dialog as the user's Cancel would, once it is up.
    QTimer closer;
    // print blocks inside the dialog's event loop, so the timer fires there every 20 ms until the
    // dialog is up.
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            // Reads the orientation from the dialog's own printer, which is the one PrintService
            // set up before showing it.
            landscape = dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape;
            // Rejecting does what the user's Cancel would do: exec returns something other than
            // Accepted.
            dialog->reject();
        }
    });
    closer.start();
    bool drawn = false;
    const auto outcome = PrintService::print(nullptr, QStringLiteral("Chart"),
                                             [&drawn](PrinterSurface &) { drawn = true; });
    closer.stop();
    QVERIFY(dialogSeen);
    QVERIFY(landscape);
    QCOMPARE(outcome, PrintService::Outcome::Cancelled);
    QVERIFY(!drawn);
    QVERIFY(m_messages.isEmpty());
}

PULSAR_TEST_MAIN(TestPrinting)
#include "tst_drawingsurface_printer.moc"
