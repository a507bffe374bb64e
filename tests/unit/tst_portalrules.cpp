// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PortalRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Both rules are tested as plain functions of their arguments, so neither a compositor nor a
// session bus is needed.
class TestPortalRules : public QObject
{
    Q_OBJECT
private slots:
    // The expected answer is true only if the portal version is at least 2 and the globals include
    // both the cursor shape manager and a KDE global that other compositors do not offer.
    void keysymsArriveWholeOnlyWhereTheCompositorMapsThem_data()
    {
        QTest::addColumn<QStringList>("globals");
        QTest::addColumn<uint>("version");
        QTest::addColumn<bool>("whole");
        const QStringList kwin6 = {u"wl_compositor"_s, u"org_kde_plasma_shell"_s, u"wp_cursor_shape_manager_v1"_s,
                                   u"wl_seat"_s};
        QTest::newRow("KWin 6, portal version 2") << kwin6 << 2u << true;
        QTest::newRow("KWin 6, a later portal") << kwin6 << 3u << true;
        // The same globals as above with version 1 give false, so the compositor alone does not
        // decide.
        QTest::newRow("KWin 6 with Plasma 5's portal") << kwin6 << 1u << false;
        QTest::newRow("KWin 6 painting without OpenGL, no blur, other KDE globals")
            << QStringList{u"wl_compositor"_s, u"org_kde_kwin_shadow_manager"_s, u"wp_cursor_shape_manager_v1"_s}
            << 2u << true;
        // What KWin 5.27 offers an ordinary client, as listed by wayland-info.
        QTest::newRow("KWin 5.27 with a portal of version 2")
            << QStringList{u"wl_compositor"_s, u"org_kde_plasma_shell"_s, u"org_kde_kwin_blur_manager"_s,
                           u"org_kde_kwin_server_decoration_manager"_s, u"wp_tearing_control_manager_v1"_s}
            << 2u << false;
        // The server decoration global has a KDE name, but wlroots compositors offer it too. It
        // must not count as a sign of KWin, even beside cursor shapes.
        QTest::newRow("a wlroots compositor with cursor shapes")
            << QStringList{u"wl_compositor"_s, u"zwlr_layer_shell_v1"_s, u"org_kde_kwin_server_decoration_manager"_s,
                           u"wp_cursor_shape_manager_v1"_s}
            << 2u << false;
        QTest::newRow("mutter drops symbols off the layout")
            << QStringList{u"wl_compositor"_s, u"gtk_shell1"_s, u"wl_seat"_s} << 2u << false;
        QTest::newRow("sway") << QStringList{u"wl_compositor"_s, u"zwlr_layer_shell_v1"_s,
                                             u"org_kde_kwin_server_decoration_manager"_s} << 2u << false;
        QTest::newRow("no compositor (X11)") << QStringList{} << 2u << false;
    }
    void keysymsArriveWholeOnlyWhereTheCompositorMapsThem()
    {
        QFETCH(QStringList, globals);
        QFETCH(uint, version);
        QFETCH(bool, whole);
        QCOMPARE(portalrules::keysymsArriveWhole(globals, version), whole);
    }

    // The portal derives the request path from the caller's unique bus name and token, so a client
    // can listen for the response before it makes the call. The leading colon is dropped and every
    // dot becomes an underscore: ":1.4.2" gives "1_4_2".
    void requestPathIsKnownBeforeTheCall_data()
    {
        QTest::addColumn<QString>("uniqueName");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u":1.42"_s << u"/org/freedesktop/portal/desktop/request/1_42/glyphic1"_s;
        QTest::newRow("every dot") << u":1.4.2"_s << u"/org/freedesktop/portal/desktop/request/1_4_2/glyphic1"_s;
    }
    void requestPathIsKnownBeforeTheCall()
    {
        QFETCH(QString, uniqueName);
        QFETCH(QString, path);
        QCOMPARE(portalrules::requestPath(uniqueName, u"glyphic1"_s), path);
    }
};

QTEST_GUILESS_MAIN(TestPortalRules)
#include "tst_portalrules.moc"
