#include "PrintService.h"

#include "MsgBox.h"
#include "PrinterSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString pdfTarget()
{
    return qEnvironmentVariable(PrintService::kPdfVariable);
}

QString targetName(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName();
}

// Whether the PDF file `fd` holds was written whole: its trailer ends it
// and names where its cross-reference table starts, and the table stands
// there. The PDF writer goes on past a write that fails (a full disk): a
// file that lost bytes on the way has its table elsewhere, or no trailer.
bool pdfWhole(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size < 32)
        return false;
    char tail[64];
    const qint64 tailSize = qMin<qint64>(qint64(sizeof tail), qint64(st.st_size));
    if (::pread(fd, tail, size_t(tailSize), off_t(st.st_size - tailSize)) != tailSize)
        return false;
    const QByteArray end(tail, tailSize);
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0 || !end.trimmed().endsWith("%%EOF"))
        return false;
    bool number = false;
    const qint64 table = end.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&number);
    char word[4];
    return number && table >= 0 && table + 4 <= st.st_size && ::pread(fd, word, 4, off_t(table)) == 4
           && QByteArrayView(word, 4) == "xref";
}

// A PDF printed under a hidden name beside the file it is to be, and put
// in its place once it is whole and on the disk: a printout that fails
// leaves the file printed there before as it was. A name that stands for
// something other than a file (a device), or a file in a folder that takes
// no new names, is printed into as it is.
class PdfInPlace
{
public:
    explicit PdfInPlace(QPrinter &printer)
        : m_printer(printer)
    {
        if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
            return;
        QFileInfo target(printer.outputFileName());
        if (target.isSymLink())
            target = QFileInfo(target.symLinkTarget());
        if (target.exists() && (!target.isFile() || !QFileInfo(target.absolutePath()).isWritable()))
            return;
        m_target = printer.outputFileName();
        m_final = target.absoluteFilePath();
        // Of a length any folder takes, however long the file's own name.
        m_hidden = target.absolutePath() + QStringLiteral("/.") + target.fileName().left(64) + u'-'
                   + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".printing");
        printer.setOutputFileName(m_hidden);
    }
    ~PdfInPlace()
    {
        if (!m_hidden.isEmpty()) {
            QFile::remove(m_hidden);
            m_printer.setOutputFileName(m_target);
        }
    }
    PdfInPlace(const PdfInPlace &) = delete;
    PdfInPlace &operator=(const PdfInPlace &) = delete;

    // Puts the printed file in place: false when it is not whole or could
    // not be put there.
    bool finish()
    {
        if (m_hidden.isEmpty())
            return true;
        const QByteArray hidden = QFile::encodeName(m_hidden);
        const int fd = ::open(hidden.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        // A file printed over keeps its permissions.
        struct stat before;
        if (::stat(QFile::encodeName(m_final).constData(), &before) == 0)
            (void)::fchmod(fd, before.st_mode & 07777);
        const bool whole = ::fsync(fd) == 0 && pdfWhole(fd);
        ::close(fd);
        if (!whole || ::rename(hidden.constData(), QFile::encodeName(m_final).constData()) != 0)
            return false;
        m_hidden.clear();
        m_printer.setOutputFileName(m_target);
        return true;
    }

private:
    QPrinter &m_printer;
    QString m_target; // as the user named it
    QString m_final;  // the file itself, a link followed
    QString m_hidden;
};

} // namespace

QString PrintService::cannotStartMessage(const QString &target)
{
    return QStringLiteral("The printout could not be started on \"%1\". Nothing was printed.")
        .arg(target);
}

QString PrintService::failedMessage(const QString &target)
{
    return QStringLiteral("The printout on \"%1\" failed and may be incomplete.").arg(target);
}

PrintService::Outcome PrintService::print(QWidget *parent, const QString &documentName,
                                          const Drawing &draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setPageOrientation(QPageLayout::Landscape);

    const QString pdf = pdfTarget();
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Cancelled;
    }

    const QString target = targetName(printer);
    PdfInPlace pdfFile(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        MsgBox::show(cannotStartMessage(target));
        return Outcome::Failed;
    }
    {
        PrinterSurface surface(&painter, &printer);
        draw(surface);
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || !pdfFile.finish()) {
        MsgBox::show(failedMessage(target));
        return Outcome::Failed;
    }
    return Outcome::Printed;
}
