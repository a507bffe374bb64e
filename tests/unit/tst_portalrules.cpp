// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PortalRules.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPortalRules : public QObject
{
    Q_OBJECT
private slots:
    void keysymsArriveWholeOnlyWhereTheCompositorMapsThem_data()
    {
        QTest::addColumn<QStringList>("globals");
        QTest::addColumn<uint>("version");
        QTest::addColumn<bool>("whole");
        const QStringList kwin = {u"wl_compositor"_s, u"org_kde_kwin_blur_manager"_s, u"wl_seat"_s};
        QTest::newRow("KWin, portal version 2") << kwin << 2u << true;
        QTest::newRow("KWin, a later portal") << kwin << 3u << true;
        QTest::newRow("KWin with Plasma 5's portal") << kwin << 1u << false;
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
