// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the document-file tests share: their fixture folder, the texts the
// commands show, and the menu commands run with scripted dialogs.

#include "FakeServices.h"
#include "WindowFixture.h"
#include "document/DocumentFiles.h"
#include "document/TextAppearance.h"
#include "window/TextArea.h"

#include <QAction>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

namespace documenthelpers {

inline const QString kFixtures = QStringLiteral(GLYPHIC_FIXTURES);
inline const QString kFilter = QStringLiteral("GLYPHIC files|*.gtx|Text files|*.txt|INI Files|*.ini|All Files|*.*");
inline const QString kFontMissing = QStringLiteral("The font used in this file\risn't available on this system...");
inline const QString kCannotLoad = QStringLiteral("Error: GLYPHIC cannot load this file");
inline const QString kCannotSave = QStringLiteral("Error: GLYPHIC cannot save this file");

// A fixture file, copied into the test's own folder so commands may write.
inline QString fixture(WindowFixture &f, const QString &name)
{
    const QString target = f.path(name);
    QFile::remove(target);
    if (!QFile::copy(kFixtures + QLatin1Char('/') + name, target))
        qWarning("missing fixture %s", qPrintable(name));
    return target;
}

// The text as the text area holds it, lines separated by '\n'.
inline QString textOf(WindowFixture &f)
{
    QString text = f.texte().document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

// "Load..." from the menu, choosing `path` in the open dialog.
inline void load(WindowFixture &f, const QString &path)
{
    f.fakes.files.answers.enqueue(path);
    QVERIFY(f.w().Charger1->isEnabled());
    f.w().Charger1->trigger();
}

// "Save as..." from the menu, choosing `path` in the save dialog.
inline void saveAs(WindowFixture &f, const QString &path)
{
    f.fakes.files.answers.enqueue(path);
    QVERIFY(f.w().SauverSous1->isEnabled());
    f.w().SauverSous1->trigger();
}

// "Save" as the Quit command runs it: whatever its enabled state.
inline void save(WindowFixture &f, MessageAnswer answer)
{
    f.fakes.messages.answers.enqueue(answer);
    f.app->documents().Sauver2Click();
}

inline void setControls(WindowFixture &f, const QString &font, const QString &size, int direction)
{
    TForm1en &w = f.w();
    w.polices->setFontName(font);
    QVERIFY2(!w.polices->fontName().isEmpty(), qPrintable(font));
    f.app->appearance().policesChange();
    w.Taillst->setText(size);
    w.Alignement->setItemIndex(direction);
}

inline QStringList plainMessages(WindowFixture &f)
{
    QStringList texts;
    for (const ShownMessage &m : f.fakes.messages.shown) {
        if (m.kind == MessageKind::Plain && m.buttons == MessageButtons::Ok)
            texts << m.text;
    }
    return texts;
}

} // namespace documenthelpers
