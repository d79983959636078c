// Every image the screens name by a fixed resource path (":/....png" in a
// form, a style sheet or the code) must be compiled in: a missing one leaves
// a button with text and no icon, and nothing else would notice.
#include "velmoresources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

static void initAppResources()
{
    Q_INIT_RESOURCE(app_resources);
}

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initVelmoResources();
        initAppResources();
    }

    void referencedImagesExist()
    {
        const QString sourceRoot = QDir::cleanPath(QStringLiteral(VELMO_SOURCE_DIR));
        const QString binaryRoot = QDir::cleanPath(QStringLiteral(VELMO_BINARY_DIR));
        // Fixed paths only: names put together at run time (language
        // prefixes, "%1" sizes) have no extension right after the literal.
        const QRegularExpression imagePath(
            QStringLiteral(":(/[A-Za-z0-9_./-]+\\.(?:png|jpg|jpeg|bmp|gif|svg))"));
        const QStringList skippedDirs{QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("fuzz"),
                                      QStringLiteral("scripts"), QStringLiteral(".git")};

        QMap<QString, QStringList> missing; // path -> files naming it
        int seen = 0;
        QDirIterator it(sourceRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.startsWith(binaryRoot + QLatin1Char('/')))
                continue;
            const QString rel = QDir(sourceRoot).relativeFilePath(file);
            const QString top = rel.section(QLatin1Char('/'), 0, 0);
            if (skippedDirs.contains(top) || top.startsWith(QLatin1String("build")))
                continue;
            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
            const QString text = QString::fromUtf8(f.readAll());
            auto m = imagePath.globalMatch(text);
            while (m.hasNext()) {
                const QString path = QLatin1Char(':') + m.next().captured(1);
                ++seen;
                if ((!QFile::exists(path) || QImage(path).isNull()) && !missing.value(path).contains(rel))
                    missing[path] << rel;
            }
        }
        QVERIFY2(seen > 20, "the scan found no image references; is VELMO_SOURCE_DIR right?");
        QStringList report;
        for (auto i = missing.cbegin(); i != missing.cend(); ++i)
            report << i.key() + QStringLiteral(" (") + i.value().join(QStringLiteral(", ")) + QLatin1Char(')');
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("images missing from the resources:\n  ")
                                               + report.join(QStringLiteral("\n  "))));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
