// What a screen reader asks of Marivo's fields and windows. A question that never returns is a
// hang of the program: CTest's timeout fails this test then.
#include "shell/windowtest.h"

#include "app/thf1form.h"
#include "bestmix/tgw1form.h"
#include "correction/tkr1form.h"
#include "fillplan/tfp1form.h"

#include <QAccessible>
#include <QLineEdit>

using namespace marivo;
using namespace marivo::ui;
using namespace marivo::ui::test;

namespace {

QList<QWidget*> Windows(const Program& p) {
    return {p.hf1_f, p.gw1_f, p.gw1e_f, p.fp1_f, p.fp1e_f, p.kr1_f, p.kr1e_f};
}

const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// A piece of the text as told: empty with no offsets, or the text between its offsets.
bool Consistent(const QString& all, const QString& piece, int start, int end) {
    if (start == -1 && end == -1)
        return piece.isEmpty();
    return 0 <= start && start <= end && end <= all.size() && piece == all.mid(start, end - start);
}

} // namespace

class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOffscreenWarnings(); }
    void everyFieldAnswersEveryOffset_data();
    void everyFieldAnswersEveryOffset();
    void calculatorsAreWindows();
};

void LineEditAccessibleTest::everyFieldAnswersEveryOffset_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("the field's own text") << QString();
    QTest::newRow("a number") << "50";
    QTest::newRow("words and sentences") << "1,6 bar. Max. 45 m!  Ende ";
    QTest::newRow("one character") << "x";
}

// The field's own text, or `text` put in through the reader's editable-text interface; then
// every boundary at offsets -2, -1, 0, length - 1 and length.
void LineEditAccessibleTest::everyFieldAnswersEveryOffset() {
    QFETCH(QString, text);
    ProgramFixture f;
    int fields = 0;
    for (QWidget* window : Windows(*f.program)) {
        QVERIFY(ProgramFixture::Activate(window));
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            const QByteArray where = window->objectName().toUtf8() + " " +
                                     (edit->objectName().isEmpty()
                                          ? edit->parentWidget()->objectName().toUtf8() + ".edit"
                                          : edit->objectName().toUtf8());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
            QVERIFY2(iface && iface->textInterface() && iface->editableTextInterface(), where);
            QCOMPARE(iface->role(), QAccessible::EditableText);
            QAccessibleTextInterface* t = iface->textInterface();
            if (!text.isNull()) {
                iface->editableTextInterface()->replaceText(0, t->characterCount(), text);
                QCOMPARE(edit->text(), text);
            }
            const QString all = edit->text();
            QCOMPARE(t->characterCount(), all.size());
            QCOMPARE(iface->text(QAccessible::Value), all);
            const int length = static_cast<int>(all.size());
            for (QAccessible::TextBoundaryType type : kBoundaries) {
                for (int offset : {-2, -1, 0, length - 1, length}) {
                    const QByteArray what = where + " boundary " + QByteArray::number(type) +
                                            " offset " + QByteArray::number(offset) + " in \"" +
                                            all.toUtf8() + "\"";
                    int start = 0, end = 0;
                    const QString at = t->textAtOffset(offset, type, &start, &end);
                    QVERIFY2(Consistent(all, at, start, end), what);
                    // The end of the text (-1 says the same) answers with its last word or
                    // sentence, which the reader speaks on Ctrl+Left there.
                    if (length > 0 && type != QAccessible::CharBoundary &&
                        (offset == length || offset == -1))
                        QVERIFY2(!at.isEmpty() && end == length, what);
                    if (offset >= 0 && offset < length)
                        QVERIFY2(start <= offset && offset < end, what);
                    int beforeStart = 0, beforeEnd = 0, afterStart = 0, afterEnd = 0;
                    const QString before =
                        t->textBeforeOffset(offset, type, &beforeStart, &beforeEnd);
                    const QString after = t->textAfterOffset(offset, type, &afterStart, &afterEnd);
                    QVERIFY2(Consistent(all, before, beforeStart, beforeEnd), what);
                    QVERIFY2(Consistent(all, after, afterStart, afterEnd), what);
                    if (!before.isEmpty() && offset >= 0 && offset < length)
                        QVERIFY2(beforeEnd <= start, what);
                    if (!after.isEmpty())
                        QVERIFY2(afterStart >= end, what);
                }
            }
            ++fields;
        }
    }
    QVERIFY(fields > 40);
}

// A screen reader presents a calculator as a window of the program, not as a filler.
void LineEditAccessibleTest::calculatorsAreWindows() {
    ProgramFixture f;
    for (QWidget* window : Windows(*f.program)) {
        QVERIFY(ProgramFixture::Activate(window));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        QVERIFY(iface);
        QVERIFY2(iface->role() == QAccessible::Window, qPrintable(window->objectName()));
        QCOMPARE(iface->text(QAccessible::Name), window->windowTitle());
    }
}

int main(int argc, char** argv) {
    MarivoApplication app(argc, argv);
    LineEditAccessibleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "lineeditaccessible_test.moc"
