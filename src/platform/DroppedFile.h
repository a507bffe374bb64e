// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMimeData>
#include <QString>
#include <QUrl>

namespace droppedfile {

// The file a drag from the desktop's file manager brings: the first of its
// addresses, when that is a local file. Empty for anything else (text, a
// character from the side list, a web address). Only the first is used, as
// only the first document named on the command line is.
inline QString localFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

} // namespace droppedfile
