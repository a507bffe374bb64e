// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/CharacterShelf.h"
#include "core/StateFile.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <chrono>

class ProfileFile;

// The one writer of the state file in a program: it holds the favourites,
// the recent characters and the Find window's place, and writes them a
// moment after the first change that is not yet on disk (so a burst of key
// clicks is one write, and no more than one every few seconds), and when
// the program ends. Each write merges with what another running program
// wrote meanwhile (see statefile::merge), and takes the merged favourites
// and, unless changed here, the other's recent characters and place.
class StateStore : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kWriteDelay{3000};

    explicit StateStore(const QString &folder, QObject *parent = nullptr);
    // Writes what is not yet on disk.
    ~StateStore() override;

    FavouriteCharacters &favourites() { return favourites_; }
    RecentCharacters &recent() { return recent_; }
    // Null until the Find window has been placed once.
    QRect findWindowGeometry() const { return findWindow_; }
    void setFindWindowGeometry(const QRect &frame);
    // Where the palette sits on a Wayland layer (see statefile::Contents).
    std::optional<QPoint> paletteOnLayer() const { return paletteOnLayer_; }
    void setPaletteOnLayer(QPoint fromTopRight);

    // Reads the state file, once, at start-up. Without one yet, the "[Find]"
    // section of `olderSettings` (glyphic.ini as older versions wrote it) is
    // the starting point, written to the state file in due course; the
    // settings file itself is never written here. A state file that cannot
    // be read, or is no state file, gives an empty start.
    void load(const ProfileFile &olderSettings);

    // How long after the first unsaved change the write comes.
    void setWriteDelay(std::chrono::milliseconds delay);
    bool hasUnsavedChanges() const;
    // Writes now, when anything is unsaved. False when the write failed; the
    // changes stay unsaved and the next change, or the end, tries again.
    bool flush();

    QString filePath() const { return file_.path(); }

signals:
    // After each write that reached the disk.
    void written();

private:
    bool write(bool takeMerged);
    statefile::Contents current() const;
    void noteChange();
    void adopt(const statefile::Contents &contents);

    statefile::StateFile file_;
    FavouriteCharacters favourites_;
    RecentCharacters recent_;
    QRect findWindow_;
    std::optional<QPoint> paletteOnLayer_;
    statefile::Contents base_; // what the file held when last read or written
    QTimer writeTimer_;
    bool adopting_ = false;
};
