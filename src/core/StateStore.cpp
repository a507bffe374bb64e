// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateStore.h"

#include "core/ProfileFile.h"

#include <QCoreApplication>

StateStore::StateStore(const QString &folder, QObject *parent)
    : QObject(parent)
    , file_(folder)
{
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(kWriteDelay);
    connect(&writeTimer_, &QTimer::timeout, this, [this] { flush(); });
    connect(&favourites_, &FavouriteCharacters::changed, this, [this] { noteChange(); });
    connect(&recent_, &RecentCharacters::changed, this, [this] { noteChange(); });
    // The event loop's end comes before the objects go; a desktop session
    // that ends may not wait for more.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { flush(); });
}

StateStore::~StateStore()
{
    // Those who listen to the lists may be gone already: nothing is taken
    // from the file now, only written.
    write(false);
}

void StateStore::setFindWindowGeometry(const QRect &frame)
{
    if (frame == findWindow_)
        return;
    findWindow_ = frame;
    noteChange();
}

void StateStore::setPaletteOnLayer(QPoint fromTopRight)
{
    if (paletteOnLayer_ == fromTopRight)
        return;
    paletteOnLayer_ = fromTopRight;
    noteChange();
}

void StateStore::load(const ProfileFile &olderSettings)
{
    const statefile::Reading reading = file_.read();
    base_ = reading.found == statefile::Found::Contents ? reading.contents : statefile::Contents{};
    // Only a program that never had a state file starts from the settings
    // file's section; it stays unsaved (base_ empty) until written here.
    adopt(reading.found == statefile::Found::Missing ? statefile::contentsOf(olderSettings) : base_);
    noteChange();
}

void StateStore::setWriteDelay(std::chrono::milliseconds delay)
{
    writeTimer_.setInterval(delay);
}

bool StateStore::hasUnsavedChanges() const
{
    return current() != base_;
}

bool StateStore::flush()
{
    return write(true);
}

bool StateStore::write(bool takeMerged)
{
    writeTimer_.stop();
    if (!hasUnsavedChanges())
        return true;
    const Result<statefile::Contents> merged = file_.write(base_, current());
    if (!merged.ok())
        return false;
    base_ = merged.value();
    if (takeMerged) {
        adopt(merged.value());
        emit written();
    }
    return true;
}

statefile::Contents StateStore::current() const
{
    return statefile::Contents{favourites_.characters(), recent_.characters(), findWindow_, paletteOnLayer_};
}

void StateStore::noteChange()
{
    // The delay runs from the first change not yet written; later ones
    // ride along with it.
    if (!adopting_ && hasUnsavedChanges() && !writeTimer_.isActive())
        writeTimer_.start();
}

void StateStore::adopt(const statefile::Contents &contents)
{
    adopting_ = true;
    favourites_.setCharacters(contents.favourites);
    recent_.setCharacters(contents.recent);
    findWindow_ = contents.findWindow;
    paletteOnLayer_ = contents.paletteOnLayer;
    adopting_ = false;
}
