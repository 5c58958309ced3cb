/*
 * Stores a failed record-file read or write (code, file, detail, line) and turns it into one plain
 * sentence for a message box, with what() giving the same sentence as UTF-8; shown() trims a
 * quoted field to fit in the detail.
 */
#include "RecordFileError.h"

#include <QFileInfo>

RecordFileError::RecordFileError(Code code, QString fileName, QString detail, int line)
    : m_code(code), m_fileName(std::move(fileName)), m_detail(std::move(detail)), m_line(line)
{
}

QString RecordFileError::shown(QStringView text)
{
    // A 45-character field comes out as its first 40 characters plus "..."; a 40-character one
    // comes out whole.
    constexpr qsizetype kMost = 40;
    QString out = text.left(kMost).toString();
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    if (text.size() > kMost)
        out += QStringLiteral("...");
    return out;
}

QString RecordFileError::message() const
{
    // Only the name is shown, not the folder it is in.
    const QString name = QFileInfo(m_fileName).fileName();
    // A line of 0 or less adds no "(line n)" part.
    QString where = m_line > 0 ? QStringLiteral(" (line %1)").arg(m_line) : QString();
    switch (m_code) {
    case FileNotFound:
        return QStringLiteral("The file %1 could not be found.").arg(name);
    case WriteFailed:
        return QStringLiteral("The file %1 could not be saved: %2. Nothing was changed.")
            .arg(name, m_detail);
    case Unfinished:
        return QStringLiteral("The file %1 could not be replaced yet: %2. The save is kept and is finished when "
                              "the program starts next.")
            .arg(name, m_detail);
    case ReadFailed:
        return QStringLiteral("The file %1 could not be read: %2.").arg(name, m_detail);
    case PastEnd:
        return QStringLiteral("The file %1 is damaged: it ends inside a record%2.").arg(name, where);
    case Overflow:
        return QStringLiteral("The file %1 is damaged: a number is too large%2 (%3).")
            .arg(name, where, m_detail);
    case TypeMismatch:
        return QStringLiteral("The file %1 is damaged: a value has the wrong kind%2 (%3).")
            .arg(name, where, m_detail);
    // These two codes fall through to the general sentence below.
    case SubscriptOutOfRange:
    case BadFile:
        break;
    }
    return QStringLiteral("The file %1 could not be used%2: %3.").arg(name, where, m_detail);
}

const char *RecordFileError::what() const noexcept
{
    // The bytes are kept in m_what so the returned pointer stays valid until the next what() call
    // or the error's end.
    m_what = message().toUtf8();
    return m_what.constData();
}
