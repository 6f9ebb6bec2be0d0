#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace marivo::ui {

// A line edit as assistive tools read and edit it. Qt 6.4's own loops for good when asked for
// the word or sentence at the end of the text, which a screen reader does on Ctrl+Left with
// the caret there; this one splits the text in one forward pass and answers the end of the
// text with its last word or sentence.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* edit() const;
    // The text as a reader may hear it: a password field's shows its mask characters.
    QString Spoken() const;
    // Which piece of the text to give: the one at, before or after the offset's.
    QString Piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                  int* endOffset) const;
};

// Marivo's accessibles, for QAccessible::installFactory: its own for line edits, and the
// calculator windows reported as windows (Qt calls a plain top-level widget a client area).
QAccessibleInterface* MarivoAccessibleFactory(const QString& className, QObject* object);

} // namespace marivo::ui
