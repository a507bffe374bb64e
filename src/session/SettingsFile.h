// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileAccess.h"
#include "core/ProfileFile.h"

#include <QString>

#include <functional>

// The settings file glyphic.ini, held by one object for the whole program:
// read once, at start-up, and written only by the commands that write
// settings. A write reads the file afresh and changes only the keys it
// writes, so that every other section and key, and what another program
// (or another Glyphic) wrote there since the start, stays as it is.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    const QString &path() const { return path_; }

    // Reads the file; the start-up does, once. A missing file reads as an
    // empty one.
    void load();
    // The file as read at start-up, or as last written.
    const ProfileFile &profile() const { return profile_; }
    // Why the file could not be read at start-up, empty when it could.
    const QString &loadError() const { return loadError_; }

    // Applies `change` to the file as it is on disk now and writes it back
    // in one atomic replace. A file that cannot be read now is left whole:
    // its save is refused.
    fileaccess::WriteResult write(const std::function<void(ProfileFile &)> &change);

private:
    QString path_;
    ProfileFile profile_;
    QString loadError_;
};
