// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class ProfileFile;

// What the program remembers for itself, apart from the settings the user
// asks it to keep: the favourites, the characters inserted last, the Find
// window's place and size, and where the palette sits on a Wayland layer.
// It lives in a file of its own,
// `$XDG_STATE_HOME/glyphic/state.ini`, so that glyphic.ini holds only what
// the commands that write it put there.
//
// The file has the settings file's INI form and, for the Find window, the
// same "[Find]" section and keys that older versions kept in glyphic.ini.
namespace statefile {

inline constexpr char kFileName[] = "state.ini";
// Taken for the few moments a write lasts, so that two running programs
// write one after the other; a lock that a killed program held goes with it.
inline constexpr char kLockName[] = "state.lock";
// A file that is no state file is kept here, once, when a write replaces it.
inline constexpr char kBadSuffix[] = ".bad";

struct Contents {
    QList<char32_t> favourites; // in the order pinned
    QList<char32_t> recent;     // newest first
    QRect findWindow;           // null until the window has been placed
    // The palette's distance from the top right corner of the output, where
    // it is shown on a layer of the compositor (the compositor places
    // windows itself); unset until the user moved it.
    std::optional<QPoint> paletteOnLayer;
    friend bool operator==(const Contents &, const Contents &);
};

// The folder of the state: $XDG_STATE_HOME/glyphic when that names an
// absolute folder, else ~/.local/state/glyphic.
QString folderFor(const QString &xdgStateHome, const QString &home);

// The contents held in a profile: the state file's, or the "[Find]" section
// of an older glyphic.ini.
Contents contentsOf(const ProfileFile &profile);
// Sets the contents' keys into `profile`, leaving every other line as it is
// (keys a later version adds survive a write by this one).
void writeInto(ProfileFile &profile, const Contents &contents);
// Whether `bytes` can be a state file: UTF-8 text whose every line is blank,
// a comment, a "[section]" or a "key=value". Anything else (a NUL, a binary
// file, a line of text without "=") is garbage that no write of ours made.
bool isStateText(const QByteArray &bytes);

// The favourites that two running programs agree on. `base` is what this
// program last read or wrote, `mine` what it holds now, `onDisk` what the
// file holds now (another program may have written it since). The result
// is `onDisk` without what this program unpinned since `base`, followed by
// what it pinned since then, in its order; so a pin in one program is not
// wiped by the other, and an unpin is not undone by it. At most
// FavouriteCharacters::kMaximum: the pins that do not fit are dropped.
QList<char32_t> mergeFavourites(const QList<char32_t> &base, const QList<char32_t> &mine,
                                const QList<char32_t> &onDisk);
// The whole contents: the favourites merged as above; the recent characters
// and the windows' places are this program's when it changed them since
// `base` (the last writer wins), else the file's.
Contents merge(const Contents &base, const Contents &mine, const Contents &onDisk);

// What reading the state file found.
enum class Found {
    Contents,   // a state file: its contents
    Missing,    // none yet
    Garbage,    // a file that is no state file
    Unreadable, // a file that cannot be read (nor, then, replaced)
};
struct Reading {
    Found found = Found::Missing;
    Contents contents;
};

// The state file in `folder` (none when `folder` is empty): read without a lock (a write replaces it
// whole, so a reader sees the old file or the new one), written under the
// lock.
class StateFile
{
public:
    explicit StateFile(const QString &folder);

    QString path() const;
    Reading read() const;

    // Under the lock: reads the file again, merges `mine` (what this
    // program holds, changed since `base`) with it, and replaces the file
    // with the result, which it returns. A file that is no state file is
    // first renamed to "state.ini.bad" (replacing an older one); a file that
    // cannot be read is never replaced. The folder is made, the owner's
    // alone (0700), and the file is the owner's alone (0600), whatever the
    // umask. `lockWaitMilliseconds` is how long another program's write may hold the
    // lock before this one gives up.
    Result<Contents> write(const Contents &base, const Contents &mine, int lockWaitMilliseconds = 2000) const;

private:
    QString folder_;
};

} // namespace statefile
