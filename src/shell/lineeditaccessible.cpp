/*
 * Lets assistive tools read, select and edit a line edit, and supplies the factory through which
 * Qt obtains this interface. The factory hands out an adapter holding no text of its own: each
 * call goes to the widget as it then stands. Reading passes through one choice between real and
 * masked text, and the before, at and after queries share one search over a list of spans.
 * Deleting and inserting are both forms of one replace operation, which works on the field's real
 * text.
 */
#include "lineeditaccessible.h"

#include "formwindow.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

#include <vector>

namespace marivo::ui {

namespace {

// Half-open range: start belongs to the piece, end is the first position after it.
struct Span {
    int start;
    int end;
};

// The text cut at every boundary of `type`, front to back. The finder only ever moves forward
// and stops at the end of the text, so the cut ends however the text is made.
std::vector<Span> Spans(const QString& text, QAccessible::TextBoundaryType type) {
    const int length = static_cast<int>(text.size());
    if (length == 0)
        return {};
    QTextBoundaryFinder::BoundaryType kind;
    switch (type) {
    case QAccessible::CharBoundary:
        kind = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        kind = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        kind = QTextBoundaryFinder::Sentence;
        break;
    // Line, paragraph and the remaining boundary types all give the whole text as one span.
    default: // a line edit holds one line, one paragraph
        return {{0, length}};
    }
    QTextBoundaryFinder finder(kind, text);
    std::vector<Span> spans;
    int from = 0;
    // The finder returns -1 when no boundary is left, which fails at > from and ends the loop. For
    // "ab cd" cut by words the stops are 2, 3 and 5, so the blank is a span of its own.
    for (qsizetype at = finder.toNextBoundary(); at > from && at <= length;
         at = finder.toNextBoundary()) {
        spans.push_back({from, static_cast<int>(at)});
        from = static_cast<int>(at);
    }
    // A tail after the last boundary becomes the final span, so the spans cover the text without
    // gaps, as the search in Piece needs.
    if (from < length)
        spans.push_back({from, length});
    return spans;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::edit() const {
    // The cast needs no check because the constructor accepts nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

// Offsets in the reading methods count in this string. With the NoEcho mode it is empty, so the
// field then reports no characters at all.
QString LineEditAccessible::Spoken() const {
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Spoken();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = edit()->isReadOnly();
    s.editable = !s.readOnly;
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    s.hasPopup = edit()->completer() != nullptr;
    return s;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    // Each text interface is a separate base class, so the cast must yield the address of that
    // base before it turns into void*; a plain this would point at the wrong part of the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so index 0 is the only valid one; any other reports
    // 0, 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString all = Spoken();
    // An end beyond the text is allowed, since mid() clips it: 1 to 9 in "abc" gives "bc".
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
        return QString();
    return all.mid(startOffset, endOffset - startOffset);
}

// Finds the span holding the offset, then moves step spans from it. When there is no such piece
// the result is empty and both offsets stay -1.
QString LineEditAccessible::Piece(int offset, QAccessible::TextBoundaryType type, int step,
                                  int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    const QString all = Spoken();
    const int length = static_cast<int>(all.size());
    if (offset == -1) // the end of the text
        offset = length;
    if (offset < 0 || offset > length)
        return QString();
    const std::vector<Span> spans = Spans(all, type);
    const int count = static_cast<int>(spans.size());
    // The span the offset lies in; the end of the text lies after the last.
    int at = 0;
    while (at < count && spans[at].end <= offset)
        ++at;
    // At the end of the text, the last word or sentence is the one at it; there is no
    // character there.
    if (step == 0 && at == count && type != QAccessible::CharBoundary)
        at = count - 1;
    // In "ab cd", offset 5 lies past all three word spans, so step 0 falls back to the last and
    // gives "cd" with 3 and 5; step -1 gives the same, and step +1 finds nothing. With an empty
    // text the fallback makes the index -1, which the next check rejects.
    const int wanted = at + step;
    if (wanted < 0 || wanted >= count)
        return QString();
    *startOffset = spans[wanted].start;
    *endOffset = spans[wanted].end;
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return Piece(offset, boundaryType, -1, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return Piece(offset, boundaryType, +1, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return Piece(offset, boundaryType, 0, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(Spoken().size());
}

QRect LineEditAccessible::characterRect(int offset) const {
    const QString all = Spoken();
    if (offset < 0 || offset >= all.size())
        return QRect();
    QLineEdit* e = edit();
    QStyleOptionFrame option;
    option.initFrom(e);
    // Only the top and height of this rectangle are used; the horizontal place comes from the
    // caret.
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    // Where the caret is drawn tells how far the text is scrolled or aligned away from where it
    // would start unscrolled.
    const QFontMetrics metrics = e->fontMetrics();
    const int caretX = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    // If the caret is drawn at x 30 and the text before it is 28 wide, the text starts at 2; a
    // character with 7 of text before it then sits at 9. Scrolled text makes the shift negative.
    const int shift = caretX - metrics.horizontalAdvance(all.left(e->cursorPosition()));
    const int left = shift + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(all.mid(offset, 1)),
                      contents.height());
    return QRect(e->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = edit()->mapFromGlobal(point);
    if (!edit()->rect().contains(local))
        return -1;
    // This is a caret position, so it can equal the text length, where no character stands.
    return edit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field scrolls to keep its caret in view. Going to the end first and the start last keeps
    // the start visible even when the substring is wider than the field; the caret remains at
    // startIndex.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run without attributes of its own.
    const int length = characterCount();
    // The end of the text counts as inside, because the caret can stand there.
    const bool inside = offset >= 0 && offset <= length;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* e = edit();
    // Taken from text() rather than Spoken(), or mask characters would be written back into a
    // password field.
    const QString all = e->text();
    if (e->isReadOnly() || startOffset < 0 || endOffset < startOffset || endOffset > all.size())
        return;
    e->setText(all.left(startOffset) + text + all.mid(endOffset));
    // setText leaves the caret at the end of the field, so it is put behind the new piece:
    // replacing 2 to 4 of "abcdef" with "XYZ" gives "abXYZef" and caret 5.
    e->setCursorPosition(startOffset + static_cast<int>(text.size()));
}

// Qt keeps and later deletes the interface returned here. A null result leaves the object to Qt's
// other factories and its built-in interfaces.
QAccessibleInterface* MarivoAccessibleFactory(const QString& className, QObject* object) {
    // Only for the object's own class: the factory is asked again for each base class.
    if (!object || !object->isWidgetType() || className != object->metaObject()->className())
        return nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    if (auto* window = qobject_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace marivo::ui
