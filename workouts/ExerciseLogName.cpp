/*
 * Builds and checks the names of exercise log files. A log's file name is the category code, then
 * the exercise name, then ".txt", placed in the data folder by RecordFile::path. usableName and
 * usableText decide whether typed text can be stored: each must come back unchanged from a
 * Windows-1252 round trip and must avoid the characters they reject. requireFileNamePart throws
 * while a catalogue is read, and fitsFileName checks the length of the whole path.
 */
#include "ExerciseLogName.h"

#include "common/RecordFile.h"
#include "common/RecordFileError.h"
#include "common/Windows1252.h"

const QString ExerciseLogName::kTooLong = QStringLiteral("The name is too long for a file name.");

QString ExerciseLogName::fileName(const QString &code, const QString &name)
{
    // No separator is added: code "Bi" and name "Barbell Curl" give "BiBarbell Curl.txt".
    return code + name + QStringLiteral(".txt");
}

QString ExerciseLogName::path(const QString &dataFolder, const QString &code, const QString &name)
{
    return RecordFile::path(dataFolder, fileName(code, name));
}

void ExerciseLogName::requireFileNamePart(const QString &codeAndName, const QString &catalogue, int line)
{
    // A slash or a NUL character cannot appear inside a single file name. Either one is reported
    // as a type mismatch at the catalogue line given, with the text shown as
    // RecordFileError::shown renders it.
    if (codeAndName.contains(u'/') || codeAndName.contains(QChar(0)))
        throw RecordFileError(RecordFileError::TypeMismatch, catalogue,
                              QStringLiteral("\"%1\" cannot name a log in the data folder")
                                  .arg(RecordFileError::shown(codeAndName)),
                              line);
}

namespace {

// Characters the files hold as written: every character of the text comes
// back from its bytes unchanged.
bool encodable(const QString &text)
{
    return Windows1252::decode(Windows1252::encode(text)) == text;
}

} // namespace

bool ExerciseLogName::usableName(const QString &name)
{
    // A name of only spaces is refused. The trimming is used only for this test, so the name
    // itself keeps its spaces.
    if (name.trimmed().isEmpty() || !encodable(name))
        return false;
    for (const QChar c : name) {
        // Slash and backslash both separate folders in a path.
        if (c == u'"' || c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool ExerciseLogName::usableText(const QString &text)
{
    if (!encodable(text))
        return false;
    for (const QChar c : text) {
        if (c == u'"')
            return false;
        // Unlike a name, free text may hold carriage returns, line feeds and tabs, and it may be
        // empty or blank.
        if (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t')
            return false;
    }
    return true;
}

bool ExerciseLogName::fitsFileName(const QString &dataFolder, const QString &code, const QString &name)
{
    // The whole path is checked, data folder included, so a name can fit under a short folder and
    // not under a long one.
    return RecordFile::nameFits(path(dataFolder, code, name));
}

QString ExerciseLogName::alreadyCreated(const QString &name)
{
    return QStringLiteral("You've already created a database for ") + name
        + QStringLiteral(".  Go to Edit->Delete Exercise to delete the database and then come back "
                         "to add the exercise if you wish.");
}
