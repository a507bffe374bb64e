// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Telling formatted documents from plain text files by name alone.
namespace filekind {

// The part of `name` from its last dot on, dot included, when no folder
// separator (slash or backslash) or colon follows that dot; otherwise empty.
QString extension(const QString &name);

// True when the extension, with a to z in capitals, contains "GTX"
// anywhere: x.gtx, x.GTX, x.gtxt, x.agtx and x.kbgtx are formatted
// documents; x.gtx.txt, x.txt and x are plain text.
bool isFormattedDocument(const QString &name);

// The name a file is saved under: a name without extension gets
// `extension` (".gtx"), a name ending in a lone "." gets it without its
// dot; any other extension stays as chosen.
QString withExtension(const QString &name, QLatin1StringView extension);

} // namespace filekind
