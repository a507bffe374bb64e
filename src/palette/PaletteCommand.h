// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TypingWay.h"
#include "palette/PaletteWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QPushButton;
class QWidget;
class StateStore;
class Typist;

// "Type into other windows...": opens the palette over whatever the user
// is writing in. The palette, its typist and the ways of typing are made
// on first use, so a user who never opens it never connects to the
// accessibility bus or the X server's test extension.
class PaletteCommand : public QObject
{
    Q_OBJECT
public:
    // Makes the ways of typing, in order of preference, owned by `owner`.
    using WaysFactory = std::function<QList<TypingWay *>(QObject *owner)>;

    // `layoutKeys`: the keyboard's 81 layout keys, whose captions and font
    // the palette shows. `window`: the main window, which the palette
    // belongs to (it closes with it).
    PaletteCommand(QWidget &window, const QList<QPushButton *> &layoutKeys, QObject *parent = nullptr);
    ~PaletteCommand() override;

    // The ways the palette will type through; the desktop's by default.
    // Takes effect when the palette is first opened.
    void setWays(WaysFactory factory) { factory_ = std::move(factory); }

    // The favourite characters the palette shows in a row of their own,
    // kept until the palette exists.
    void setFavourites(const QStringList &characters);

    // Where the palette's place on a Wayland layer is remembered from run
    // to run (none: it starts at the top right each time).
    void setState(StateStore *state) { state_ = state; }

    // The menu command: shows the palette without taking the focus.
    void open();

    // The palette, once opened; null before.
    PaletteWindow *palette() const { return palette_; }

private:
    QWidget &window_;
    QList<QPushButton *> layoutKeys_;
    WaysFactory factory_;
    QObject *waysOwner_ = nullptr;
    Typist *typist_ = nullptr;
    QPointer<PaletteWindow> palette_;
    QStringList favourites_;
    StateStore *state_ = nullptr;
};
