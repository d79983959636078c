#include "editorcatalogue.h"
#include "instructionsink.h"

#include <QPushButton>
#include <QtTest>

namespace {
struct RecordingSink : InstructionSink
{
    int cancelled = 0;
    bool acceptInstruction(std::unique_ptr<Command>) override { return true; }
    void editorCancelled() override { ++cancelled; }
    bool isBackgroundTask() const override { return false; }
};
}

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { EditorCatalogue::instance().clear(); }

    void registeredKindOpensItsEditor()
    {
        QWidget area;
        int seenType = 0;
        EditorCatalogue::instance().registerEditor(9, [&](const EditorRequest &r) {
            seenType = r.typeCode;
            auto *w = new QWidget(r.parent);
            w->setObjectName("IfEditor");
            return w;
        });
        EditorRequest req;
        req.typeCode = 9;
        req.parent = &area;
        QWidget *page = EditorCatalogue::instance().open(req);
        QCOMPARE(seenType, 9);
        QCOMPARE(page->objectName(), QString("IfEditor"));
    }

    void unregisteredKindOpensTheStandInWhoseBackCancels()
    {
        QWidget area;
        RecordingSink sink;
        EditorRequest req;
        req.typeCode = 206;
        req.sink = &sink;
        req.parent = &area;
        QVERIFY(!EditorCatalogue::instance().hasEditor(206));
        QWidget *page = EditorCatalogue::instance().open(req);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("EditorNotAvailable"));
        auto *back = page->findChild<QPushButton *>("btnEditorNotAvailableBack");
        QVERIFY(back);
        back->click();
        QCOMPARE(sink.cancelled, 1);
    }

    void backgroundTaskOfferAndRegisteredKinds()
    {
        auto &catalogue = EditorCatalogue::instance();
        const auto opener = [](const EditorRequest &r) { return new QWidget(r.parent); };
        catalogue.registerEditor(85, opener);
        catalogue.registerEditor(9, opener);
        catalogue.setBackgroundTaskCapable(85, false);
        QVERIFY(catalogue.offersInBackgroundTask(9));
        QVERIFY(!catalogue.offersInBackgroundTask(85));
        QVERIFY(!catalogue.offersInBackgroundTask(206)); // not registered at all
        QCOMPARE(catalogue.registeredTypes(), (std::vector<int>{9, 85}));
        catalogue.clear();
        QVERIFY(catalogue.registeredTypes().empty());
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
