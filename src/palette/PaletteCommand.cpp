// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette/PaletteCommand.h"

#include "core/StateStore.h"
#include "core/Typist.h"
#include "palette/PaletteWindow.h"
#include "platform/DesktopTyping.h"
#include "platform/UnfocusedSurface.h"

#include <QGuiApplication>
#include <QWidget>

PaletteCommand::PaletteCommand(QWidget &window, const QList<QPushButton *> &layoutKeys, QObject *parent)
    : QObject(parent)
    , window_(window)
    , layoutKeys_(layoutKeys)
    , factory_([](QObject *owner) { return (new DesktopTyping(owner))->ways(); })
{
}

PaletteCommand::~PaletteCommand()
{
    delete palette_;
}

void PaletteCommand::setFavourites(const QStringList &characters)
{
    favourites_ = characters;
    if (palette_)
        palette_->setFavourites(characters);
}

void PaletteCommand::open()
{
    if (!palette_) {
        waysOwner_ = new QObject(this);
        typist_ = new Typist(factory_(waysOwner_), waysOwner_);
        palette_ = new PaletteWindow(*typist_, &window_);
        palette_->followKeys(layoutKeys_);
        palette_->setFavourites(favourites_);
        // Under GNOME Shell, Glyphic's extension keeps the focus away from
        // the palette's window, which it knows by the title.
        for (TypingWay *way : typist_->ways())
            way->keepFocusAwayFrom(palette_->windowTitle());
        // An ordinary Wayland window takes the keyboard focus when clicked;
        // where the compositor offers a layer that never takes it, the
        // palette is shown there.
        auto *surface = new UnfocusedSurface(palette_);
        if (surface->isAvailable()) {
            // Where the user last dragged it to.
            if (state_ && state_->paletteOnLayer())
                surface->setPlace(*state_->paletteOnLayer());
            if (state_) {
                StateStore *state = state_;
                connect(surface, &UnfocusedSurface::moved, state, &StateStore::setPaletteOnLayer);
            }
            surface->present(*palette_);
        } else {
            delete surface;
            palette_->setClickTakesFocus(QGuiApplication::platformName().startsWith(u"wayland"));
        }
        // Beside the main window, at its top right, where it covers least.
        const QRect frame = window_.frameGeometry();
        palette_->adjustSize();
        palette_->move(frame.right() - palette_->width(), frame.top());
    }
    palette_->show();
    palette_->raise();
}
