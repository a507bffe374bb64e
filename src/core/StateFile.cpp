// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateFile.h"

#include "core/CharacterShelf.h"
#include "core/FileAccess.h"
#include "core/ProfileFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace statefile {

namespace {

using charactershelf::kSection;
using fileaccess::Descriptor;
using fileaccess::systemError;

// Reads, merges and replaces the state file so that several running programs can share it. Reading
// sorts what it finds into one of the `Found` values and turns a valid text into a profile and
// then into Contents. Writing takes the lock, reads again, merges against `base`, and puts the
// result into the profile just read before replacing the file. StateFile holds only the folder:
// the caller keeps `base` and passes the contents returned by one write as the base of the next.
constexpr char16_t kLeft[] = u"left";
constexpr char16_t kTop[] = u"top";
constexpr char16_t kWidth[] = u"width";
constexpr char16_t kHeight[] = u"height";
constexpr char16_t kPaletteSection[] = u"Palette";
constexpr char16_t kFromRight[] = u"layer_right";
constexpr char16_t kFromTop[] = u"layer_top";

// The state is a few hundred bytes; a file far larger is none.
constexpr qint64 kReadLimit = qint64(1) << 20;

// The lock beside the file, held while the descriptor is open.
bool takeLock(int fd, int waitMilliseconds)
{
    // flock() has no time limit of its own, so the lock is tried without blocking until the
    // deadline. A wait of 0 still makes one attempt.
    const QDeadlineTimer deadline(waitMilliseconds);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only a lock held elsewhere or an interrupted call is worth another try; other errors
        // fail at once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

// What readFile hands to write(): `profile` is filled only for Found::Contents and otherwise stays
// as constructed.
struct FileRead {
    Reading reading;
    ProfileFile profile; // the file as read, to write into again
    QString error;       // why an unreadable file could not be read
};

FileRead readFile(const QString &path)
{
    FileRead result;
    struct stat status {};
    // Only ENOENT means "none yet". Another stat failure, such as a folder without search
    // permission, goes on to readAll, so that the file is not taken for missing.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT) {
        result.reading.found = Found::Missing;
        return result;
    }
    const fileaccess::ReadResult read = fileaccess::readAll(path, kReadLimit);
    if (!read.ok()) {
        // A file over the limit counts as garbage, which write() moves aside; other read errors
        // make write() stop.
        result.reading.found = read.error().kind == FailureKind::TooLarge ? Found::Garbage : Found::Unreadable;
        result.error = read.error().message;
        return result;
    }
    const QByteArray &bytes = read.value().bytes;
    if (!isStateText(bytes)) {
        result.reading.found = Found::Garbage;
        return result;
    }
    result.profile = ProfileFile::fromBytes(bytes);
    result.reading.found = Found::Contents;
    result.reading.contents = contentsOf(result.profile);
    return result;
}

} // namespace

QString folderFor(const QString &xdgStateHome, const QString &home)
{
    // The XDG base directory rules ignore a relative path.
    const QString base = !xdgStateHome.isEmpty() && QDir::isAbsolutePath(xdgStateHome)
                             ? xdgStateHome
                             : QDir(home).filePath(QStringLiteral(".local/state"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("glyphic")));
}

Contents contentsOf(const ProfileFile &profile)
{
    Contents contents;
    // Both lists are cut to their maximum, since a file edited by hand can hold more.
    contents.favourites = charactershelf::fromText(profile.readString(kSection, charactershelf::kFavouritesKey, {}))
                              .mid(0, FavouriteCharacters::kMaximum);
    contents.recent = charactershelf::fromText(profile.readString(kSection, charactershelf::kRecentKey, {}))
                          .mid(0, RecentCharacters::kMaximum);
    const auto number = [&profile](QStringView key) {
        return ProfileFile::parseInteger(profile.readString(kSection, key, {}));
    };
    const std::optional<int> left = number(kLeft), top = number(kTop), width = number(kWidth),
                             height = number(kHeight);
    // The place counts only when all four numbers parse: with "height" missing, the other three
    // are ignored and the rectangle stays null.
    if (left && top && width && height)
        contents.findWindow = QRect(*left, *top, *width, *height);
    const std::optional<int> fromRight = ProfileFile::parseInteger(profile.readString(kPaletteSection, kFromRight, {}));
    const std::optional<int> fromTop = ProfileFile::parseInteger(profile.readString(kPaletteSection, kFromTop, {}));
    // Distances run inward from the corner, so a negative one discards the pair; 0 is valid.
    if (fromRight && fromTop && *fromRight >= 0 && *fromTop >= 0)
        contents.paletteOnLayer = QPoint(*fromRight, *fromTop);
    return contents;
}

void writeInto(ProfileFile &profile, const Contents &contents)
{
    profile.writeString(kSection, charactershelf::kFavouritesKey, charactershelf::toText(contents.favourites));
    profile.writeString(kSection, charactershelf::kRecentKey, charactershelf::toText(contents.recent));
    // A null rectangle or an unset offset writes nothing, and keys already in the profile stay as
    // they are.
    if (!contents.findWindow.isNull()) {
        profile.writeInteger(kSection, kLeft, contents.findWindow.left());
        profile.writeInteger(kSection, kTop, contents.findWindow.top());
        profile.writeInteger(kSection, kWidth, contents.findWindow.width());
        profile.writeInteger(kSection, kHeight, contents.findWindow.height());
    }
    if (contents.paletteOnLayer) {
        profile.writeInteger(kPaletteSection, kFromRight, contents.paletteOnLayer->x());
        profile.writeInteger(kPaletteSection, kFromTop, contents.paletteOnLayer->y());
    }
}

bool isStateText(const QByteArray &bytes)
{
    // NUL is valid UTF-8, so the decoder below would let it through.
    if (bytes.contains('\0'))
        return false;
    // Stateless makes a sequence cut off at the end of the bytes an error instead of a remainder
    // awaiting more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed(); // a CR before the LF too
        // trimmed() does not count U+FEFF as white space; left in place, it would make a "[Find]"
        // behind it fail the bracket test.
        if (line.startsWith(u'\uFEFF'))
            line = line.sliced(1).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.contains(u'='))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            continue;
        return false;
    }
    // Empty input gets here too, as a single blank line. The empty file that write() creates
    // before the replacement therefore passes.
    return true;
}

QList<char32_t> mergeFavourites(const QList<char32_t> &base, const QList<char32_t> &mine,
                                const QList<char32_t> &onDisk)
{
    QList<char32_t> merged;
    // Drops only what is in `base` but no longer in `mine`. With base A B, mine B C and onDisk A B
    // D, A goes, B and D stay, and the loop below adds C: B D C.
    for (const char32_t character : onDisk)
        if (!base.contains(character) || mine.contains(character))
            merged.append(character);
    // A character in both `mine` and `base` but gone from the disk was unpinned elsewhere, so it
    // is not put back. The second test prevents a duplicate when both programs pinned the same
    // one.
    for (const char32_t character : mine)
        if (!base.contains(character) && !merged.contains(character))
            merged.append(character);
    if (merged.size() > FavouriteCharacters::kMaximum)
        merged.resize(FavouriteCharacters::kMaximum);
    return merged;
}

bool operator==(const Contents &one, const Contents &other)
{
    return charactershelf::same(one.favourites, other.favourites) && charactershelf::same(one.recent, other.recent)
        && one.findWindow == other.findWindow && one.paletteOnLayer == other.paletteOnLayer;
}

Contents merge(const Contents &base, const Contents &mine, const Contents &onDisk)
{
    Contents merged;
    merged.favourites = mergeFavourites(base.favourites, mine.favourites, onDisk.favourites);
    // Each item is judged by itself: moving the Find window here does not overwrite recent
    // characters that another program stored.
    merged.recent = !charactershelf::same(mine.recent, base.recent) ? mine.recent : onDisk.recent;
    merged.findWindow = mine.findWindow != base.findWindow ? mine.findWindow : onDisk.findWindow;
    merged.paletteOnLayer = mine.paletteOnLayer != base.paletteOnLayer ? mine.paletteOnLayer : onDisk.paletteOnLayer;
    return merged;
}

StateFile::StateFile(const QString &folder)
    : folder_(folder)
{
}

QString StateFile::path() const
{
    return QDir(folder_).filePath(QLatin1String(kFileName));
}

Reading StateFile::read() const
{
    // QDir takes an empty path for the current folder, so this stops first; the default Reading
    // says Missing.
    if (folder_.isEmpty())
        return {};
    return readFile(path()).reading;
}

Result<Contents> StateFile::write(const Contents &base, const Contents &mine, int lockWaitMilliseconds) const
{
    using Failed = Result<Contents>;
    // Without a folder the state is only held, never written (never into
    // whatever the current folder happens to be).
    if (folder_.isEmpty())
        return Failed::failure(FailureKind::InputOutput, systemError(ENOENT));
    if (const Result<void> made = fileaccess::makePrivateFolder(folder_); !made.ok())
        return Failed::failure(made.error());
    const QByteArray lockPath = QFile::encodeName(QDir(folder_).filePath(QLatin1String(kLockName)));
    // The lock has its own file because replacing state.ini puts a new file under that name, and a
    // lock on the old one would not hold back the next writer. O_CLOEXEC keeps a started child
    // program from inheriting the descriptor and holding the lock on.
    const Descriptor lock(::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.fd() < 0)
        return Failed::failure(FailureKind::InputOutput, systemError(errno));
    ::fchmod(lock.fd(), 0600);
    if (!takeLock(lock.fd(), lockWaitMilliseconds))
        return Failed::failure(FailureKind::InputOutput, systemError(EWOULDBLOCK));

    const QString file = path();
    const QByteArray fileName = QFile::encodeName(file);
    // Read only once the lock is held, so no other writer that takes it can change the file
    // between this read and the replacement.
    FileRead found = readFile(file);
    switch (found.reading.found) {
    case Found::Unreadable:
        // What we cannot see, we do not replace.
        return Failed::failure(FailureKind::InputOutput, found.error);
    case Found::Garbage: {
        // Not ours to judge further: kept aside once, for whoever wants it.
        const QByteArray bad = fileName + kBadSuffix;
        if (::rename(fileName.constData(), bad.constData()) != 0)
            return Failed::failure(FailureKind::InputOutput, systemError(errno));
        // From here on it is as if no file had been there: the merge sees empty contents and the
        // new file starts from an empty profile.
        found = FileRead{};
        break;
    }
    case Found::Missing:
    case Found::Contents:
        break;
    }

    const Contents merged = merge(base, mine, found.reading.contents);
    struct stat status {};
    // Asked after the rename above, so a file just moved aside counts as absent.
    const bool exists = ::stat(fileName.constData(), &status) == 0;
    // The mask leaves out the file type bits. Equal contents in a file of mode 0644 still go
    // through the write, which ends with the mode check.
    if (exists && merged == found.reading.contents && (status.st_mode & 07777) == 0600)
        return merged; // the file holds it already
    if (!exists) {
        // Made empty and the owner's alone first: the atomic replace then
        // gives the new file these permissions from its first byte.
        const Descriptor made(::open(fileName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        // EEXIST means that the file appeared after the stat; the replacement below can go ahead
        // with it.
        if (made.fd() < 0 && errno != EEXIST)
            return Failed::failure(FailureKind::InputOutput, systemError(errno));
        if (made.fd() >= 0)
            ::fchmod(made.fd(), 0600);
    }
    // Uses the profile as read, not a new one, so lines with other keys are carried into the new
    // file.
    writeInto(found.profile, merged);
    const fileaccess::WriteResult written = fileaccess::replaceAtomically(file, found.profile.bytes());
    if (!written.ok())
        return Failed::failure(written.error());
    // For a file that still has another mode, such as 0644 from before. The contents are already
    // written, so a failing chmod does not turn the result into a failure.
    if (::stat(fileName.constData(), &status) == 0 && (status.st_mode & 07777) != 0600)
        ::chmod(fileName.constData(), 0600);
    return merged;
}

} // namespace statefile
