// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include <utility>

SettingsFile::SettingsFile(QString path)
    : path_(std::move(path))
{
}

void SettingsFile::load()
{
    profile_ = ProfileFile::load(path_);
    // This separate copy outlives write() replacing profile_, so WriteSettings() still sees the
    // start-up result.
    loadError_ = profile_.loadError();
}

fileaccess::WriteResult SettingsFile::write(const std::function<void(ProfileFile &)> &change)
{
    ProfileFile current = ProfileFile::load(path_);
    change(current);
    fileaccess::WriteResult saved = current.save(path_);
    // After a failed save profile() stays as last read or written, without the change.
    if (saved)
        profile_ = std::move(current);
    return saved;
}
