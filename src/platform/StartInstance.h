// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace startinstance {

// Starts `program` with `arguments`, detached from this one (it outlives
// it, and is never left a zombie), keeping `keptDescriptor` open in it
// under the same number: the open file, and any lock on it, are then
// shared with the new program, which holds it on when this one closes its
// own copy. -1 keeps nothing. True once the new program runs: a program
// that could not be started has released the descriptor again.
bool startDetached(const QString &program, const QStringList &arguments, int keptDescriptor = -1);

} // namespace startinstance
