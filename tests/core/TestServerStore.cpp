#include "exchange/Commands.h"
#include "store/Restore.h"
#include "store/Store.h"
#include "support/ServerDatabase.h"
#include "support/TestDatabase.h"

#include <QtTest>

using namespace store;

static const QString Tables
    = QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'");

class TestServerStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("TZ", "America/Chicago"); // stamps come back as written in any time zone
    }

    void refusesTablesOfOurs_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one of ours") << QStringLiteral("Supplier (Name TEXT)") << true;
        QTest::newRow("the version") << QStringLiteral("gearlog_schema (version INT)") << true;
        QTest::newRow("another program's") << QStringLiteral("invoices (total INT)") << false;
    }
    void refusesTablesOfOurs()
    {
        QFETCH(QString, table);
        QFETCH(bool, refused);
        testing::ServerDatabase server;
        server.value(QStringLiteral("CREATE TABLE ") + table);
        try {
            Database::create(server.url());
            QVERIFY(!refused);
            QCOMPARE(server.value(Tables).toInt(), 8);
        } catch (const StoreError& e) {
            QVERIFY2(refused && e.code() == code::Exists, qPrintable(e.message()));
            QCOMPARE(server.value(Tables).toInt(), 1);
        }
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("password") << "postgresql://ann:secret@localhost/shop" << code::CantOpen << "PGPASSWORD";
        QTest::newRow("no database") << "postgresql://localhost/" << code::CantOpen << "names no database";
        QTest::newRow("unknown setting") << "&sslmode=disable" << code::CantOpen << "'sslmode' is not understood";
        QTest::newRow("missing database") << "_gone" << code::CantOpen << "does not exist";
        QTest::newRow("empty database") << "" << code::Schema << "The table 'Car' is missing.";
    }
    void openFailures()
    {
        QFETCH(QString, url);
        QFETCH(int, code);
        QFETCH(QString, says);
        testing::ServerDatabase server;
        if (url.startsWith(u'_'))
            url = QString(server.url()).replace(QStringLiteral("?"), url + u'?');
        else if (!url.startsWith(QStringLiteral("postgresql:")))
            url = server.url() + url;
        try {
            Database::open(url);
            QFAIL("opened");
        } catch (const OpenFailure& e) {
            QCOMPARE(e.errors().first().code(), code);
            QVERIFY2(e.errors().first().message().contains(says), qPrintable(e.errors().first().message()));
        }
    }

    void failureHalfWayLeavesNothing()
    {
        testing::ServerDatabase server;
        QVERIFY_THROWS_EXCEPTION(StoreError, Database::create(server.url(), [](const Database& db) {
            Store(db).cars.add(Car { .Description = QStringLiteral("Half") });
            throw StoreError(code::Error, QStringLiteral("stopped"), QStringLiteral("test"));
        }));
        QCOMPARE(server.value(Tables).toInt(), 0);
    }

    void stampsInAnyTimeZone()
    {
        testing::ServerDatabase server;
        const auto db = Database::create(server.url());
        const Store s(*db);
        const QDateTime late(QDate(2026, 3, 8), QTime(2, 30, 15)); // an hour Chicago skips
        const Key car = s.cars.add(Car { .auditdate = late });
        // A save compares the row as read, stamp included: it passes once, then is refused.
        auto loaded = s.cars.load(car);
        loaded->record.make = QStringLiteral("VW");
        QVERIFY(s.cars.changeIfUnchanged(loaded->record, loaded->snapshot));
        QVERIFY(!s.cars.changeIfUnchanged(loaded->record, loaded->snapshot));
        QCOMPARE(s.cars.find(car)->auditdate, late);
    }

    // Backups of a server database are the server's: neither listed nor restored, with the reason.
    void noBackupsOfOurs()
    {
        testing::ServerDatabase server;
        Database::create(server.url());
        QString printed;
        QTextStream out(&printed);
        QCOMPARE(exchange::listBackupsCommand(server.url(), out), 1);
        out.flush();
        QCOMPARE(printed, serverBackups() + u'\n');
        try {
            restoreBackup(server.url(), QStringLiteral("/tmp/ShopData-2026-01-01.mdb"));
            QFAIL("restored");
        } catch (const StoreError& e) {
            QCOMPARE(e.message(), serverBackups());
        }
    }
};

QTEST_GUILESS_MAIN(TestServerStore)
#include "TestServerStore.moc"
