// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartInstance.h"

#include <QFile>

#include <cerrno>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace startinstance {

bool startDetached(const QString &program, const QStringList &arguments, int keptDescriptor)
{
    // Everything the children use is made before the fork: between fork
    // and exec only calls that are safe in a copy of a threaded program.
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The new program's exec reports on this pipe: nothing when it ran,
    // its error when it could not.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // A grandchild, so that the new program is nobody's child here.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            // Only this copy loses close-on-exec; the caller's stays as it was.
            if (keptDescriptor >= 0 && ::fcntl(keptDescriptor, F_SETFD, 0) != 0)
                ::_exit(127);
            ::execv(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace startinstance
